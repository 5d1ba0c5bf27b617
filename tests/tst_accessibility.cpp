// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "maker.h"
#include "spokentexts.h"
#include "zabout.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Node
{
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

// Every object of the tree under `root` that a screen reader can reach, by name.
QMultiHash<QString, Node> walk(QObject *root)
{
    QMultiHash<QString, Node> nodes;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(root)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        if (!node || (node->state().invisible))
            continue;
        const QString name = node->text(QAccessible::Name);
        nodes.insert(name, {node->role(), name, node->state()});
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return nodes;
}

QString description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<GameFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void gameWindowSpeaksItsControls();
    void letterButtonSaysWhenItIsUsed();
    void menusHaveTheirNames();
    void aboutWindowSpeaksItsTexts();
    void spokenTexts_data();
    void spokenTexts();
    void wordIsSpokenLetterByLetter_data();
    void wordIsSpokenLetterByLetter();
    void gallowsTellsItsStage_data();
    void gallowsTellsItsStage();
    void hangedFigureIsTold();
    void guessIsToldOnTheFocusedControl_data();
    void guessIsToldOnTheFocusedControl();
    void hiddenFieldsTellNothing_data();
    void hiddenFieldsTellNothing();
    void shownSecretWordIsReadable();
    void everyGameStartsWithTheFocusFrameOnA();

private:
    std::unique_ptr<GameFixture> m_fixture;
    GameFixture &f() { return *m_fixture; }
};

void AccessibilityTest::gameWindowSpeaksItsControls()
{
    QVERIFY(f().start("plum"));
    const auto nodes = walk(f().window());
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString name = QStringLiteral("Letter %1").arg(letter);
        QCOMPARE(nodes.count(name), 1);
        QCOMPARE(nodes.value(name).role, QAccessible::Button);
        QVERIFY(!nodes.value(name).state.disabled);
    }
    QCOMPARE(nodes.value(QStringLiteral("Word")).role, QAccessible::Grouping);
    QCOMPARE(nodes.value(QStringLiteral("Letters")).role, QAccessible::Grouping);
    QCOMPARE(nodes.value(QStringLiteral("Word, 4 letters: blank, blank, blank, blank")).role,
             QAccessible::StaticText);
    QCOMPARE(nodes.count(QStringLiteral("Tobrelo")), 2); // the window and its title picture
    QVERIFY(nodes.contains(QStringLiteral("Cover over the hanged man")));
    // Hidden pieces are not spoken until they show.
    QVERIFY(!nodes.contains(QStringLiteral("Post")));
    QVERIFY(!nodes.contains(QStringLiteral("Secret word")));

    f().click("pabc");
    const auto later = walk(f().window());
    QCOMPARE(later.value(QStringLiteral("Word, 4 letters: p, blank, blank, blank")).role, QAccessible::StaticText);
    QVERIFY(later.contains(QStringLiteral("Post")));
    QTest::mouseDClick(f().control("Image7"), Qt::LeftButton);
    QCOMPARE(walk(f().window()).value(QStringLiteral("Secret word")).role, QAccessible::EditableText);
}

void AccessibilityTest::letterButtonSaysWhenItIsUsed()
{
    QVERIFY(f().start("plum"));
    f().click("q");
    const auto nodes = walk(f().window());
    QVERIFY(nodes.value(QStringLiteral("Letter Q")).state.disabled);
    QVERIFY(!nodes.value(QStringLiteral("Letter R")).state.disabled);
}

void AccessibilityTest::menusHaveTheirNames()
{
    QVERIFY(f().start("plum"));
    const auto bar = walk(f().window()->menuBar());
    QCOMPARE(bar.value(QStringLiteral("File")).role, QAccessible::MenuItem);
    QCOMPARE(bar.value(QStringLiteral("Help")).role, QAccessible::MenuItem);
    // A menu's items are spoken while it is open.
    auto openMenu = [&](const char *name) {
        auto *menu = f().window()->findChild<QMenu *>(QLatin1StringView(name));
        menu->popup(f().window()->pos());
        const auto nodes = walk(menu);
        menu->hide();
        return nodes;
    };
    const auto help = openMenu("mnuHelp");

    QCOMPARE(help.value(QStringLiteral("Help")).role, QAccessible::MenuItem);
    QCOMPARE(help.value(QStringLiteral("About")).role, QAccessible::MenuItem);
    const auto file = openMenu("mnuBestand");
    QCOMPARE(file.value(QStringLiteral("Quit")).role, QAccessible::MenuItem);
}

void AccessibilityTest::aboutWindowSpeaksItsTexts()
{
    QVERIFY(f().start("plum"));
    f().window()->findChild<QAction *>(QStringLiteral("mnuInfo"))->trigger();
    const auto nodes = walk(f().game->aboutWindow());
    QCOMPARE(nodes.value(QStringLiteral("About")).role, QAccessible::Dialog);
    const QStringList texts = {QLatin1StringView(MakerName), "Presents:", "Tobrelo",
                               QStringLiteral("Any comments: ") + QLatin1StringView(ContactEmail),
                               QStringLiteral("Or visit: ") + QLatin1StringView(HomePage),
                               QStringLiteral("Version ") + QLatin1StringView(ProductVersion)};
    for (const QString &text : texts)
        QCOMPARE(nodes.value(text).role, QAccessible::StaticText);
    QCOMPARE(nodes.value(QStringLiteral("Close")).role, QAccessible::Button);
    QVERIFY(nodes.contains(QStringLiteral("Fist")));
}

void AccessibilityTest::spokenTexts_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("expected");

    QTest::newRow("word, nothing found") << spokenWord(u"......") << "Word, 6 letters: blank, blank, blank, blank, blank, blank";
    QTest::newRow("word, some found") << spokenWord(u".a.a.a") << "Word, 6 letters: blank, a, blank, a, blank, a";
    QTest::newRow("word of one letter") << spokenWord(u".") << "Word, 1 letter: blank";
    QTest::newRow("word, all found") << spokenWord(u"plum") << "Word, 4 letters: p, l, u, m";
    // One letter as the screen shows it, however many code units it takes.
    QTest::newRow("word beyond the BMP") << spokenWord(u"\U0001D11E.") << QString::fromUtf8("Word, 2 letters: \U0001D11E, blank");
    QTest::newRow("gallows, none") << spokenGallows(0) << "Gallows: 0 of 10 pieces";
    QTest::newRow("gallows, some") << spokenGallows(3) << "Gallows: 3 of 10 pieces";
    QTest::newRow("gallows, one short") << spokenGallows(9) << "Gallows: 9 of 10 pieces";
    QTest::newRow("gallows, hanged") << spokenGallows(10) << "Gallows: 10 of 10 pieces, the man is hanged";
    QTest::newRow("guess found once") << spokenGuess("b", 1, 0) << "b: 1 in the word";
    QTest::newRow("guess found thrice") << spokenGuess("a", 3, 2) << "a: 3 in the word";
    QTest::newRow("guess missed") << spokenGuess("z", 0, 4) << "z: not in the word, 4 of 10 pieces";
    QTest::newRow("guess that hangs") << spokenGuess("k", 0, 10) << "k: not in the word, 10 of 10 pieces, the man is hanged";
}

void AccessibilityTest::spokenTexts()
{
    QFETCH(QString, spoken);
    QFETCH(QString, expected);
    QCOMPARE(spoken, expected);
}

void AccessibilityTest::wordIsSpokenLetterByLetter_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("at the start") << QByteArray("banana") << QByteArray() << "Word, 6 letters: blank, blank, blank, blank, blank, blank";
    QTest::newRow("a letter found thrice") << QByteArray("banana") << QByteArray("a") << "Word, 6 letters: blank, a, blank, a, blank, a";
    QTest::newRow("a wrong letter changes nothing") << QByteArray("banana") << QByteArray("az") << "Word, 6 letters: blank, a, blank, a, blank, a";
    QTest::newRow("first and last") << QByteArray("plum") << QByteArray("pm") << "Word, 4 letters: p, blank, blank, m";
    QTest::newRow("a word of one letter") << QByteArray("x") << QByteArray("q") << "Word, 1 letter: blank";
}

void AccessibilityTest::wordIsSpokenLetterByLetter()
{
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, letters);
    QFETCH(QString, spoken);

    QVERIFY(f().start(word));
    f().click(letters);
    const auto nodes = walk(f().window());
    QCOMPARE(nodes.value(spoken).role, QAccessible::StaticText);
    // The dots are what the screen shows, and nothing a screen reader should read.
    QVERIFY(!nodes.contains(f().weerg()));
}

void AccessibilityTest::gallowsTellsItsStage_data()
{
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("gallows");

    QTest::newRow("at the start") << QByteArray() << "Gallows: 0 of 10 pieces";
    QTest::newRow("a found letter adds nothing") << QByteArray("p") << "Gallows: 0 of 10 pieces";
    QTest::newRow("one wrong") << QByteArray("pa") << "Gallows: 1 of 10 pieces";
    QTest::newRow("three wrong") << QByteArray("abc") << "Gallows: 3 of 10 pieces";
    QTest::newRow("nine wrong") << QByteArray("abcdefghi") << "Gallows: 9 of 10 pieces";
}

void AccessibilityTest::gallowsTellsItsStage()
{
    QFETCH(QByteArray, letters);
    QFETCH(QString, gallows);

    QVERIFY(f().start("plum"));
    f().click(letters);
    QCOMPARE(description(f().control("Image5")), gallows);
}

void AccessibilityTest::hangedFigureIsTold()
{
    QVERIFY(f().start("plum"));
    QString told;
    f().answerer->whileShown = [&](const MessageBoxAnswerer::Box &) { told = description(f().control("Image5")); };
    f().answerer->script({QMessageBox::Yes});
    f().click("abcdefghij");
    QTRY_COMPARE(f().answerer->boxes.size(), 1);
    QCOMPARE(told, QStringLiteral("Gallows: 10 of 10 pieces, the man is hanged"));
    // The next game's gallows starts again.
    QCOMPARE(description(f().control("Image5")), QStringLiteral("Gallows: 0 of 10 pieces"));
}

void AccessibilityTest::guessIsToldOnTheFocusedControl_data()
{
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("told");

    // A used letter is disabled and the focus moves on to the next one, which tells the outcome.
    QTest::newRow("found") << QByteArray("a") << "Command2" << "a: 3 in the word";
    QTest::newRow("found once") << QByteArray("ab") << "Command3" << "b: 1 in the word";
    QTest::newRow("missed") << QByteArray("az") << "Command2" << "z: not in the word, 1 of 10 pieces";
    QTest::newRow("missed twice") << QByteArray("zy") << "Command1" << "y: not in the word, 2 of 10 pieces";
}

void AccessibilityTest::guessIsToldOnTheFocusedControl()
{
    QFETCH(QByteArray, letters);
    QFETCH(QString, focused);
    QFETCH(QString, told);

    QVERIFY(f().start("banana"));
    QVERIFY(QTest::qWaitForWindowActive(f().window()));
    for (char letter : letters) {
        QWidget *button = f().letterButton(letter);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    QWidget *focus = f().window()->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), focused);
    QCOMPARE(description(focus), told);
    // Only the latest outcome is told: no other control keeps an earlier one.
    int telling = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        telling += description(f().letterButton(letter)).isEmpty() ? 0 : 1;
    QCOMPARE(telling, 1);
}

void AccessibilityTest::hiddenFieldsTellNothing_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("letters");

    for (const char *field : {"Raad", "combo1", "Trigger"}) {
        QTest::addRow("%s at the start", field) << QByteArray(field) << QByteArray();
        QTest::addRow("%s after guesses", field) << QByteArray(field) << QByteArray("az");
        QTest::addRow("%s after the word was shown and hidden", field) << QByteArray(field) << QByteArray("shown");
    }
}

void AccessibilityTest::hiddenFieldsTellNothing()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, letters);

    QVERIFY(f().start("banana"));
    if (letters == "shown") {
        QTest::mouseDClick(f().control("Image7"), Qt::LeftButton);
        QTest::mouseDClick(f().control("Image7"), Qt::LeftButton);
    } else {
        f().click(letters);
    }
    auto *control = f().control<QLineEdit>(field.constData());
    QVERIFY(control->isHidden());
    if (field != "combo1" || letters == "az")
        QVERIFY(!control->text().isEmpty()); // it does carry something
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface->state().invisible);
    for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        QVERIFY2(iface->text(text).isEmpty(), qPrintable(iface->text(text)));
    QVERIFY(!iface->textInterface());
    QVERIFY(!iface->editableTextInterface());
    QVERIFY(!walk(f().window()).contains(QStringLiteral("Secret word")));
}

void AccessibilityTest::shownSecretWordIsReadable()
{
    QVERIFY(f().start("banana"));
    QTest::mouseDClick(f().control("Image7"), Qt::LeftButton);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f().control("Raad"));
    QVERIFY(!iface->state().invisible);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Secret word"));
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("banana"));
}

void AccessibilityTest::everyGameStartsWithTheFocusFrameOnA()
{
    QVERIFY(f().start("a"));
    f().answerer->script({QMessageBox::Yes});
    for (int game = 1; game <= 2; ++game) {
        QVERIFY(QTest::qWaitForWindowActive(f().window()));
        QCOMPARE(QApplication::focusWidget(), f().letterButton('a'));
        // The toolkit draws the focus frame only on a window that has seen keyboard focus moves.
        QVERIFY(f().window()->testAttribute(Qt::WA_KeyboardFocusChange));
        if (game == 1) {
            f().click("a"); // wins, and the answer Yes starts the next game
            QTRY_COMPARE(f().answerer->boxes.size(), 1);
        }
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
