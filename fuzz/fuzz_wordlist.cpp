// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word list from the fuzzer, read the way a game start reads engwoord.dat, then the chosen
// word put into the game state and guessed letter by letter. The same list is read a second
// time item by item (readWord, the reader's plain path), and both readings must agree on the
// word or on the message: readWords may pass the words it does not keep any way it likes, but
// never differently.
//
// Input layout: bytes 1 to 3 are the draw r (the high 24 bits of the little-endian 32-bit number
// in bytes 0 to 3, exactly as RandomSource makes it, so 0 <= r < 1); byte 0 is the most the file
// hands over in one read for the game start's reading (0: all that is asked for, otherwise 1 to
// 255 bytes, as a pipe or a network folder may do), so that the reader's block ends fall
// anywhere; the rest is the file. An input shorter than four bytes is an empty file with r = 0.

#include "gameerror.h"
#include "guess.h"
#include "module1.h"
#include "trickledevice.h"
#include "wordlist.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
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

const QString FileName = QStringLiteral("engwoord.dat");


// What a game start makes of the list: "word:" and the word, or "error:" and the message.
QString gameStart(const QByteArray &list, float r, qint64 step)
{
    QBuffer buffer;
    buffer.setData(list);
    buffer.open(QIODevice::ReadOnly);
    TrickleDevice trickle(list, step);
    QIODevice &file = step > 0 ? static_cast<QIODevice &>(trickle) : buffer;
    try {
        WordListReader reader(file, FileName);
        const qint64 count = reader.readCount();
        if (count < 1 || count > 2147483647)
            broken("count outside 1 to 2147483647:", QString::number(count));
        const qint64 keep = pickIndex(count, r);
        if (keep < 1 || keep > count)
            broken("chosen position outside the list:", QString::number(keep));
        return QStringLiteral("word:") + reader.readWords(count, keep);
    } catch (const GameError &error) {
        return QStringLiteral("error:") + error.message();
    }
}

// The same, one item at a time.
QString itemByItem(const QByteArray &list, float r)
{
    QBuffer file;
    file.setData(list);
    file.open(QIODevice::ReadOnly);
    try {
        WordListReader reader(file, FileName);
        const qint64 count = reader.readCount();
        const qint64 keep = pickIndex(count, r);
        QString item;
        QString kept;
        for (qint64 i = 1; i <= count; ++i) {
            if (!reader.readWord(item)) {
                return QStringLiteral("error:The word list \"%1\" ends after %2, but it says it holds %3.")
                    .arg(FileName, i - 1 == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(i - 1))
                    .arg(count);
            }
            if (i == keep)
                kept = item;
        }
        return QStringLiteral("word:") + kept;
    } catch (const GameError &error) {
        return QStringLiteral("error:") + error.message();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const float r = drawFrom(data, size);
    const std::size_t skip = size < 4 ? size : 4;
    const QByteArray list(reinterpret_cast<const char *>(data) + skip, qsizetype(size - skip));

    const QString outcome = gameStart(list, r, size > 0 ? data[0] : 0);
    if (outcome.startsWith(QLatin1String("word:"))) {
        const QString word = outcome.mid(5);
        if (word.size() > list.size())
            broken("the word is longer than the file:", forMessage(word));
        try {
            playWord(word);
        } catch (const GameError &error) {
            if (word.size() <= TextCells::Last)
                broken("a word the game state can hold was refused:", error.message());
        }
    } else if (outcome.size() == 6 || outcome.size() > 6 + LongestMessage) {
        broken("a failure without a short message:", outcome.left(LongestMessage));
    }

    const QString plain = itemByItem(list, r);
    if (plain != outcome)
        broken("the two readings differ:", outcome.left(LongestMessage) + QStringLiteral("\n  item by item: ")
                                                + plain.left(LongestMessage));

    // Any byte sequence decodes, to at most one character per byte.
    const QByteArrayView bytes(list);
    if (decodeWord(bytes).size() > bytes.size())
        broken("decoding made more characters than bytes");
    return 0;
}
