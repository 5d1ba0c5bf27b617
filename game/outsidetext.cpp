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

bool needsEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || isDirectionMark(c);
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
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = nextCharacter(text, at);
        const QStringView character = text.mid(at, next - at);
        const char32_t c = character.size() == 2
            ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        if (needsEscape(c))
            escaped += escape(c);
        else
            escaped += character;
        at = next;
    }
    return escaped;
}

QString isolated(const QString &text)
{
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = nextCharacter(text, at);
        const char32_t c = next - at == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1])
                                          : text[at].unicode();
        const QChar::Direction direction = QChar::direction(c);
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
