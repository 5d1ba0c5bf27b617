// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "characters.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>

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

// The room a window manager's frame may take around a box, before the box is framed and its
// frame can be known.
constexpr int FrameAllowance = 48;

// A message box that keeps itself on its screen: when its text would make it wider or taller
// than the screen's free area (a folder of thousands of characters), its long lines are cut in
// the middle, more and more, until it fits. The box lays itself out only once it is being
// shown, so the cut is made then, before it is placed and mapped.
class FittingBox : public QMessageBox
{
public:
    FittingBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons, QWidget *parent)
        : QMessageBox(icon, title, text, buttons, parent), m_wholeText(text)
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        fitOnScreen();
        QMessageBox::showEvent(event);
    }

private:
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

    QString m_wholeText;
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
