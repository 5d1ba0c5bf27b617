// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "characters.h"

qsizetype nextCharacter(QStringView text, qsizetype at)
{
    if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
        return at + 2;
    return at + 1;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at = nextCharacter(text, at))
        ++count;
    return count;
}

QStringList characters(QStringView text)
{
    QStringList list;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = nextCharacter(text, at);
        list << text.mid(at, next - at).toString();
        at = next;
    }
    return list;
}

QString firstCharacters(QStringView text, qsizetype count)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < count && at < text.size(); ++i)
        at = nextCharacter(text, at);
    return text.left(at).toString();
}
