// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "tobrelo.language", QtWarningMsg)

// The translators installed now; replaced as a whole by the next install.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

// "nl" of "nl-BE", "nl_NL" or "nl_NL.UTF-8"; "C" and "POSIX" speak English.
QString languageOf(const QString &uiLanguage)
{
    const QString code = uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
    if (code == u"c" || code == u"posix")
        return QStringLiteral("en");
    return code;
}

std::unique_ptr<QTranslator> loaded(const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    // A translation without a single text is no translation either.
    if (!QFileInfo(file).isFile() || !translator->load(file) || translator->isEmpty()) {
        qCInfo(lcLanguage).noquote() << "no translation in" << QDir::toNativeSeparators(file);
        return nullptr;
    }
    return translator;
}

// Qt's own texts (the buttons of a message box): built into the program where it ships its own
// Qt, else from the translations that come with the system's Qt.
std::unique_ptr<QTranslator> qtTranslation(const QString &language, const QString &directory)
{
    const QString name = QStringLiteral("qtbase_%1.qm").arg(language);
    if (auto builtIn = loaded(directory + u'/' + name))
        return builtIn;
    return loaded(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + name);
}

void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> translator)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

void installSystemLanguage()
{
    Language::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSystemLanguage)

namespace Language {

QStringList translated()
{
    // The translations built into the program, whose list is translations/CMakeLists.txt's.
    QStringList codes;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tobrelo_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(8).chopped(3);
        if (code != u"en")
            codes << code;
    }
    return codes;
}

QString install(const QStringList &uiLanguages, const QString &directory)
{
    const QStringList known = translated();
    QString chosen = QStringLiteral("en");
    QLocale numbers(QLocale::English);
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = languageOf(uiLanguage);
        if (language != u"en" && !known.contains(language))
            continue;
        chosen = language;
        if (language != u"en" || uiLanguage.startsWith(u"en", Qt::CaseInsensitive))
            numbers = QLocale(uiLanguage);
        break;
    }
    std::unique_ptr<QTranslator> program;
    if (chosen != u"en") {
        program = loaded(QStringLiteral("%1/tobrelo_%2.qm").arg(directory, chosen));
        if (!program) {
            qCWarning(lcLanguage).noquote() << "The" << chosen << "translation cannot be read; the program speaks English.";
            chosen = QStringLiteral("en");
        }
    }
    // English, the source text, needs only its plurals; they are always built in.
    if (chosen == u"en")
        program = loaded(QStringLiteral(":/i18n/tobrelo_en.qm"));
    if (chosen == u"en" && numbers.language() != QLocale::English)
        numbers = QLocale(QLocale::English);
    // Numbers said through %Ln are written as the language writes them ("1,234", "1.234").
    QLocale::setDefault(numbers);
    replace(g_qt, chosen == u"en" ? nullptr : qtTranslation(chosen, directory));
    replace(g_program, std::move(program));
    return chosen;
}

} // namespace Language
