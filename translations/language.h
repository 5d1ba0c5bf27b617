// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks. Every program built here speaks the first language of the
// system's list (QLocale::system().uiLanguages()) that it has a translation for, from the moment
// its application object exists: an English or C entry, or the end of the list, means English.
// English is the source text itself, with a small translation of its own that only says its
// plurals ("1 letter", "6 letters").
namespace Language {

// The languages the program has translations for besides English, as two-letter codes.
QStringList translated();

// Installs the program's and Qt's own texts in the first language of `uiLanguages` that the
// program speaks, in place of any installed before, and returns its code ("en" for English).
// Translations come from `directory` (the ones built into the program by default). A translation
// that is missing or cannot be read leaves the program speaking English.
QString install(const QStringList &uiLanguages = QLocale::system().uiLanguages(),
                const QString &directory = QStringLiteral(":/i18n"));

} // namespace Language
