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
//
// Byte 0 = 254 is the long file instead: its first line is read once and the rest over and
// over, 9 MiB in all, more than one allocation may take here (-malloc_limit_mb=8), so
// an item without separators longer than the fuzzer's memory limit is read as a stream; the
// reading must keep its memory flat and still end with a word or a short message.

#include "characters.h"
#include "gameerror.h"
#include "gamestart.h"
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
#include <limits>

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

// A file of `size` bytes: `head` once, then `body` over and over, handed over as it is read.
class RepeatingDevice : public QIODevice
{
public:
    RepeatingDevice(QByteArray head, QByteArray body, qint64 size)
        : m_head(std::move(head)), m_body(std::move(body)), m_size(m_body.isEmpty() ? m_head.size() : size)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *to, qint64 most) override
    {
        qint64 done = 0;
        while (done < most && m_at < m_size) {
            const QByteArray &part = m_at < m_head.size() ? m_head : m_body;
            const qint64 offset = m_at < m_head.size() ? m_at : (m_at - m_head.size()) % m_body.size();
            const qint64 n = std::min({most - done, qint64(part.size()) - offset, m_size - m_at});
            std::memcpy(to + done, part.constData() + offset, size_t(n));
            done += n;
            m_at += n;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
    QByteArray m_body;
    qint64 m_size;
    qint64 m_at = 0;
};

constexpr qint64 LongFile = qint64(9) << 20;

void playWord(const QString &word)
{
    Module1 state;
    startWord(state, word);
    if (characterCount(word) > TextCells::Last)
        broken("a word longer than the game state was accepted:", word);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const Evaluation evaluation = evaluateGuess(state, word, QString(QChar(letter)));
        if (characterCount(evaluation.weerg) > characterCount(word))
            broken("the masked word grew past the word:", evaluation.weerg);
        if (evaluation.won)
            break;
    }
}

const QString FileName = QStringLiteral("engwoord.dat");


QString shown(const Word &word)
{
    if (!word.isWhole)
        return QStringLiteral("word:%1/%2").arg(word.text.left(41)).arg(word.length);
    return QStringLiteral("word:") + word.text;
}

// What a game start makes of the list: "word:" and the word (its first characters and
// "/length" when it is not whole), or "error:" and the message. Words of any length are read
// through, as item by item below; `longest` is checked apart.
QString gameStart(QIODevice &file, float r)
{
    try {
        WordListReader reader(file, FileName);
        const qint64 count = reader.readCount();
        if (count < 1 || count > 2147483647)
            broken("count outside 1 to 2147483647:", QString::number(count));
        const qint64 keep = pickIndex(count, r);
        if (keep < 1 || keep > count)
            broken("chosen position outside the list:", QString::number(keep));
        const Word word = reader.readWords(count, keep, std::numeric_limits<qint64>::max());
        if (word.isWhole && word.length != characterCount(word.text))
            broken("a whole word's length is not its characters:", word.text);
        if (!word.isWhole && (word.length <= TextCells::Last || characterCount(word.text) < 41))
            broken("a word the game can hold, or too little to name it, was cut:", word.text);
        return shown(word);
    } catch (const GameError &error) {
        return QStringLiteral("error:") + error.message();
    }
}

QString gameStart(const QByteArray &list, float r, qint64 step)
{
    QBuffer buffer;
    buffer.setData(list);
    buffer.open(QIODevice::ReadOnly);
    TrickleDevice trickle(list, step);
    return gameStart(step > 0 ? static_cast<QIODevice &>(trickle) : buffer, r);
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
        Word item;
        Word kept;
        for (qint64 i = 1; i <= count; ++i) {
            if (!reader.readWord(item, WordListReader::GameKeep)) {
                // Without an application object the text is the untranslated source.
                return QStringLiteral("error:The word list \"%1\" ends after %2 word(s), but it says it holds %3.")
                    .arg(FileName)
                    .arg(i - 1)
                    .arg(count);
            }
            if (i == keep)
                kept = item;
        }
        return shown(kept);
    } catch (const GameError &error) {
        return QStringLiteral("error:") + error.message();
    }
}

// Every item read twice, kept whole and kept only as far as a game start keeps it: the length
// counted while passing the rest must be the whole item's, and the start its start.
void checkLengths(const QByteArray &list)
{
    QBuffer first;
    first.setData(list);
    first.open(QIODevice::ReadOnly);
    QBuffer second;
    second.setData(list);
    second.open(QIODevice::ReadOnly);
    WordListReader bounded(first, FileName);
    WordListReader whole(second, FileName);
    try {
        Word cut;
        Word all;
        for (;;) {
            const bool isRead = bounded.readWord(cut, WordListReader::GameKeep);
            if (isRead != whole.readWord(all, list.size() + 1))
                broken("one reading ended before the other");
            if (!isRead)
                return;
            if (!all.isWhole || cut.length != all.length || all.length != characterCount(all.text))
                broken("a length counted while passing differs:", QString::number(cut.length));
            if (cut.isWhole != (cut.text == all.text) || !all.text.startsWith(cut.text))
                broken("the start kept is not the word's start:", cut.text.left(40));
        }
    } catch (const GameError &) {
        // The item's grammar is checked against the game start above.
    }
}

// A long file, read as a stream: memory stays flat (the allocation limit watches it), and the
// game start ends with a word or a short message.
void readLongFile(const QByteArray &list, float r)
{
    const qsizetype lineEnd = list.indexOf('\n');
    const QByteArray head = lineEnd < 0 ? QByteArray() : list.first(lineEnd + 1);
    RepeatingDevice file(head, list.sliced(head.size()), LongFile);
    const QString outcome = gameStart(file, r);
    if (outcome.size() > 6 + LongestMessage)
        broken("a long file gave a long outcome:", outcome.left(LongestMessage));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const float r = drawFrom(data, size);
    const std::size_t skip = size < 4 ? size : 4;
    const QByteArray list(reinterpret_cast<const char *>(data) + skip, qsizetype(size - skip));
    if (size > 0 && data[0] == 254) {
        readLongFile(list, r);
        return 0;
    }

    const QString outcome = gameStart(list, r, size > 0 ? data[0] : 0);
    if (outcome.startsWith(QLatin1String("word:"))) {
        const QString word = outcome.mid(5);
        if (characterCount(word) > list.size())
            broken("the word is longer than the file:", forMessage(word));
        if (!word.contains(u'/') || characterCount(word) <= TextCells::Last) {
            try {
                playWord(word);
            } catch (const GameError &error) {
                if (characterCount(word) <= TextCells::Last)
                    broken("a word the game state can hold was refused:", error.message());
            }
        }
    } else if (outcome.size() == 6 || outcome.size() > 6 + LongestMessage) {
        broken("a failure without a short message:", outcome.left(LongestMessage));
    }

    const QString plain = itemByItem(list, r);
    if (plain != outcome)
        broken("the two readings differ:", outcome.left(LongestMessage) + QStringLiteral("\n  item by item: ")
                                                + plain.left(LongestMessage));

    checkLengths(list);

    // Any byte sequence decodes, to at most one character per byte.
    const QByteArrayView bytes(list);
    if (decodeWord(bytes).size() > bytes.size())
        broken("decoding made more characters than bytes");
    return 0;
}
