// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the text of a message box sits inside it, as a player sees it: looked at on a picture
// of the box (QWidget::grab), taken while it is up, before it is answered. Where a box with no
// window to stand over appears on the screen is seen under a window manager, which frames it
// (tests/windows-under-wm.sh).
#include "endgame.h"
#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// One box, as it was while it was up.
struct Seen
{
    QImage picture;
    QRect box;            // its frame on the screen
    QRect text;           // its text label inside it
    bool isWrapped = false;
    int textHeightNeeded = 0; // for the whole text at the label's width
    std::optional<QRect> icon; // its icon inside it, when shown
};

// Shows a box with `show`, takes it in while it is up, then answers it with its first button.
Seen look(const std::function<void()> &show)
{
    Seen seen;
    bool isAnswered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || isAnswered)
            return;
        isAnswered = true;
        seen.picture = box->grab().toImage();
        seen.box = box->frameGeometry();
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen.text = label->geometry();
        seen.isWrapped = label->wordWrap();
        seen.textHeightNeeded = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        const auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        if (icon && icon->isVisible())
            seen.icon = icon->geometry();
        box->buttons().constFirst()->click();
    });
    poll.start(5);
    show();
    return seen;
}

// The box's width without its frame.
int width(const Seen &seen)
{
    return qRound(seen.picture.width() / seen.picture.devicePixelRatio());
}

// The first and the last column that the text inks, within the rows of its label: every
// column with a pixel unlike the ground, the colour most of those rows have.
std::pair<int, int> inkedColumns(const Seen &seen)
{
    const QImage picture = seen.picture.convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    const int top = qRound(seen.text.top() * ratio);
    const int bottom = qRound(seen.text.bottom() * ratio);
    QHash<QRgb, int> counts;
    for (int y = top; y <= bottom; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[row[x]];
    }
    const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](auto a, auto b) { return a.second < b.second; })->first;
    int first = picture.width();
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] != ground) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {qRound(first / ratio), qRound(last / ratio)};
}

} // namespace

class MessageBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void textWithoutIconHasEqualRoomLeftAndRight_data();
    void textWithoutIconHasEqualRoomLeftAndRight();
    void wrappedTextFillsTheBox();
    void boxWithIconIsLaidOutAsQtLaysItOut_data();
    void boxWithIconIsLaidOutAsQtLaysItOut();
};

void MessageBoxesTest::textWithoutIconHasEqualRoomLeftAndRight_data()
{
    QTest::addColumn<bool>("isQuestion");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("quit") << true << QStringLiteral("Quit") << QStringLiteral("Do you really want to quit?");
    QTest::newRow("won") << true << QStringLiteral("Congratulations!") << playAgainPrompt(Outcome::Win, QStringLiteral("plum"));
    QTest::newRow("lost") << true << QStringLiteral("You lose!") << playAgainPrompt(Outcome::Loss, QStringLiteral("dromedaris"));
    QTest::newRow("farewell") << false << QStringLiteral("See you") << farewellMessage();
    // The buttons, or the title, make the box wider than its text needs.
    QTest::newRow("narrower than its buttons") << true << QStringLiteral("Quit") << QStringLiteral("Sure?");
    QTest::newRow("narrower than its title") << false << QStringLiteral("A title much longer than what the box says") << QStringLiteral("Understood");
}

void MessageBoxesTest::textWithoutIconHasEqualRoomLeftAndRight()
{
    QFETCH(bool, isQuestion);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const Seen seen = look([&] {
        if (isQuestion)
            MessageBoxes::askYesNo(&parent, title, text);
        else
            MessageBoxes::tell(&parent, title, text);
    });
    QVERIFY(!seen.picture.isNull());
    QVERIFY(!seen.icon);
    if (seen.isWrapped) {
        // A screen too narrow for the text's lines (Wine's offscreen screen, with its wider
        // fonts) wraps it: then it fills the box, as wrappedTextFillsTheBox checks, and the
        // label, not its ink, has equal room on either side.
        const int labelLeft = seen.text.left();
        const int labelRight = width(seen) - 1 - seen.text.right();
        QVERIFY2(qAbs(labelLeft - labelRight) <= 1,
                 qPrintable(QStringLiteral("a wrapped text's label %1 pixels from the left, %2 from the right")
                                .arg(labelLeft).arg(labelRight)));
        return;
    }
    const auto [first, last] = inkedColumns(seen);
    QVERIFY2(last > first, "the box shows no text");
    const int left = first;
    const int right = width(seen) - 1 - last;
    const QByteArray rooms = QByteArray::number(left) + " pixels left of the text, " + QByteArray::number(right) + " right of it";
    // A glyph's ink starts and ends a pixel or so inside its advance.
    QVERIFY2(qAbs(left - right) <= 2, rooms.constData());
}

void MessageBoxesTest::wrappedTextFillsTheBox()
{
    // A word list's item too long for one line: the text wraps.
    const QString item = QStringLiteral("a word list item that is a whole sentence long, much longer than a line of a box can hold");
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const Seen seen = look([&] {
        MessageBoxes::askYesNo(&parent, QStringLiteral("You lose!"), playAgainPrompt(Outcome::Loss, item));
    });
    QVERIFY(!seen.picture.isNull());
    QVERIFY2(seen.isWrapped, "the text does not wrap");
    // All of it shown, not cut off at the label's foot.
    QVERIFY2(seen.text.height() >= seen.textHeightNeeded,
             qPrintable(QStringLiteral("%1 pixels high for a text of %2").arg(seen.text.height()).arg(seen.textHeightNeeded)));
    const int left = seen.text.left();
    const int right = width(seen) - 1 - seen.text.right();
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 pixels left of the text, %2 right of it").arg(left).arg(right)));
}

void MessageBoxesTest::boxWithIconIsLaidOutAsQtLaysItOut_data()
{
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("help") << QMessageBox::Question << QStringLiteral("Help")
                          << QStringLiteral("You have to find the word on the dots by clicking the letters.");
    QTest::newRow("fatal") << QMessageBox::Critical << QStringLiteral("Tobrelo")
                           << QStringLiteral("Cannot open the file \"engwoord.dat\" in the folder \"/home/olvex\": No such file or directory.");
}

void MessageBoxesTest::boxWithIconIsLaidOutAsQtLaysItOut()
{
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const Seen ours = look([&] { MessageBoxes::tell(&parent, title, text, icon); });
    const Seen qts = look([&] {
        QMessageBox box(icon, title, text, QMessageBox::Ok, &parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
    QVERIFY(ours.icon && qts.icon);
    QCOMPARE(*ours.icon, *qts.icon);
    QCOMPARE(ours.text, qts.text);
    QCOMPARE(ours.box.size(), qts.box.size());
}

QTEST_MAIN(MessageBoxesTest)
#include "tst_messageboxes.moc"
