// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wavfile.h"

#include <QString>
#include <QWidget>

#include <optional>

// The game window's invisible multimedia control. It is told a file name and then the
// commands "open" and "play"; "play" starts the sound and returns at once. Nothing is read
// back: a missing or unplayable file simply plays nothing.
//
// "open" reads the file by its name in the working folder there and then, so a cue changed on
// disk is the one heard. It reads only a regular file of at most MaxCueBytes, itself, without
// waiting on it, and keeps it only when WavFile takes it. "play" hands it to the program's
// audio output (CueOutput), which the control has opened as soon as its window's event loop
// ran. A new "open" stops the control's cue still playing, and so does the control's end
// with its window. Nothing here waits on a file or on the sound: a click, a replay and the
// end of the program go on whatever the cue holds.
class MMControl : public QWidget
{
    Q_OBJECT

public:
    // Larger cue files play nothing.
    static constexpr qint64 MaxCueBytes = 16 * 1024 * 1024;

    explicit MMControl(QWidget *parent = nullptr);
    ~MMControl() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString Command() const { return m_command; }
    void setCommand(const QString &command);

    // For tests and the latency benchmark: the sound the last "open" found (none when it
    // plays nothing), and whether this control's cue is playing.
    const std::optional<WavFile> &cue() const { return m_cue; }
    bool isPlaying() const;

private:
    void open();
    void play();

    QString m_fileName;
    QString m_command;
    std::optional<WavFile> m_cue;
};

// Plays one sound cue through the control: file name, "open", "play".
void PlayCue(MMControl &control, const QString &fileName);
