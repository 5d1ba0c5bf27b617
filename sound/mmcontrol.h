// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cueoutput.h"
#include "wavfile.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

// The game window's invisible multimedia control. It is told a file name and then the
// commands "open" and "play"; "play" starts the sound and returns at once. Nothing is read
// back: a missing or unplayable file simply plays nothing.
//
// "open" stops the control's cue still playing and takes the file's name in the working
// folder as it is then, without touching the file. "play" hands that name to the program's
// sound output (CueOutput), whose worker reads the file there and then, so a cue changed on
// disk is the one heard: only a regular file of at most MaxCueBytes, kept only when WavFile
// takes it. The control's end with its window stops its cue. Nothing here waits on a file or
// on the sound: a click, a replay and the end of the program go on whatever the cue holds.
class MMControl : public QWidget
{
    Q_OBJECT

public:
    // Larger cue files play nothing.
    static constexpr qint64 MaxCueBytes = CueOutput::MaxCueBytes;

    explicit MMControl(QWidget *parent = nullptr);
    ~MMControl() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString Command() const { return m_command; }
    void setCommand(const QString &command);

    // For tests: the sound the last "play" took, once the sound output has read it (this waits
    // for that, a few seconds at most; none when it plays nothing), and whether this control's
    // cue is on its way or playing. The latency benchmark asks neither: it listens to the sink.
    std::optional<WavFile> cue() const;
    bool isPlaying() const;

private:
    void open();
    void play();

    QString m_fileName;
    QString m_command;
    QString m_path; // the file "open" named, absolute; empty when there is none
    std::shared_ptr<const CueTicket> m_ticket;
};

// Plays one sound cue through the control: file name, "open", "play".
void PlayCue(MMControl &control, const QString &fileName);
