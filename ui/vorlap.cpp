// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorlap.h"

#include "characters.h"
#include "endgame.h"
#include "gallows.h"
#include "gamestart.h"
#include "guess.h"
#include "hiddenfield.h"
#include "messagebox.h"
#include "mmcontrol.h"
#include "picturebox.h"
#include "session.h"
#include "spokentexts.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int ClientWidth = 8172;
constexpr int ClientHeight = 5352;

struct Picture
{
    Place place;
    const char *source; // null for the cover
    bool isShownAtLoad;
    const char *name;   // what a screen reader says, translated in the context "Vorlap"
    std::optional<Piece> piece; // the gallows piece it is, for the stages that change it
};

// The pictures and the cover, from front to back: where two overlap, the earlier one hides
// the later one.
constexpr std::array<Picture, 8> Pictures = {{
    {{"Image7", 0, 120, 3852, 1164}, ":/pictures/title.svg", true, "Tobrelo", {}},
    {{"Image1", 1920, 5040, 5832, 252}, ":/pictures/plank.svg", false, QT_TRANSLATE_NOOP("Vorlap", "Ground plank"), Piece::GroundPlank},
    {{"Image6", 5640, 4560, 1632, 492}, ":/pictures/plank.svg", false, QT_TRANSLATE_NOOP("Vorlap", "Platform"), Piece::Platform},
    {{"Shape1", 5280, 480, 2412, 4092}, nullptr, true, QT_TRANSLATE_NOOP("Vorlap", "Cover over the hanged man"), Piece::Cover},
    {{"Image4", 6360, 240, 132, 252}, ":/pictures/piece.svg", false, QT_TRANSLATE_NOOP("Vorlap", "Rope piece"), Piece::ShortPiece},
    {{"Image3", 3600, 120, 4032, 132}, ":/pictures/plank.svg", false, QT_TRANSLATE_NOOP("Vorlap", "Beam"), Piece::Beam},
    {{"Image2", 3960, 120, 312, 5052}, ":/pictures/post.svg", false, QT_TRANSLATE_NOOP("Vorlap", "Post"), Piece::Post},
    {{"Image5", 5760, 480, 1572, 4092}, ":/pictures/figure.svg", true, QT_TRANSLATE_NOOP("Vorlap", "Hanged man"), {}},
}};

// The stages reach the pictures through their pieces, so every piece has exactly one picture.
constexpr bool eachPieceHasOnePicture()
{
    for (int piece = 0; piece < PieceCount; ++piece) {
        int pictures = 0;
        for (const Picture &picture : Pictures)
            pictures += picture.piece == Piece(piece) ? 1 : 0;
        if (pictures != 1)
            return false;
    }
    return true;
}
static_assert(eachPieceHasOnePicture());

// The other controls; weerg lies in Frame2, the rest on the window.
constexpr Place Frame2Place{"Frame2", 240, 1800, 3012, 852};
constexpr Place WeergPlace{"weerg", 120, 240, 120, 552};
constexpr Place Frame1Place{"Frame1", 120, 3840, 3372, 852};
constexpr Place RaadPlace{"Raad", 480, 3000, 1812, 288};
constexpr Place Combo1Place{"combo1", 480, 3480, 168, 288};
constexpr Place TriggerPlace{"Trigger", 1920, 3480, 612, 288};
constexpr Place MMControl1Place{"MMControl1", 120, 4920, 2832, 372};

struct LetterButton
{
    Place place; // in Frame1
    const char *caption;
    const char *letter;
};

constexpr int ButtonSize = 252;

// The letter buttons: A to M in the upper row, N to Z in the lower, 240 twips apart, so that
// neighbours overlap by 12.
constexpr std::array<LetterButton, 26> LetterButtons = {{
    {{"Command1", 120, 240, ButtonSize, ButtonSize}, "A", "a"},
    {{"Command2", 360, 240, ButtonSize, ButtonSize}, "B", "b"},
    {{"Command3", 600, 240, ButtonSize, ButtonSize}, "C", "c"},
    {{"Command4", 840, 240, ButtonSize, ButtonSize}, "D", "d"},
    {{"Command5", 1080, 240, ButtonSize, ButtonSize}, "E", "e"},
    {{"Command6", 1320, 240, ButtonSize, ButtonSize}, "F", "f"},
    {{"Command7", 1560, 240, ButtonSize, ButtonSize}, "G", "g"},
    {{"Command8", 1800, 240, ButtonSize, ButtonSize}, "H", "h"},
    {{"Command9", 2040, 240, ButtonSize, ButtonSize}, "I", "i"},
    {{"Command10", 2280, 240, ButtonSize, ButtonSize}, "J", "j"},
    {{"Command11", 2520, 240, ButtonSize, ButtonSize}, "K", "k"},
    {{"Command12", 2760, 240, ButtonSize, ButtonSize}, "L", "l"},
    {{"Command13", 3000, 240, ButtonSize, ButtonSize}, "M", "m"},
    {{"Command14", 120, 480, ButtonSize, ButtonSize}, "N", "n"},
    {{"Command15", 360, 480, ButtonSize, ButtonSize}, "O", "o"},
    {{"Command16", 600, 480, ButtonSize, ButtonSize}, "P", "p"},
    {{"Command17", 840, 480, ButtonSize, ButtonSize}, "Q", "q"},
    {{"Command18", 1080, 480, ButtonSize, ButtonSize}, "R", "r"},
    {{"Command19", 1320, 480, ButtonSize, ButtonSize}, "S", "s"},
    {{"Command20", 1560, 480, ButtonSize, ButtonSize}, "T", "t"},
    {{"Command21", 1800, 480, ButtonSize, ButtonSize}, "U", "u"},
    {{"Command22", 2040, 480, ButtonSize, ButtonSize}, "V", "v"},
    {{"Command23", 2280, 480, ButtonSize, ButtonSize}, "W", "w"},
    {{"Command24", 2520, 480, ButtonSize, ButtonSize}, "X", "x"},
    {{"Command25", 2760, 480, ButtonSize, ButtonSize}, "Y", "y"},
    {{"Command26", 3000, 480, ButtonSize, ButtonSize}, "Z", "z"},
}};

// A frame draws its caption on its border line, as the window's tables assume: the controls
// placed inside it then sit below the caption instead of over the frame's edge. Not every
// style does that, so the frames keep the classic one.
QStyle *frameStyle()
{
    static QPointer<QStyle> style = [] {
        QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (classic)
            classic->setParent(qApp);
        return classic;
    }();
    return style;
}

template <typename W>
W *place(W *widget, const Place &where)
{
    widget->setObjectName(QLatin1StringView(where.control));
    widget->setGeometry(where.rect());
    return widget;
}

QLineEdit *hiddenField(QWidget *parent, const Place &where, const QString &text = {})
{
    return place(new HiddenField(text, parent), where);
}

} // namespace

Vorlap::Vorlap(Session &session, QWidget *parent) : QMainWindow(parent), m_session(session)
{
    setObjectName(QStringLiteral("Vorlap"));
    setWindowTitle(QStringLiteral("Tobrelo"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tobrelo.xpm")));
    // Closing the window unloads it; no handler of the game runs.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    createPictures(client);

    //: The caption of the frame around the masked word; it must fit on the frame's top edge,
    //: about 190 pixels wide, beside the word.
    Frame2 = place(new QGroupBox(tr("Word"), client), Frame2Place);
    //: The caption of the frame around the 26 letter buttons; it must fit on the frame's top edge.
    Frame1 = place(new QGroupBox(tr("Letters"), client), Frame1Place);
    if (QStyle *style = frameStyle()) {
        Frame1->setStyle(style);
        Frame2->setStyle(style);
    }
    weerg = place(new QLabel(Frame2), WeergPlace);
    QFont weergFont(QStringLiteral("Times New Roman"));
    weergFont.setPointSize(24);
    // The masked word only ever shows dots and the letters a to z, so no fallback faces are
    // needed, and looking for them is the dearest part of building the window.
    weergFont.setStyleStrategy(QFont::NoFontMerging);
    weerg->setFont(weergFont);
    weerg->setTextFormat(Qt::PlainText);
    weerg->setBackgroundRole(QPalette::Button);
    weerg->setForegroundRole(QPalette::ButtonText);
    weerg->setAutoFillBackground(true);

    Raad = hiddenField(client, RaadPlace);
    Raad->setReadOnly(true);
    //: What a screen reader calls the hidden field that holds the secret word.
    Raad->setAccessibleName(tr("Secret word"));
    combo1 = hiddenField(client, Combo1Place);
    Trigger = hiddenField(client, TriggerPlace, QStringLiteral("trigger"));
    MMControl1 = place(new MMControl(client), MMControl1Place);

    createLetterButtons();
    createMenus();
    m_letterButtons->button(1)->setFocus();

    connect(m_letterButtons, &QButtonGroup::idClicked, this, &Vorlap::letterClicked);
    connect(Trigger, &QLineEdit::textChanged, this, &Vorlap::Trigger_Change);
    connect(Image7, &PictureBox::doubleClicked, this, &Vorlap::Image7_DblClick);
    connect(mnuStoppen, &QAction::triggered, this, &Vorlap::mnuStoppen_Click);
    connect(mnuHelpm, &QAction::triggered, this, &Vorlap::mnuHelpm_Click);
    connect(mnuInfo, &QAction::triggered, this, &Vorlap::mnuInfo_Click);

    resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight) + menuBar()->sizeHint().height());
}

Vorlap::~Vorlap() = default;

void Vorlap::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Every game starts with the focus frame on the first letter, for the player who plays by
    // keyboard. The toolkit draws it only on a window whose focus a key has moved, and forgets
    // that when the window is shown.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void Vorlap::createPictures(QWidget *client)
{
    // Created from back to front, so that each one lies over those made before it.
    for (auto it = Pictures.rbegin(); it != Pictures.rend(); ++it) {
        QWidget *widget = nullptr;
        if (it->source) {
            widget = new PictureBox(QString::fromLatin1(it->source), client);
        } else {
            widget = new QWidget(client);
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, QColor(192, 192, 192));
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
            Shape1 = widget;
        }
        place(widget, it->place);
        // The title picture's name is the product's, which has no translation.
        widget->setAccessibleName(tr(it->name));
        widget->setVisible(it->isShownAtLoad);
        if (it->piece)
            m_pieces[int(*it->piece)] = widget;
    }
    Image7 = client->findChild<PictureBox *>(QStringLiteral("Image7"));
    m_figure = client->findChild<PictureBox *>(QStringLiteral("Image5"));
}

void Vorlap::createLetterButtons()
{
    m_letterButtons = new QButtonGroup(this);
    QWidget *previous = Raad;
    for (int i = 0; i < int(LetterButtons.size()); ++i) {
        const LetterButton &row = LetterButtons[i];
        auto *button = place(new QPushButton(QString::fromLatin1(row.caption), Frame1), row.place);
        button->setAutoDefault(false);
        //: What a screen reader calls a letter button; %1 is its letter, A to Z.
        button->setAccessibleName(tr("Letter %1").arg(QLatin1StringView(row.caption)));
        m_letterButtons->addButton(button, i + 1);
        setTabOrder(previous, button);
        previous = button;
    }
}

void Vorlap::createMenus()
{
    //: A menu of the menu bar; & marks its access key, which must differ from the Help menu's.
    mnuBestand = menuBar()->addMenu(tr("&File"));
    mnuBestand->setObjectName(QStringLiteral("mnuBestand"));
    //: The File menu's command that ends the game; & marks its access key.
    mnuStoppen = mnuBestand->addAction(tr("&Quit"));
    mnuStoppen->setObjectName(QStringLiteral("mnuStoppen"));

    //: A menu of the menu bar; & marks its access key, which must differ from the File menu's.
    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    //: The Help menu's command that shows a one-line help; & marks its access key, which must
    //: differ from About's.
    mnuHelpm = mnuHelp->addAction(tr("H&elp"));
    mnuHelpm->setObjectName(QStringLiteral("mnuHelpm"));
    //: The Help menu's command that shows the about window; & marks its access key, which must
    //: differ from Help's.
    mnuInfo = mnuHelp->addAction(tr("&About"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
}

void Vorlap::Form_Load()
{
    Raad->setText(chooseGameWord(m_session));
    startWord(m_session.module1, Raad->text());
    const int length = int(characterCount(Raad->text()));
    for (int i = 1; i <= length; ++i)
        setWeerg(weerg->text() + m_session.module1.Shown(i));
    m_figure->setAccessibleDescription(spokenGallows(m_session.module1.WrongCount));
}

QString Vorlap::secretWord() const
{
    return Raad->text();
}

void Vorlap::setWeerg(const QString &caption)
{
    // The label sizes itself to its text from its fixed left and top: one line of the font.
    weerg->setText(caption);
    // A new name is announced, so only a new one is set.
    if (const QString spoken = spokenWord(caption); spoken != weerg->accessibleName())
        weerg->setAccessibleName(spoken);
    const QFontMetrics metrics = weerg->fontMetrics();
    weerg->resize(metrics.horizontalAdvance(caption), metrics.height());
}

void Vorlap::letterClicked(int number)
{
    Module1 &state = m_session.module1;
    state.raiseClickCount();
    combo1->setText(QString::fromLatin1(LetterButtons[number - 1].letter));
    m_letterButtons->button(number)->setEnabled(false);
    // May end the game and replace this window, so it is the last step (docs/click-flow.md).
    Trigger->setText(QStringLiteral(" %1").arg(state.ClickCount));
}

void Vorlap::Trigger_Change()
{
    const QString letter = combo1->text();
    const Evaluation evaluation = evaluateGuess(m_session.module1, Raad->text(), letter);
    setWeerg(evaluation.weerg);
    if (evaluation.matched)
        announce(spokenGuess(letter, int(characters(evaluation.weerg).count(letter)), 0));
    if (evaluation.won) {
        EndGame(m_session, Outcome::Win);
        return;
    }
    if (evaluation.matched)
        return;

    const GallowsStage &stage = wrongLetter(m_session.module1);
    applyStage(stage);
    m_figure->setAccessibleDescription(spokenGallows(stage.wrongCount));
    announce(spokenGuess(letter, 0, stage.wrongCount));
    if (stage.wrongCount == LosingStage)
        EndGame(m_session, Outcome::Loss);
}

void Vorlap::applyStage(const GallowsStage &stage)
{
    QWidget *control = m_pieces[int(stage.piece)];
    switch (stage.change) {
    case GallowsStage::Show:
        control->show();
        break;
    case GallowsStage::Hide:
        control->hide();
        break;
    case GallowsStage::MoveTop: {
        const auto picture = std::find_if(Pictures.begin(), Pictures.end(), [&](const Picture &p) {
            return p.piece == stage.piece;
        });
        Place moved = picture->place;
        moved.top = stage.top;
        control->setGeometry(moved.rect());
        break;
    }
    }
}

// Tells a screen reader the outcome of a guess without the player moving away: as the
// description of the control that has the focus now, which after a letter button the next
// letter button has. Only the latest outcome is kept.
void Vorlap::announce(const QString &text)
{
    QWidget *target = focusWidget() ? focusWidget() : weerg;
    if (m_announcer && m_announcer != target)
        m_announcer->setAccessibleDescription({});
    m_announcer = target;
    target->setAccessibleDescription(text);
}

void Vorlap::Image7_DblClick()
{
    Raad->setVisible(Raad->isHidden());
}

void Vorlap::mnuStoppen_Click()
{
    //: The title of the question File > Quit asks.
    if (!MessageBoxes::askYesNo(this, tr("Quit"), tr("Do you really want to quit?")))
        return;
    m_session.channels.closeAll();
    Farewell(m_session);
}

void Vorlap::mnuHelpm_Click()
{
    //: The title of the help message.
    MessageBoxes::tell(this, tr("Help"), tr("You have to find the word on the dots by clicking the letters."),
                       QMessageBox::Question);
}

void Vorlap::mnuInfo_Click()
{
    emit aboutRequested();
}
