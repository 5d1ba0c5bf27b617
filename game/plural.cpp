// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plural.h"

#include <QLatin1StringView>

QString plural(qint64 n, const char *noun)
{
    const QLatin1StringView name(noun);
    return n == 1 ? QStringLiteral("1 %1").arg(name) : QStringLiteral("%1 %2s").arg(n).arg(name);
}
