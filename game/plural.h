// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A number and an English noun that takes -s in the plural, for messages: "1 word",
// "0 words", "3 problems".
QString plural(qint64 n, const char *noun);
