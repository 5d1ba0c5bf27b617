// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outsidetext.h"

#include "characters.h"

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;
constexpr qsizetype LongestInMessage = 40;

// The joiners are part of how some scripts (Persian, the Indic ones) and emoji sequences are
// written: between two visible characters they stay, anywhere else they hide.
bool isJoiner(char32_t c)
{
    return c == 0x200C || c == 0x200D;
}

// The tags after a black flag spell out which flag it is (England's, Scotland's).
bool isTag(char32_t c)
{
    return c >= 0xE0020 && c <= 0xE007F;
}

bool isBlackFlag(char32_t c)
{
    return c == 0x1F3F4;
}

struct CodePointRange
{
    char32_t first;
    char32_t last;
};

// Unicode's own property tables (PropList.txt): Default_Ignorable_Code_Point is made of these,
// the format characters and a few of the reserved code points around them. Qt's character
// tables have no such property, so the two contributing tables are written here as Unicode
// gives them; they are kept stable from one Unicode version to the next.
constexpr CodePointRange VariationSelectors[] = {
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0xFE00, 0xFE0F}, {0xE0100, 0xE01EF},
};
constexpr CodePointRange OtherDefaultIgnorables[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x2065, 0x2065}, {0x3164, 0x3164},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0xE0000, 0xE0000}, {0xE0002, 0xE001F},
    {0xE0080, 0xE00FF}, {0xE01F0, 0xE0FFF},
};

template <size_t N>
constexpr bool isIn(const CodePointRange (&ranges)[N], char32_t c)
{
    for (const CodePointRange &range : ranges) {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

// A code point that a text renderer shows as nothing when it has no glyph for it: the
// grapheme joiner, the Hangul fillers, the variation selectors, the Khmer inherent vowels, and
// the format characters (checked by their category).
bool isDefaultIgnorable(char32_t c)
{
    return isIn(VariationSelectors, c) || isIn(OtherDefaultIgnorables, c);
}

// The one pattern of the Braille cells that has no dot: a blank to the eye, though it is a
// symbol.
constexpr char32_t BraillePatternBlank = 0x2800;

char32_t codePointAt(QStringView text, qsizetype at, qsizetype next)
{
    return next - at == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
}

bool needsEscape(QStringView text, qsizetype at, qsizetype next, char32_t previous)
{
    const char32_t c = codePointAt(text, at, next);
    if (!isInvisible(c))
        return false;
    if (isTag(c))
        return !(isBlackFlag(previous) || isTag(previous));
    if (isJoiner(c) && previous != 0 && !isInvisible(previous) && !QChar::isSpace(previous)
        && next < text.size()) {
        const char32_t following = codePointAt(text, next, nextCharacter(text, next));
        return isInvisible(following) || QChar::isSpace(following);
    }
    return true;
}

QString escape(char32_t c)
{
    switch (c) {
    case 0:
        return QStringLiteral("\\0");
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

} // namespace

bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return isDefaultIgnorable(c) || c == BraillePatternBlank;
    }
}

QString escapeControls(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    char32_t previous = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = nextCharacter(text, at);
        const char32_t c = codePointAt(text, at, next);
        if (needsEscape(text, at, next, previous))
            escaped += escape(c);
        else
            escaped += text.mid(at, next - at);
        previous = c;
        at = next;
    }
    return escaped;
}

QString isolated(const QString &text)
{
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = nextCharacter(text, at);
        const QChar::Direction direction = QChar::direction(codePointAt(text, at, next));
        if (direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN)
            return QChar(FirstStrongIsolate) + text + QChar(PopDirectionalIsolate);
        at = next;
    }
    return text;
}

QString forMessage(QStringView text)
{
    const QString head = firstCharacters(text, LongestInMessage);
    const bool isCut = head.size() < text.size();
    return isolated(escapeControls(head) + (isCut ? QStringLiteral("\u2026") : QString()));
}

QString outsideText(QStringView text)
{
    return isolated(escapeControls(text));
}

QString forTerminal(QString message)
{
    message.remove(QChar(FirstStrongIsolate));
    message.remove(QChar(PopDirectionalIsolate));
    return message;
}
