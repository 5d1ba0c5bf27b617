// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wavfile.h"

#include <QIODevice>
#include <QObject>
#include <QPointer>

#include <optional>

class QAudioSink;
class QTimer;

// The program's one audio output for its cues, opened ahead of the first cue and kept open
// from game to game, so that a cue starts as soon as it is played. Samples go to it in the
// device's own preferred format, a stretch at a time from memory: the first stretch at once,
// the rest from a timer, so nothing ever waits on the sound.
//
// It is made on first use and never destroyed: Qt 6.4 runs the event loop inside the
// destructor of an audio output, which must not happen while a window is being torn down.
// Its stream is closed as the application object goes.
class CueOutput : public QObject
{
public:
    static CueOutput &instance();

    // Opens the output if it is not open; plays nothing.
    void prepare();
    // Plays `cue` from its start for `owner`, in place of whatever plays.
    void play(const WavFile &cue, const void *owner);
    // Stops the cue playing for `owner`, if any, with what the output still holds of it.
    void stop(const void *owner);
    // Stops whatever plays and closes the output for good, as the application ends.
    void close();

    bool isPlaying(const void *owner) const;
    SampleLayout layout() const { return m_layout; }

private:
    CueOutput();
    void stopAll();
    void feed();

    QAudioSink *m_sink = nullptr;
    QPointer<QIODevice> m_output; // the sink's own writing end, deleted by the sink as it stops
    QTimer *m_feedTimer = nullptr;
    SampleLayout m_layout;
    std::optional<WavFile> m_cue;
    const void *m_owner = nullptr;
    bool m_isClosed = false;
    qint64 m_nextFrame = 0;    // the cue's next frame to render, in the output's layout
    QByteArray m_pending;      // rendered, not yet taken by the output
    qint64 m_written = 0;      // bytes taken by the output since it was opened
    qint64 m_cueWritten = 0;   // bytes of the cue playing taken by the output
};
