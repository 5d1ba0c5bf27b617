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

QString contactLine(const char *lead, const char *address)
{
    return QLatin1StringView(lead) + QLatin1StringView(address);
}

} // namespace

zabout::zabout(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("zabout"));
    setWindowTitle(QStringLiteral("About"));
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
        {"Label6", 5760, 3720, QStringLiteral("Version ") + QLatin1StringView(ProductVersion), 7.8, false, QColor(255, 255, 0)},
        {"Label5", 0, 3600, contactLine("Or visit: ", HomePage), 10.2, false, QColor(255, 255, 0)},
        {"Label4", 0, 3240, contactLine("Any comments: ", ContactEmail), 10.2, false, QColor(255, 255, 0)},
        {"Label3", 240, 1920, QString::fromUtf8(ProductName), 48, true, QColor(255, 0, 0)},
        {"Label2", 0, 0, QString::fromUtf8(MakerName), 36, true, QColor(0, 255, 0)},
        {"Label1", 360, 1080, QStringLiteral("Presents:"), 36, true, QColor(0, 0, 255)},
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
            fist->setAccessibleName(QStringLiteral("Fist"));
            fist->setGeometry(twipsRect(4320, 840, 2052, 1788));
            stackBehind(fist);
        }
    }

    Command1 = new QPushButton(QStringLiteral("Close"), this);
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
