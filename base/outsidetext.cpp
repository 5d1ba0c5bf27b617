// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outsidetext.h"

#include "characters.h"

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;
constexpr qsizetype LongestInMessage = 40;

// The characters that change the direction of the text around them.
bool isDirectionMark(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

// Spaces that cannot be told from a blank on screen but do not match one.
bool isNoBreakSpace(char32_t c)
{
    return c == 0xA0 || c == 0x2007 || c == 0x202F;
}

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

// Characters that cannot be seen or that change what is around them: controls, line and
// paragraph separators, direction marks, and the format characters (byte-order marks, zero
// width spaces, soft hyphens, word joiners) that would let two texts look alike.
bool isInvisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029
           || isDirectionMark(c) || isNoBreakSpace(c) || QChar::category(c) == QChar::Other_Format;
}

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
