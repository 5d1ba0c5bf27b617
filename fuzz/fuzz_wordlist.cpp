// A word list from the fuzzer, read the way a game start reads engwoord.dat, then the chosen
// word put into the game state and guessed letter by letter.
//
// Input layout: bytes 0 to 3 are the draw r (the high 24 bits of a little-endian 32-bit number,
// exactly as RandomSource makes it, so 0 <= r < 1), the rest is the file. An input shorter than
// four bytes is an empty file with r = 0.

#include "gameerror.h"
#include "guess.h"
#include "module1.h"
#include "wordlist.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The longest message a failure may carry: a message box must never lay out the file itself.
constexpr qsizetype LongestMessage = 400;

float drawFrom(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        bits |= std::uint32_t(data[i]) << (8 * i);
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

[[noreturn]] void broken(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "broken: %s %s\n", what, qUtf8Printable(detail));
    std::abort();
}

void playWord(const QString &word)
{
    Module1 state;
    startWord(state, word);
    if (word.size() > TextCells::Last)
        broken("a word longer than the game state was accepted:", word);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const Evaluation evaluation = evaluateGuess(state, word, QString(QChar(letter)));
        if (evaluation.weerg.size() > word.size())
            broken("the masked word grew past the word:", evaluation.weerg);
        if (evaluation.won)
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const float r = drawFrom(data, size);
    const std::size_t skip = size < 4 ? size : 4;
    QByteArray list(reinterpret_cast<const char *>(data) + skip, qsizetype(size - skip));
    QBuffer file(&list);
    file.open(QIODevice::ReadOnly);

    try {
        WordListReader reader(file, QStringLiteral("engwoord.dat"));
        const qint64 count = reader.readCount();
        if (count < 1 || count > 2147483647)
            broken("count outside 1 to 2147483647:", QString::number(count));
        const qint64 keep = pickIndex(count, r);
        if (keep < 1 || keep > count)
            broken("chosen position outside the list:", QString::number(keep));
        const QString word = reader.readWords(count, keep);
        if (word.size() > list.size())
            broken("the word is longer than the file:", forMessage(word));
        playWord(word);
    } catch (const GameError &error) {
        if (error.message().isEmpty() || error.message().size() > LongestMessage)
            broken("a failure without a short message:", error.message().left(LongestMessage));
    }

    // Any byte sequence decodes, to at most one character per byte.
    const QByteArrayView bytes(list);
    if (decodeWord(bytes).size() > bytes.size())
        broken("decoding made more characters than bytes");
    return 0;
}
