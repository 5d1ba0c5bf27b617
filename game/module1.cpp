// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "module1.h"

#include "gameerror.h"

#include <QCoreApplication>

#include <limits>

namespace {

void checkIndex(int i)
{
    if (i < 0 || i > TextCells::Last)
        throw GameError(QCoreApplication::translate("Module1", "Subscript out of range: position %1 is outside 0 to %2.")
                            .arg(i)
                            .arg(TextCells::Last));
}

} // namespace

QString &TextCells::operator()(int i)
{
    checkIndex(i);
    return m_cells[i];
}

const QString &TextCells::operator()(int i) const
{
    checkIndex(i);
    return m_cells[i];
}

void Module1::raiseClickCount()
{
    ClickCount = ClickCount == std::numeric_limits<qint16>::max() ? 1 : ClickCount + 1;
}

void Module1::raiseWrongCount()
{
    if (WrongCount == std::numeric_limits<qint16>::max())
        throw GameError(QCoreApplication::translate("Module1", "Overflow: the count of wrong letters passed 32767."));
    ++WrongCount;
}
