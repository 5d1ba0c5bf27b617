// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gallows.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class MMControl;
class PictureBox;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
struct Session;

// The game window. Every load creates it in the same state: an empty masked word, all 26
// letter buttons enabled, no gallows piece, the figure under its cover. Its game start,
// Form_Load, runs before it is first shown.
//
// A letter click may end the game and replace this window while the click's handlers are
// still running: docs/click-flow.md follows one click through, and gives the rule every
// handler here keeps.
class Vorlap : public QMainWindow
{
    Q_OBJECT

public:
    explicit Vorlap(Session &session, QWidget *parent = nullptr);
    ~Vorlap() override;

    void Form_Load();
    MMControl &soundControl() const { return *MMControl1; }
    QString secretWord() const;

signals:
    void aboutRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createPictures(QWidget *client);
    void createLetterButtons();
    void createMenus();
    void letterClicked(int number); // Command1_Click to Command26_Click
    void Trigger_Change();
    void Image7_DblClick();
    void mnuStoppen_Click();
    void mnuHelpm_Click();
    void mnuInfo_Click();
    void setWeerg(const QString &caption);
    void applyStage(const GallowsStage &stage);
    void announce(const QString &text);

    Session &m_session;
    QButtonGroup *m_letterButtons = nullptr;

    QGroupBox *Frame1 = nullptr; // "Letters": the letter buttons
    QGroupBox *Frame2 = nullptr; // "Word"
    QLabel *weerg = nullptr;     // the masked word
    QLineEdit *Raad = nullptr;   // the secret word, hidden and read-only
    QLineEdit *combo1 = nullptr; // the letter of the latest guess, hidden
    QLineEdit *Trigger = nullptr; // hidden; every change evaluates the latest guess
    MMControl *MMControl1 = nullptr;
    PictureBox *Image7 = nullptr; // the title picture
    PictureBox *m_figure = nullptr; // Image5, which tells a screen reader the gallows' stage
    QWidget *Shape1 = nullptr;    // the grey cover over the figure
    std::array<QWidget *, PieceCount> m_pieces{}; // the gallows pieces the stages change
    QPointer<QWidget> m_announcer; // the control that tells the latest guess's outcome

    QMenu *mnuBestand = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuStoppen = nullptr;
    QAction *mnuHelpm = nullptr;
    QAction *mnuInfo = nullptr;
};
