// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zabout.h"

#include "maker.h"
#include "picturebox.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

constexpr int ClientWidth = 6672;
constexpr int ClientHeight = 4008;

struct Caption
{
    const char *control;
    int left;
    int top;
    QString text;
    qreal points;
    bool isBold;
    QColor colour;
};


} // namespace

zabout::zabout(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("zabout"));
    //: The about window's title.
    setWindowTitle(tr("About"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tobrelo.xpm")));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // From front to back; the labels size themselves to their texts from their left and top.
    const std::array<Caption, 6> captions = {{
        //: The about window's version label, in the bottom right corner: keep it as short as
        //: "Version 2.0". %1 is the version.
        {"Label6", 5760, 3720, tr("Version %1").arg(QLatin1StringView(ProductVersion)), 7.8, false, QColor(255, 255, 0)},
        //: %1 is the maker's home page; the line must fit the about window's width.
        {"Label5", 0, 3600, tr("Or visit: %1").arg(QLatin1StringView(HomePage)), 10.2, false, QColor(255, 255, 0)},
        //: %1 is the maker's e-mail address; the line must end left of the Close button.
        {"Label4", 0, 3240, tr("Any comments: %1").arg(QLatin1StringView(ContactEmail)), 10.2, false, QColor(255, 255, 0)},
        {"Label3", 240, 1920, QString::fromUtf8(ProductName), 48, true, QColor(255, 0, 0)},
        {"Label2", 0, 0, QString::fromUtf8(MakerName), 36, true, QColor(0, 255, 0)},
        //: Between the maker's name and the product's, in large letters: the line must end left
        //: of the fist picture, about 260 pixels wide.
        {"Label1", 360, 1080, tr("Presents:"), 36, true, QColor(0, 0, 255)},
    }};

    QWidget *below = nullptr;
    auto stackBehind = [&](QWidget *widget) {
        if (below)
            widget->stackUnder(below);
        below = widget;
    };
    for (const Caption &caption : captions) {
        auto *label = new QLabel(caption.text, this);
        label->setObjectName(QLatin1StringView(caption.control));
        QFont font(QStringLiteral("Comic Sans MS"));
        font.setPointSizeF(caption.points);
        font.setWeight(caption.isBold ? QFont::Bold : QFont::Normal);
        label->setFont(font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, caption.colour);
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        label->move(twipsToPixels(caption.left), twipsToPixels(caption.top));
        label->adjustSize();
        stackBehind(label);

        if (qstrcmp(caption.control, "Label4") == 0) {
            auto *fist = new PictureBox(QStringLiteral(":/pictures/fist.svg"), this);
            fist->setObjectName(QStringLiteral("Image1"));
            //: What a screen reader calls the picture of a fist in the about window.
            fist->setAccessibleName(tr("Fist"));
            fist->setGeometry(twipsRect(4320, 840, 2052, 1788));
            stackBehind(fist);
        }
    }

    //: The about window's button, 49 pixels wide: the word must fit it.
    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(4800, 3360, 732, 252));
    Command1->setDefault(true);
    Command1->raise();
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &zabout::Command1_Click);
}

void zabout::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Escape leaves it open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void zabout::Command1_Click()
{
    close();
}
