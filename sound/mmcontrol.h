// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QSoundEffect;

// The game window's invisible multimedia control. It is told a file name and then the
// commands "open" and "play"; "play" starts the sound and returns at once. Nothing is read
// back: a missing or unplayable file simply plays nothing.
class MMControl : public QWidget
{
    Q_OBJECT

public:
    explicit MMControl(QWidget *parent = nullptr);
    ~MMControl() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString Command() const { return m_command; }
    void setCommand(const QString &command);

    // The device opened by the last "open", for tests; null before the first one.
    const QSoundEffect *device() const { return m_device; }

private:
    QString m_fileName;
    QString m_command;
    QSoundEffect *m_device = nullptr;
};

// Plays one sound cue through the control: file name, "open", "play".
void PlayCue(MMControl &control, const QString &fileName);
