#include "wordlist.h"

#include "filechannels.h"
#include "gameerror.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr qsizetype BlockSize = 256 * 1024;
constexpr qint64 LargestCount = std::numeric_limits<qint32>::max();

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

// Bytes that end an unquoted item.
constexpr std::array<bool, 256> EndsItem = [] {
    std::array<bool, 256> table{};
    table[','] = table['\r'] = table['\n'] = true;
    return table;
}();

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it leaves undefined
// keep their Latin-1 control characters, as Windows itself maps them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString words(qint64 n)
{
    return n == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(n);
}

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

WordListReader::WordListReader(QIODevice &device, QString fileName)
    : m_device(device), m_fileName(std::move(fileName)), m_buffer(new char[BlockSize])
{
}

WordListReader::~WordListReader() = default;

bool WordListReader::fill()
{
    if (m_pos < m_end)
        return true;
    const qint64 got = m_device.read(m_buffer.get(), BlockSize);
    if (got < 0)
        throw GameError(QStringLiteral("Cannot read the word list \"%1\": %2.")
                            .arg(m_fileName, m_device.errorString()));
    m_pos = 0;
    m_end = got;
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
        if (c == ',' || isLineEnd(c))
            return;
    }
}

WordListReader::Item WordListReader::nextItem(QByteArray *keep)
{
    if (m_isAtStart) {
        m_isAtStart = false;
        static constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
        if (fill() && m_end >= 3 && std::memcmp(m_buffer.get(), ByteOrderMark, 3) == 0)
            m_pos = 3;
    } else {
        finishItem();
    }
    if (!skipBlanksAndLineEnds())
        return Item::EndOfFile;
    ++m_itemsRead;

    if (peek() == '"') {
        ++m_pos;
        for (;;) {
            if (!fill()) {
                throw GameError(
                    m_itemsRead == 1
                        ? QStringLiteral("The count at the start of the word list \"%1\" opens a "
                                         "double quote that is never closed.")
                              .arg(m_fileName)
                        : QStringLiteral("Word %1 of the word list \"%2\" opens a double quote "
                                         "that is never closed.")
                              .arg(m_itemsRead - 1)
                              .arg(m_fileName));
            }
            const char *from = m_buffer.get() + m_pos;
            const auto *quote = static_cast<const char *>(std::memchr(from, '"', m_end - m_pos));
            const char *to = quote ? quote : m_buffer.get() + m_end;
            if (keep)
                keep->append(from, to - from);
            m_pos = to - m_buffer.get();
            if (quote) {
                ++m_pos;
                return Item::Read;
            }
        }
    }

    while (fill()) {
        const char *from = m_buffer.get() + m_pos;
        const char *end = m_buffer.get() + m_end;
        const char *to = std::find_if(from, end, [](char c) {
            return EndsItem[static_cast<unsigned char>(c)];
        });
        if (keep)
            keep->append(from, to - from);
        m_pos = to - m_buffer.get();
        if (to != end)
            break;
    }
    if (keep) {
        qsizetype size = keep->size();
        while (size > 0 && isBlank(keep->at(size - 1)))
            --size;
        keep->truncate(size);
    }
    return Item::Read;
}

qint64 WordListReader::readCount()
{
    QByteArray item;
    if (nextItem(&item) == Item::EndOfFile)
        throw GameError(QStringLiteral("The word list \"%1\" is empty: it should begin with the "
                                       "number of words.")
                            .arg(m_fileName));

    const Count count = parseCount(item);
    const QString text = forMessage(decodeWord(item));
    switch (count.kind) {
    case Count::NotANumber:
        throw GameError(QStringLiteral("The word list \"%1\" should begin with the number of "
                                       "words, but its first item is \"%2\", not a number.")
                            .arg(m_fileName, text));
    case Count::NotWhole:
        throw GameError(QStringLiteral("The number of words in \"%1\" is %2, which is not a whole "
                                       "number.")
                            .arg(m_fileName, text));
    case Count::Number:
        break;
    }
    if (count.isNegative || count.value == 0)
        throw GameError(QStringLiteral("The number of words in \"%1\" is %2; it must be at least 1.")
                            .arg(m_fileName, text));
    if (count.isTooLarge)
        throw GameError(QStringLiteral("The number of words in \"%1\" is %2, more than the largest "
                                       "possible list of %3 words.")
                            .arg(m_fileName, text)
                            .arg(LargestCount));
    return count.value;
}

QString WordListReader::readWords(qint64 count, qint64 keep)
{
    QByteArray kept;
    for (qint64 i = 1; i <= count; ++i) {
        if (nextItem(i == keep ? &kept : nullptr) == Item::EndOfFile)
            throw GameError(QStringLiteral("The word list \"%1\" ends after %2, but it says it "
                                           "holds %3.")
                                .arg(m_fileName, words(i - 1))
                                .arg(count));
    }
    return decodeWord(kept);
}

bool WordListReader::readWord(QString &word)
{
    QByteArray item;
    if (nextItem(&item) == Item::EndOfFile)
        return false;
    word = decodeWord(item);
    return true;
}

QString decodeWord(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(bytes);

    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;

    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

qint64 pickIndex(qint64 count, float r)
{
    const auto index = static_cast<qint64>(std::floor(static_cast<double>(count) * r)) + 1;
    return std::clamp<qint64>(index, 1, count);
}

QString chooseWord(FileChannels &channels, float r)
{
    QFile &file = channels.openForInput(WordListChannel, QString::fromLatin1(WordListFile));
    WordListReader reader(file, QString::fromLatin1(WordListFile));
    const qint64 count = reader.readCount();
    return reader.readWords(count, pickIndex(count, r));
}
