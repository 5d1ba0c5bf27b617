// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlist.h"

#include "filechannels.h"
#include "gameerror.h"
#include "plural.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

// The words that are not kept are passed 64 bytes at a time where the compiler targets SSE2,
// item by item elsewhere (a native MSVC build, ARM). TOBRELO_PORTABLE_READER takes the
// item-by-item pass here too, so that it is built and tested on every machine.
#if defined(__SSE2__) && !defined(TOBRELO_PORTABLE_READER)
#define TOBRELO_SSE2_PASS 1
#include <emmintrin.h>
#endif

namespace {

constexpr qsizetype BlockSize = 256 * 1024;
// The words that are not kept are passed 64 bytes at a time.
constexpr int ChunkSize = 64;
constexpr qint64 LargestCount = std::numeric_limits<qint32>::max();
// The longest count item: far more than any way of writing a number up to LargestCount needs.
constexpr qsizetype LongestCount = 64;

// What a word list is made of, byte by byte. Each kind of byte that matters is listed once
// here; the byte tables, the eight-byte test of findItemEnd and the 64-byte pass with SSE2 are
// all made from these lists, so that no two of them can disagree on what ends an item.
constexpr std::array<char, 2> Blanks = {' ', '\t'};
constexpr std::array<char, 2> LineEnds = {'\r', '\n'};
constexpr char Comma = ',';
constexpr char Quote = '"';
// An unquoted item runs to the next comma or line end.
constexpr std::array<char, 3> ItemEnds = {Comma, LineEnds[0], LineEnds[1]};
// Between items the reader passes blanks and line ends; a comma there is an empty item.
constexpr std::array<char, 4> PassedBetweenItems = {Blanks[0], Blanks[1], LineEnds[0], LineEnds[1]};

template <std::size_t N>
constexpr std::array<bool, 256> byteTable(const std::array<char, N> &bytes)
{
    std::array<bool, 256> table{};
    for (const char c : bytes)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> IsBlank = byteTable(Blanks);
constexpr std::array<bool, 256> IsLineEnd = byteTable(LineEnds);
constexpr std::array<bool, 256> EndsItem = byteTable(ItemEnds);
constexpr std::array<bool, 256> IsPassedBetweenItems = byteTable(PassedBetweenItems);

constexpr bool isBlank(int c) { return c >= 0 && IsBlank[c & 0xFF]; }
constexpr bool isLineEnd(int c) { return c >= 0 && IsLineEnd[c & 0xFF]; }
constexpr bool endsItem(int c) { return c >= 0 && EndsItem[c & 0xFF]; }

// The rules the passes rely on, checked for every byte.
constexpr bool grammarHolds()
{
    for (int c = 0; c < 256; ++c) {
        // An item ends at a comma or a line end, at nothing else.
        if (EndsItem[c] != (c == Comma || IsLineEnd[c]))
            return false;
        // Passed between items: exactly the blanks and the line ends.
        if (IsPassedBetweenItems[c] != (IsBlank[c] || IsLineEnd[c]))
            return false;
        // A blank is part of an unquoted item until its end; a quote is text inside an item.
        if ((IsBlank[c] && EndsItem[c]) || (c == Quote && (EndsItem[c] || IsPassedBetweenItems[c])))
            return false;
    }
    return true;
}
static_assert(grammarHolds());

// The first byte in [from, end) that ends an unquoted item. Eight bytes at a time are tested
// for any of the item ends at once, so that a long item goes by at the speed of memory.
const char *findItemEnd(const char *from, const char *end)
{
    constexpr quint64 Ones = 0x0101010101010101u;
    constexpr quint64 Highs = 0x8080808080808080u;
    const auto hasZeroByte = [](quint64 x) { return (x - Ones) & ~x & Highs; };
    const auto endsAnItem = [&](quint64 eight) {
        quint64 found = 0;
        for (const char c : ItemEnds)
            found |= hasZeroByte(eight ^ (Ones * static_cast<unsigned char>(c)));
        return found != 0;
    };
    while (end - from >= 8) {
        quint64 eight;
        std::memcpy(&eight, from, 8);
        if (endsAnItem(eight))
            break;
        from += 8;
    }
    return std::find_if(from, end, [](char c) { return endsItem(static_cast<unsigned char>(c)); });
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it leaves undefined
// keep their Latin-1 control characters, as Windows itself maps them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Follows the bytes of a text as they come and tells, at any point, how many characters they
// make: as UTF-8 while they are well-formed UTF-8 (no overlong forms, no surrogates, nothing
// past U+10FFFF), otherwise one character per byte, as Windows-1252 makes them.
class Utf8Scan
{
public:
    void take(unsigned char byte)
    {
        ++m_bytes;
        if (!m_isValid)
            return;
        if (m_needed == 0) {
            if (byte < 0x80) {
                ++m_characters;
                return;
            }
            m_lowest = 0x80;
            m_highest = 0xBF;
            if (byte >= 0xC2 && byte <= 0xDF) {
                m_needed = 1;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                m_needed = 2;
                if (byte == 0xE0)
                    m_lowest = 0xA0; // shorter forms are overlong
                else if (byte == 0xED)
                    m_highest = 0x9F; // surrogates
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                m_needed = 3;
                if (byte == 0xF0)
                    m_lowest = 0x90;
                else if (byte == 0xF4)
                    m_highest = 0x8F; // past U+10FFFF
            } else {
                m_isValid = false;
            }
            return;
        }
        if (byte < m_lowest || byte > m_highest) {
            m_isValid = false;
            return;
        }
        m_lowest = 0x80;
        m_highest = 0xBF;
        if (--m_needed == 0)
            ++m_characters;
    }

    void take(QByteArrayView bytes)
    {
        // Once the bytes are not UTF-8, only their number counts.
        if (!m_isValid) {
            m_bytes += bytes.size();
            return;
        }
        qsizetype at = 0;
        // Plain ASCII, the bulk of any long word, eight bytes at a time.
        while (m_needed == 0 && bytes.size() - at >= 8) {
            quint64 eight;
            std::memcpy(&eight, bytes.data() + at, 8);
            if (eight & 0x8080808080808080u)
                break;
            m_characters += 8;
            at += 8;
        }
        m_bytes += at;
        for (; at < bytes.size(); ++at)
            take(static_cast<unsigned char>(bytes[at]));
    }

    qint64 bytes() const { return m_bytes; }
    bool isUtf8() const { return m_isValid && m_needed == 0; }
    qint64 characters() const { return isUtf8() ? m_characters : m_bytes; }

private:
    qint64 m_bytes = 0;
    qint64 m_characters = 0;
    int m_needed = 0;
    unsigned char m_lowest = 0x80;
    unsigned char m_highest = 0xBF;
    bool m_isValid = true;
};

// Where the last whole character of well-formed UTF-8 that was cut short ends.
qsizetype wholeUtf8(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (at + length > bytes.size())
            break;
        at += length;
    }
    return at;
}

QString fromUtf8(QByteArrayView bytes)
{
    // A byte-order mark inside a word is a character of it, like any other.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// The words that are not kept are passed 64 bytes at a time where SSE2 finds the bytes that
// matter in them. Measured side by side (docs/benchmarks.md), that is 3.6 times as fast as
// passing them item by item on a list of a million words; the same pass with a plain loop to
// find those bytes was no faster than item by item, so without SSE2 they are passed item by
// item.
#if defined(TOBRELO_SSE2_PASS)
// Which bytes of a 64-byte chunk matter between and inside items; bit i is byte i.
struct ChunkClasses
{
    quint64 passedBetweenItems = 0; // PassedBetweenItems: blanks and line ends
    quint64 endsItem = 0;           // ItemEnds: commas and line ends
    quint64 quote = 0;
};

// The bytes of 16 that are any of `bytes`, as a mask of bits.
template <std::size_t N>
quint64 matchesOf(__m128i sixteen, const std::array<char, N> &bytes)
{
    __m128i matches = _mm_setzero_si128();
    for (const char c : bytes)
        matches = _mm_or_si128(matches, _mm_cmpeq_epi8(sixteen, _mm_set1_epi8(c)));
    return quint64(quint32(_mm_movemask_epi8(matches)));
}

ChunkClasses classify(const char *chunk)
{
    ChunkClasses classes;
    for (int i = 0; i < ChunkSize / 16; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk + 16 * i));
        classes.passedBetweenItems |= matchesOf(bytes, PassedBetweenItems) << (16 * i);
        classes.endsItem |= matchesOf(bytes, ItemEnds) << (16 * i);
        classes.quote |= matchesOf(bytes, std::array{Quote}) << (16 * i);
    }
    return classes;
}
#endif

struct Count
{
    enum Kind { NotANumber, NotWhole, Number } kind = NotANumber;
    bool isNegative = false;
    bool isTooLarge = false;
    qint64 value = 0;
};

// A count is written as decimal digits with an optional sign and an optional fraction.
Count parseCount(QByteArrayView text)
{
    Count count;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        count.isNegative = text[i++] == '-';
    const qsizetype firstDigit = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        count.value = count.value * 10 + (text[i] - '0');
        if (count.value > LargestCount) {
            count.isTooLarge = true;
            count.value = LargestCount + 1;
        }
    }
    if (i == firstDigit)
        return count;
    bool hasFraction = false;
    if (i < text.size() && text[i] == '.') {
        const qsizetype firstFractionDigit = ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            hasFraction = hasFraction || text[i] != '0';
        if (i == firstFractionDigit)
            return count;
    }
    if (i != text.size())
        return count;
    count.kind = hasFraction ? Count::NotWhole : Count::Number;
    if (count.value == 0)
        count.isNegative = false;
    return count;
}

} // namespace

// What is kept of the item being read: at most `keepBytes` of its bytes, and its length in
// characters however long it is. The blanks at the end of an unquoted item are not part of it;
// since it is only known at the end of the item that a run of blanks ends it, the reader keeps
// what to go back to when such a run begins.
struct WordListReader::ItemText
{
    explicit ItemText(qsizetype keep, qsizetype most = 0) : keepBytes(keep), mostBytes(most) {}

    // False once the item is longer than `mostBytes`, when that is not 0.
    bool takeQuoted(QByteArrayView bytes)
    {
        take(bytes);
        return mostBytes == 0 || scan.bytes() <= mostBytes;
    }

    bool takeUnquoted(QByteArrayView bytes)
    {
        // Blanks followed by anything else in this piece belong to the item; only those at its
        // end may turn out to end the item.
        qsizetype content = bytes.size();
        while (content > 0 && isBlank(bytes[content - 1]))
            --content;
        if (content > 0) {
            if (mostBytes != 0 && scan.bytes() + content > mostBytes) {
                take(bytes.first(std::clamp<qsizetype>(mostBytes - scan.bytes(), 0, content)));
                return false;
            }
            isInBlanks = false;
            take(bytes.first(content));
        }
        if (content < bytes.size()) {
            if (!isInBlanks) {
                isInBlanks = true;
                beforeBlanks = scan;
                keptBeforeBlanks = kept.size();
            }
            take(bytes.sliced(content));
        }
        return true;
    }

    void take(QByteArrayView bytes)
    {
        kept.append(bytes.first(std::min(bytes.size(), std::max<qsizetype>(keepBytes - kept.size(), 0))));
        scan.take(bytes);
    }

    void endUnquoted()
    {
        if (!isInBlanks)
            return;
        scan = beforeBlanks;
        kept.truncate(keptBeforeBlanks);
        isInBlanks = false;
    }

    bool isWhole() const { return scan.bytes() == kept.size(); }

    Word word() const
    {
        Word word;
        word.length = scan.characters();
        word.isWhole = isWhole();
        if (!scan.isUtf8())
            word.text = fromWindows1252(kept);
        else
            word.text = fromUtf8(isWhole() ? QByteArrayView(kept) : QByteArrayView(kept).first(wholeUtf8(kept)));
        return word;
    }

    const qsizetype keepBytes;
    const qsizetype mostBytes;
    QByteArray kept;
    Utf8Scan scan;
    bool isInBlanks = false;
    Utf8Scan beforeBlanks;
    qsizetype keptBeforeBlanks = 0;
};

WordListReader::WordListReader(QIODevice &device, QString fileName)
    // The chunk after the end of a block is there so that the last chunk can be loaded whole.
    // The name is only ever shown in messages, and may come from outside.
    : m_device(device), m_fileName(outsideText(fileName)), m_buffer(new char[BlockSize + ChunkSize])
{
}

WordListReader::~WordListReader() = default;

bool WordListReader::fill()
{
    if (m_pos < m_end)
        return true;
    const qint64 got = m_device.read(m_buffer.get(), BlockSize);
    if (got < 0)
        failToRead();
    m_pos = 0;
    m_end = got;
    // What lies after the block is loaded but never taken for items; it is set all the same, so
    // that no byte the reader looks at is undefined.
    std::memset(m_buffer.get() + m_end, 0, ChunkSize);
    return got > 0;
}

int WordListReader::peek()
{
    if (m_pos == m_end && !fill())
        return -1;
    return static_cast<unsigned char>(m_buffer[m_pos]);
}

bool WordListReader::skipBlanksAndLineEnds()
{
    for (int c = peek(); c >= 0; c = peek()) {
        if (!isBlank(c) && !isLineEnd(c))
            return true;
        ++m_pos;
    }
    return false;
}

// Passes whatever is left of the item just read (blanks after it, text after a closing
// quote) and the one comma or line end that ends it.
void WordListReader::finishItem()
{
    for (int c = peek(); c >= 0; c = peek()) {
        ++m_pos;
        if (endsItem(c))
            return;
    }
}

// True at the very start of the file, where a UTF-8 byte-order mark is passed; after that the
// rest of the item read last is still to be passed.
bool WordListReader::skipByteOrderMark()
{
    if (!m_isAtStart)
        return false;
    m_isAtStart = false;
    // A device may hand over fewer bytes than asked for (a pipe does): the mark is looked for in
    // the first three bytes of the file, however many reads bring them.
    if (fill()) {
        while (m_end < 3) {
            const qint64 got = m_device.read(m_buffer.get() + m_end, BlockSize - m_end);
            if (got < 0)
                failToRead();
            if (got == 0)
                break;
            m_end += got;
        }
        std::memset(m_buffer.get() + m_end, 0, ChunkSize);
    }
    static constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
    if (m_end >= 3 && std::memcmp(m_buffer.get(), ByteOrderMark, 3) == 0)
        m_pos = 3;
    return true;
}

void WordListReader::failToRead() const
{
    //: %2 is the system's reason.
    throw GameError(QCoreApplication::translate("WordList", "Cannot read the word list \"%1\": %2")
                        .arg(m_fileName, systemReason(m_device.errorString())));
}

void WordListReader::failOnOpenQuote() const
{
    if (m_itemsRead == 1) {
        throw GameError(QCoreApplication::translate("WordList", "The count at the start of the word list \"%1\" opens a "
                                                                "double quote that is never closed.")
                            .arg(m_fileName));
    }
    //: %1 is the word's number in the list, %2 the list's file name.
    throw GameError(QCoreApplication::translate("WordList", "Word %1 of the word list \"%2\" opens a double quote "
                                                            "that is never closed.")
                        .arg(m_itemsRead - 1)
                        .arg(m_fileName));
}

WordListReader::Item WordListReader::nextItem(ItemText *keep)
{
    if (!skipByteOrderMark())
        finishItem();
    if (!skipBlanksAndLineEnds())
        return Item::EndOfFile;
    ++m_itemsRead;

    if (peek() == Quote) {
        ++m_pos;
        for (;;) {
            if (!fill())
                failOnOpenQuote();
            const char *from = m_buffer.get() + m_pos;
            const auto *quote = static_cast<const char *>(std::memchr(from, Quote, m_end - m_pos));
            const char *to = quote ? quote : m_buffer.get() + m_end;
            m_pos = to - m_buffer.get();
            if (keep && !keep->takeQuoted(QByteArrayView(from, to - from)))
                return Item::TooLong;
            if (quote) {
                ++m_pos;
                return Item::Read;
            }
        }
    }

    while (fill()) {
        const char *from = m_buffer.get() + m_pos;
        const char *end = m_buffer.get() + m_end;
        const char *to = findItemEnd(from, end);
        m_pos = to - m_buffer.get();
        if (keep && !keep->takeUnquoted(QByteArrayView(from, to - from)))
            return Item::TooLong;
        if (to != end)
            break;
    }
    if (keep)
        keep->endUnquoted();
    return Item::Read;
}

// Passes up to n items without keeping them and returns how many it passed, fewer only at the
// end of the file. With SSE2 it looks at 64 bytes at a time for the few kinds of byte that
// matter, so a list of a million words costs little more than reading the file; it allocates
// nothing.
// It leaves the reader where nextItem would have: on the first byte of the last item passed,
// or after its closing quote, with the rest of that item still to be passed.
qint64 WordListReader::passItems(qint64 n)
{
    if (n <= 0)
        return 0;
#if !defined(TOBRELO_SSE2_PASS)
    qint64 passed = 0;
    while (passed < n && nextItem(nullptr) == Item::Read)
        ++passed;
    return passed;
#else
    enum class State { BetweenItems, InItem, InQuotes };
    State state = skipByteOrderMark() ? State::BetweenItems : State::InItem;
    qint64 passed = 0;
    while (fill()) {
        while (m_pos < m_end) {
            const char *const chunk = m_buffer.get() + m_pos;
            const int length = int(std::min<qsizetype>(ChunkSize, m_end - m_pos));
            const quint64 inChunk = length == ChunkSize ? ~quint64(0) : (quint64(1) << length) - 1;
            const ChunkClasses classes = classify(chunk);
            int at = 0;
            while (at < length) {
                const quint64 ahead = inChunk & (~quint64(0) << at);
                quint64 found = 0;
                switch (state) {
                case State::BetweenItems:
                    found = ahead & ~classes.passedBetweenItems;
                    if (!found)
                        break;
                    at = std::countr_zero(found);
                    ++m_itemsRead;
                    ++passed;
                    if (chunk[at] == Quote) {
                        state = State::InQuotes;
                    } else if (passed == n) {
                        m_pos += at;
                        return passed;
                    } else if (!endsItem(static_cast<unsigned char>(chunk[at]))) {
                        // An item end here is an empty item, and that item's end.
                        state = State::InItem;
                    }
                    ++at;
                    continue;
                case State::InItem:
                    found = ahead & classes.endsItem;
                    if (!found)
                        break;
                    at = std::countr_zero(found) + 1;
                    state = State::BetweenItems;
                    continue;
                case State::InQuotes:
                    found = ahead & classes.quote;
                    if (!found)
                        break;
                    at = std::countr_zero(found) + 1;
                    if (passed == n) {
                        m_pos += at;
                        return passed;
                    }
                    state = State::InItem;
                    continue;
                }
                at = length;
            }
            m_pos += length;
        }
    }
    if (state == State::InQuotes)
        failOnOpenQuote();
    return passed;
#endif
}

qint64 WordListReader::readCount()
{
    ItemText item(LongestCount, LongestCount);
    const Item read = nextItem(&item);
    if (read == Item::EndOfFile)
        throw GameError(QCoreApplication::translate("WordList", "The word list \"%1\" is empty: it should begin with the "
                                                                "number of words.")
                            .arg(m_fileName));
    const QString text = forMessage(decodeWord(item.kept));
    if (read == Item::TooLong)
        throw GameError(QCoreApplication::translate("WordList", "The word list \"%1\" should begin with the number of "
                                                                "words, but its first item, \"%2\", is longer than any "
                                                                "number.")
                            .arg(m_fileName, text));

    const Count count = parseCount(item.kept);
    switch (count.kind) {
    case Count::NotANumber:
        throw GameError(QCoreApplication::translate("WordList", "The word list \"%1\" should begin with the number of "
                                                                "words, but its first item is \"%2\", not a number.")
                            .arg(m_fileName, text));
    case Count::NotWhole:
        //: %2 is the count as the list writes it.
        throw GameError(QCoreApplication::translate("WordList", "The number of words in \"%1\" is %2, which is not a whole "
                                                                "number.")
                            .arg(m_fileName, text));
    case Count::Number:
        break;
    }
    if (count.isNegative || count.value == 0)
        throw GameError(QCoreApplication::translate("WordList", "The number of words in \"%1\" is %2; it must be at least 1.")
                            .arg(m_fileName, text));
    if (count.isTooLarge)
        //: %3 is 2147483647.
        throw GameError(QCoreApplication::translate("WordList", "The number of words in \"%1\" is %2, more than the largest "
                                                                "possible list of %3 words.")
                            .arg(m_fileName, text)
                            .arg(LargestCount));
    return count.value;
}

Word WordListReader::readWords(qint64 count, qint64 keep, qint64 longest)
{
    const auto failShort = [&](qint64 wordsRead) {
        //: %1 is the list's file name, %n the words it holds, %2 the count it begins with.
        throw GameError(QCoreApplication::translate("WordList", "The word list \"%1\" ends after %n word(s), but it says it holds %2.",
                                                    nullptr, countForText(wordsRead))
                            .arg(m_fileName)
                            .arg(count));
    };
    if (const qint64 read = passItems(keep - 1); read < keep - 1)
        failShort(read);
    ItemText kept(GameKeep);
    if (nextItem(&kept) == Item::EndOfFile)
        failShort(keep - 1);
    Word word = kept.word();
    if (word.length > longest)
        return word;
    if (const qint64 read = passItems(count - keep); read < count - keep)
        failShort(keep + read);
    return word;
}

bool WordListReader::readWord(Word &word, qsizetype keepBytes)
{
    ItemText item(keepBytes);
    if (nextItem(&item) == Item::EndOfFile)
        return false;
    word = item.word();
    return true;
}

QString decodeWord(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(bytes);
    Utf8Scan scan;
    scan.take(bytes);
    return scan.isUtf8() ? fromUtf8(bytes) : fromWindows1252(bytes);
}

qint64 pickIndex(qint64 count, float r)
{
    const auto index = static_cast<qint64>(std::floor(static_cast<double>(count) * r)) + 1;
    return std::clamp<qint64>(index, 1, count);
}

Word chooseWord(FileChannels &channels, float r, qint64 longest)
{
    QFile &file = channels.openForInput(WordListChannel, QString::fromLatin1(WordListFile));
    WordListReader reader(file, QString::fromLatin1(WordListFile));
    const qint64 count = reader.readCount();
    return reader.readWords(count, pickIndex(count, r), longest);
}
