// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "characters.h"
#include "placement.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>
#include <QWindow>

namespace {

// A line of a message that does not fit is cut to this many characters first, and to half as
// many again while the box is still larger than the screen: a working folder of thousands of
// characters would otherwise push the reason and the OK button off the screen. The whole text
// goes to standard error wherever it matters (the fatal message).
constexpr qsizetype LongestLine = 320;
constexpr qsizetype ShortestCut = 40;

bool opensIsolate(const QString &character)
{
    const char16_t c = character.front().unicode();
    return c >= 0x2066 && c <= 0x2068;
}

bool closesIsolate(const QString &character)
{
    return character.front().unicode() == 0x2069;
}

// The line with its middle replaced by "…" when it is longer than `most` characters. An
// isolate (a folder's name) opened before the cut and closed in the dropped middle is closed
// right after the "…", so that its direction cannot reach the words after it.
QString cutInTheMiddle(const QString &line, qsizetype most)
{
    const QStringList all = characters(line);
    if (all.size() <= most)
        return line;
    const qsizetype head = most / 2;
    const qsizetype tail = all.size() - (most - head - 1);
    QString cut;
    int open = 0;
    for (qsizetype i = 0; i < head; ++i) {
        cut += all[i];
        if (opensIsolate(all[i]))
            ++open;
        else if (closesIsolate(all[i]) && open > 0)
            --open;
    }
    int openedInMiddle = 0;
    int closedInMiddle = 0;
    for (qsizetype i = head; i < tail; ++i) {
        if (opensIsolate(all[i])) {
            ++openedInMiddle;
        } else if (closesIsolate(all[i])) {
            if (openedInMiddle > 0)
                --openedInMiddle;
            else if (open > closedInMiddle)
                ++closedInMiddle;
        }
    }
    cut += QChar(0x2026);
    cut += QString(closedInMiddle, QChar(0x2069));
    for (qsizetype i = tail; i < all.size(); ++i)
        cut += all[i];
    return cut;
}

// Under Wayland a box draws its own frame (see FittingBox): an edge of this many pixels and a
// title bar as high as its title's line and this much more.
constexpr int OwnEdge = 1;
constexpr int OwnTitleRoom = 12;

// Under Wayland the compositor may draw no frames (Weston and GNOME do not), and the frame that
// Qt then draws for a window is a title bar and a rim in the window's own colour, with no line
// or shadow: a box over the game window would melt into it.
bool drawsItsOwnFrame()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The room a window manager's frame may take around a box, before the box is framed and its
// frame can be known.
constexpr int FrameAllowance = 48;

// A message box that keeps itself on its screen: when its text would make it wider or taller
// than the screen's free area (a folder of thousands of characters), its long lines are cut in
// the middle, more and more, until it fits. The box lays itself out only once it is being
// shown, so the cut is made then, before it is placed and mapped.
// A box without an icon keeps its text in the middle, and a box with no window to stand over
// (the fatal message at start-up) is centred on the screen by its frame, as the game's windows
// are. Under Wayland the box has no frame from the window system and draws its own: an edge
// all round and a title bar with its title, by which it can be moved.
class FittingBox : public QMessageBox
{
public:
    FittingBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons, QWidget *parent)
        : QMessageBox(icon, title, text, buttons, parent), m_wholeText(text)
    {
        setTextFormat(Qt::PlainText);
        if (drawsItsOwnFrame()) {
            m_titleHeight = QFontMetrics(titleFont()).height() + OwnTitleRoom;
            setWindowFlag(Qt::FramelessWindowHint);
            setContentsMargins(OwnEdge, m_titleHeight, OwnEdge, OwnEdge);
        }
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        if (icon() == NoIcon)
            leaveNoRoomForAnIcon();
        fitOnScreen();
        // Lays the box out at its final size, and places a box that has a parent over it.
        QMessageBox::showEvent(event);
        if (icon() == NoIcon)
            centreTheText();
        if (!parentWidget())
            centreOnTheScreen();
    }

    void paintEvent(QPaintEvent *event) override
    {
        QMessageBox::paintEvent(event);
        if (m_titleHeight == 0)
            return;
        QPainter painter(this);
        const QRect bar(0, 0, width(), m_titleHeight);
        painter.fillRect(bar, palette().color(QPalette::Window).darker(108));
        painter.setFont(titleFont());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect room = bar.adjusted(OwnTitleRoom, 0, -OwnTitleRoom, 0);
        painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, room.width()));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, m_titleHeight - 1, width() - 1, m_titleHeight - 1);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // The title bar moves the box, as the compositor's or Qt's own would.
        if (m_titleHeight > 0 && event->button() == Qt::LeftButton && event->position().y() < m_titleHeight
            && windowHandle() && windowHandle()->startSystemMove())
            return;
        QMessageBox::mousePressEvent(event);
    }

private:
    QFont titleFont() const
    {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }

    void fitOnScreen()
    {
        const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!shownOn)
            return;
        const QSize room = shownOn->availableGeometry().size();
        const QStringList lines = m_wholeText.split(QLatin1Char('\n'));
        // The whole text first; while the box is being shown, setText lays it out at once.
        setText(m_wholeText);
        for (qsizetype most = LongestLine;; most /= 2) {
            const QSize frame = frameGeometry().size() - size();
            const QSize outer = size() + (frame.isNull() ? QSize(FrameAllowance, FrameAllowance) : frame);
            if ((outer.width() <= room.width() && outer.height() <= room.height()) || most < ShortestCut)
                return;
            QStringList shown;
            for (const QString &line : lines)
                shown << cutInTheMiddle(line, most);
            setText(shown.join(QLatin1Char('\n')));
        }
    }

    // QMessageBox keeps an indent left of its text for an icon even when it shows none: the
    // indent goes, and the text spans its column too, which the grid's spacing would otherwise
    // keep apart from the text.
    void leaveNoRoomForAnIcon()
    {
        QGridLayout *grid = textGrid();
        if (!grid)
            return;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(textLabel()), &row, &column, &rowSpan, &columnSpan);
        for (int left = 0; left < column; ++left) {
            if (QLayoutItem *item = grid->itemAtPosition(row, left); item && item->spacerItem())
                item->spacerItem()->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        grid->removeWidget(textLabel());
        grid->addWidget(textLabel(), row, 0, rowSpan, column + columnSpan);
    }

    // Where the buttons or the title make the box wider than its text, QMessageBox leaves the
    // extra room on the text's right: the text stands off to the left. A text on lines of its
    // own is centred as a block instead, its lines still starting together. A text that wraps
    // fills the box's width already, and must keep it: the box's height was measured for it.
    void centreTheText()
    {
        if (QGridLayout *grid = textGrid(); grid && !textLabel()->wordWrap())
            grid->setAlignment(textLabel(), Qt::AlignHCenter);
    }

    QLabel *textLabel() const
    {
        return findChild<QLabel *>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
    }

    // The grid that holds the text, or nothing should a later Qt lay the box out otherwise.
    QGridLayout *textGrid() const
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        return grid && textLabel() && grid->indexOf(textLabel()) >= 0 ? grid : nullptr;
    }

    // QDialog centres a box without a parent by a frame it guesses (10 pixels wide, 40 high),
    // before the window manager has framed it: under X11 the frame came out 50 pixels above
    // the screen's middle and 10 left of it. The frame Qt knows already (on Windows), or else
    // the one the window manager tells when asked, is taken instead, and the whole is centred
    // in the screen's free area, its top-left corner kept on it, as the game's windows are
    // (placement.h, which also leaves out a frame told past belief); where nobody tells, the box
    // is centred by its own size. Qt counts the frame in a window's position only once the window
    // is framed: until then the box itself is placed inside the frame.
    void centreOnTheScreen()
    {
        QMargins frame = frameAround(frameGeometry(), geometry());
        if (frame.isNull())
            frame = askFrameBeforeShowing(*this);
        setGeometry(QRect(placedClientPosition(size(), frame, screen()->availableGeometry()), size()));
    }

    QString m_wholeText;
    int m_titleHeight = 0; // of the title bar the box draws itself, where it draws one
};

class Question : public FittingBox
{
public:
    using FittingBox::FittingBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            return;
        FittingBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

namespace MessageBoxes {

bool askYesNo(QWidget *parent, const QString &title, const QString &prompt)
{
    Question box(QMessageBox::NoIcon, title, prompt, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void tell(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    FittingBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace MessageBoxes
