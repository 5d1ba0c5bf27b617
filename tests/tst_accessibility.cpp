// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "maker.h"
#include "zabout.h"

#include <QAccessible>
#include <QAction>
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
    QCOMPARE(nodes.value(QStringLiteral("....")).role, QAccessible::StaticText);
    QCOMPARE(nodes.count(QStringLiteral("Tobrelo")), 2); // the window and its title picture
    QVERIFY(nodes.contains(QStringLiteral("Cover over the hanged man")));
    // Hidden pieces are not spoken until they show.
    QVERIFY(!nodes.contains(QStringLiteral("Post")));
    QVERIFY(!nodes.contains(QStringLiteral("Secret word")));

    f().click("pabc");
    const auto later = walk(f().window());
    QCOMPARE(later.value(QStringLiteral("p...")).role, QAccessible::StaticText);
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
    const QStringList texts = {"Olvex Software", "Presents:", "Tobrelo",
                               QStringLiteral("Any comments: ") + QLatin1StringView(ContactEmail),
                               QStringLiteral("Or visit: ") + QLatin1StringView(HomePage), "Version 2.0"};
    for (const QString &text : texts)
        QCOMPARE(nodes.value(text).role, QAccessible::StaticText);
    QCOMPARE(nodes.value(QStringLiteral("Close")).role, QAccessible::Button);
    QVERIFY(nodes.contains(QStringLiteral("Fist")));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
