// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each language it speaks: chosen from the system's list of languages, English
// where it speaks none of them or its translation cannot be read, and every translated text in
// its place.
#include "gamefixture.h"
#include "language.h"
#include "zabout.h"

#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>

#include <optional>

namespace {

// The smallest screen a player plays on, in logical pixels: a box must fit it whole.
constexpr QSize SmallestScreen(1280, 720);

struct Seen
{
    QString title;
    QSize size;
};

// Everything the probe wrote, by what it is.
QHash<QString, QString> probe(const QString &lang)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1StringView(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOBRELO_LANGUAGE_PROBE), {});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return {};
    }
    QHash<QString, QString> seen;
    for (QByteArray line : process.readAllStandardOutput().split('\n')) {
        // Windows ends a line of a program's output with a carriage return as well.
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            seen.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
    }
    return seen;
}

// The access key "&" marks in a caption, in lower case; none for a caption without one.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Where a frame draws its caption, in the frame.
QRect captionRect(const QGroupBox &frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void languageFromTheSystemList_data();
    void languageFromTheSystemList();
    void whatThePlayerSees_data();
    void whatThePlayerSees();
    void brokenTranslationSpeaksEnglish_data();
    void brokenTranslationSpeaksEnglish();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
    void cleanupTestCase();
};

void TranslationsTest::languageFromTheSystemList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << QStringList{"C"} << "en";
    QTest::newRow("no list") << QStringList{} << "en";
    QTest::newRow("British English") << QStringList{"en-GB"} << "en";
    QTest::newRow("Dutch") << QStringList{"nl-NL"} << "nl";
    QTest::newRow("Flemish") << QStringList{"nl-BE"} << "nl";
    QTest::newRow("German, Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("French, as LANG writes it") << QStringList{"fr_FR.UTF-8"} << "fr";
    QTest::newRow("Spanish, Mexico") << QStringList{"es-MX"} << "es";
    QTest::newRow("unknown") << QStringList{"xx-YY"} << "en";
    QTest::newRow("unknown, then French") << QStringList{"xx-YY", "fr-CA"} << "fr";
    QTest::newRow("English before Dutch") << QStringList{"en-US", "nl"} << "en";
    QTest::newRow("Dutch before English") << QStringList{"nl", "en-US"} << "nl";
}

void TranslationsTest::languageFromTheSystemList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(Language::install(uiLanguages), language);
}

void TranslationsTest::whatThePlayerSees_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected"); // what, text, what, text, ...

    const QStringList english = {
        "File", "&File", "Quit", "&Quit", "Help", "&Help", "Help item", "H&elp", "About", "&About",
        "Word frame", "Word", "Letters frame", "Letters",
        "Spoken word", "Word, 6 letters: blank, blank, blank, blank, blank, blank",
        "Won title", "Congratulations!",
        "Won text", "You have guessed the word, it was banana\\nDo you want to play again?",
        "Won buttons", "&Yes|&No",
        "Broken list", "The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"many\", not a number.",
    };
    QTest::newRow("C") << "C" << english;
    QTest::newRow("en_GB") << "en_GB.UTF-8" << english;
    QTest::newRow("xx_YY") << "xx_YY.UTF-8" << english;
    QTest::newRow("nl_NL") << "nl_NL.UTF-8" << QStringList{
        "File", "&Bestand", "Quit", "&Afsluiten", "Help", "&Help", "Help item", "&Help", "About", "&Over Tobrelo", "Word frame", "Woord", "Letters frame", "Letters", "Spoken word", "Woord, 6 letters: leeg, leeg, leeg, leeg, leeg, leeg", "Won title", "Gefeliciteerd!", "Won text", "Je hebt het woord geraden, het was banana\\nWil je nog een keer spelen?", "Won buttons", "&Ja|&Nee", "Broken list", "De woordenlijst \"engwoord.dat\" hoort te beginnen met het aantal woorden, maar het eerste item is \"many\", geen getal."};
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QStringList{
        "File", "&Datei", "Quit", "&Beenden", "Help", "&Hilfe", "Help item", "&Hilfe", "About", "Ü&ber Tobrelo", "Word frame", "Wort", "Letters frame", "Buchstaben", "Spoken word", "Wort, 6 Buchstaben: leer, leer, leer, leer, leer, leer", "Won title", "Herzlichen Glückwunsch!", "Won text", "Du hast das Wort erraten, es war banana\\nMöchtest du noch einmal spielen?", "Won buttons", "&Ja|&Nein", "Broken list", "Die Wortliste „engwoord.dat“ sollte mit der Anzahl der Wörter beginnen, aber ihr erster Eintrag ist „many“, keine Zahl."};
    QTest::newRow("fr_FR") << "fr_FR.UTF-8" << QStringList{
        "File", "&Fichier", "Quit", "&Quitter", "Help", "&Aide", "Help item", "&Aide", "About", "À &propos", "Word frame", "Mot", "Letters frame", "Lettres", "Spoken word", "Mot, 6 lettres\u00a0: vide, vide, vide, vide, vide, vide", "Won title", "Félicitations\u00a0!", "Won text", "Vous avez trouvé le mot, c'était banana\\nVoulez-vous rejouer\u00a0?", "Won buttons", "&Oui|&Non", "Broken list", "La liste de mots «\u00a0engwoord.dat\u00a0» doit commencer par le nombre de mots, mais son premier élément est «\u00a0many\u00a0», qui n'est pas un nombre."};
    QTest::newRow("es_ES") << "es_ES.UTF-8" << QStringList{
        "File", "&Archivo", "Quit", "&Salir", "Help", "A&yuda", "Help item", "A&yuda", "About", "&Acerca de", "Word frame", "Palabra", "Letters frame", "Letras", "Spoken word", "Palabra, 6 letras: hueco, hueco, hueco, hueco, hueco, hueco", "Won title", "¡Enhorabuena!", "Won text", "Has adivinado la palabra, era banana\\n¿Quieres volver a jugar?", "Won buttons", "&Sí|&No", "Broken list", "La lista de palabras «engwoord.dat» debe empezar por el número de palabras, pero su primer elemento es «many», que no es un número."};
}

void TranslationsTest::whatThePlayerSees()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    const QHash<QString, QString> seen = probe(lang);
    QVERIFY2(!seen.isEmpty(), "the game did not play through");
    for (qsizetype i = 0; i + 1 < expected.size(); i += 2)
        QCOMPARE(seen.value(expected[i]), expected[i + 1]);
}

void TranslationsTest::brokenTranslationSpeaksEnglish_data()
{
    QTest::addColumn<QByteArray>("contents"); // of tobrelo_nl.qm; none: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a translation") << QByteArray("1\nbanana\n");
    // A real translation file's magic number, and then nothing.
    QTest::newRow("cut after its header") << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
}

void TranslationsTest::brokenTranslationSpeaksEnglish()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir translations;
    if (!contents.isNull()) {
        QFile file(translations.filePath(QStringLiteral("tobrelo_nl.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QCOMPARE(Language::install({QStringLiteral("nl-NL")}, translations.path()), QStringLiteral("en"));

    GameFixture game;
    QVERIFY(game.start("banana"));
    QCOMPARE(game.control<QGroupBox>("Frame2")->title(), QStringLiteral("Word"));
    QCOMPARE(game.control<QLabel>("weerg")->accessibleName(),
             QStringLiteral("Word, 6 letters: blank, blank, blank, blank, blank, blank"));
    game.answerer->script({QMessageBox::No});
    game.click("ban");
    QCOMPARE(game.answerer->boxes.value(0).title, QStringLiteral("Congratulations!"));
    QCOMPARE(game.exits, QList<int>{0});
}

void TranslationsTest::textsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : Language::translated())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::textsFitTheirPlaces()
{
    QFETCH(QString, language);
    // Qt's offscreen platform on Windows finds no fonts (Wine runs the Windows tests so): a
    // text's size then says nothing of what a player sees.
    if (QFontDatabase::families().isEmpty())
        QSKIP("this platform has no fonts to measure texts with");
    QCOMPARE(Language::install({language}), language);

    GameFixture game;
    QList<Seen> boxes;
    game.answerer->whileShown = [&](const MessageBoxAnswerer::Box &box) {
        if (const QWidget *shown = QApplication::activeModalWidget())
            boxes << Seen{box.title, shown->frameGeometry().size()};
    };
    QVERIFY(game.start("ab"));
    Vorlap *window = game.window();

    // The frames' captions inside their frames.
    for (const char *name : {"Frame1", "Frame2"}) {
        const auto *frame = game.control<QGroupBox>(name);
        const QRect caption = captionRect(*frame);
        QVERIFY2(caption.right() < frame->width() - 1,
                 qPrintable(QStringLiteral("%1's caption \"%2\" ends at %3, the frame at %4")
                                .arg(QLatin1StringView(name), frame->title())
                                .arg(caption.right())
                                .arg(frame->width())));
    }

    // The menus: in the menu bar, and each one's access keys its own.
    const QMenuBar *menuBar = window->menuBar();
    QSet<QChar> menuKeys;
    for (QAction *menuAction : menuBar->actions()) {
        QVERIFY(menuBar->actionGeometry(menuAction).right() < menuBar->width());
        const QChar key = accessKey(menuAction->text());
        QVERIFY2(!key.isNull() && !menuKeys.contains(key), qPrintable(menuAction->text()));
        menuKeys << key;
        QSet<QChar> itemKeys;
        for (const QAction *item : menuAction->menu()->actions()) {
            const QChar itemKey = accessKey(item->text());
            QVERIFY2(!itemKey.isNull() && !itemKeys.contains(itemKey), qPrintable(item->text()));
            itemKeys << itemKey;
        }
        QVERIFY(menuAction->menu()->sizeHint().width() < SmallestScreen.width());
    }

    // The about window's labels inside it, and clear of the pictures and the button they must
    // not run into.
    window->findChild<QAction *>(QStringLiteral("mnuInfo"))->trigger();
    zabout *about = game.game->aboutWindow();
    QVERIFY(about);
    const auto at = [&](const char *name) { return about->findChild<QWidget *>(QLatin1StringView(name))->geometry(); };
    for (const QLabel *label : about->findChildren<QLabel *>()) {
        const QRect place = label->geometry();
        QVERIFY2(about->rect().contains(place),
                 qPrintable(QStringLiteral("\"%1\" in %2: %3, %4 %5 x %6 in a window of %7 x %8")
                                .arg(label->text(), label->fontInfo().family())
                                .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                .arg(about->width()).arg(about->height())));
    }
    const auto *close = about->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY2(close->fontMetrics().horizontalAdvance(QString(close->text()).remove(u'&')) + 4 <= close->width(),
             qPrintable(close->text()));
    const std::pair<const char *, const char *> clear[] = {
        {"Label1", "Image1"}, // Presents: / the fist
        {"Label4", "Command1"}, // Any comments / Close
        {"Label5", "Label6"}, // Or visit / Version
    };
    for (const auto &[label, other] : clear) {
        QVERIFY2(at(label).right() < at(other).left(),
                 qPrintable(QStringLiteral("%1 ends at %2, %3 begins at %4")
                                .arg(QLatin1StringView(label)).arg(at(label).right())
                                .arg(QLatin1StringView(other)).arg(at(other).left())));
    }
    about->close();

    // Every box the game shows, whole on a small screen.
    game.answerer->script({QMessageBox::Ok, QMessageBox::No, QMessageBox::No});
    window->findChild<QAction *>(QStringLiteral("mnuHelpm"))->trigger();
    window->findChild<QAction *>(QStringLiteral("mnuStoppen"))->trigger();
    game.click("ab");
    {
        GameFixture broken;
        QVERIFY(writeWordList("many\nbanana\n"));
        broken.answerer->whileShown = game.answerer->whileShown;
        QVERIFY(!broken.game->start());
    }
    QStringList titles;
    for (const Seen &box : std::as_const(boxes))
        titles << box.title;
    QVERIFY2(boxes.size() == 5, qPrintable(titles.join(u','))); // help, quit, won, farewell, the broken list
    for (const Seen &box : std::as_const(boxes)) {
        QVERIFY2(box.size.width() <= SmallestScreen.width() && box.size.height() <= SmallestScreen.height(),
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(box.title).arg(box.size.width()).arg(box.size.height())));
    }
}

void TranslationsTest::cleanupTestCase()
{
    Language::install({QStringLiteral("C")});
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
