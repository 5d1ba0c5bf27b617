// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wavfile.h"

#include <QLoggingCategory>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class CueSink;
class QThread;

// What the sound output skips on purpose, and a sound server it cannot reach.
Q_DECLARE_LOGGING_CATEGORY(lcSound)

// What became of one cue asked for. The worker decides; tests read it.
struct CueTicket
{
    bool isDecided = false;
    std::optional<WavFile> cue; // the sound taken, or none when it was refused or dropped
};

// The program's one sound output. A cue is asked for by the absolute name of its file; the
// asking returns at once. Everything that can wait (reading the file, which may lie on a
// stalled file system; the sound server, which may be stopped, gone or slow) happens on one
// worker thread of its own, made at the first cue, which reads the file (at most
// MaxCueBytes), checks it with WavFile, renders it and plays it through the platform's sink
// (CueSink). One request waits at a time: a newer one replaces it, and stops a cue playing.
// A request that waited longer than MaxCueAge (behind a read that stalled) is dropped, so no
// cue sounds long after its moment. While no cue plays the worker sleeps, and nothing is
// held open.
//
// It is made on first use and never destroyed; close() ends it as the application ends,
// waiting for the worker at most a bounded moment.
class CueOutput
{
public:
    static constexpr qint64 MaxCueBytes = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds MaxCueAge{1000};
    static constexpr std::chrono::milliseconds CloseWait{300};
    // The worker's stack. What runs there (the sound library's main loop, the reading and
    // rendering, whose buffers live on the heap) needs a few tens of kilobytes; the system's
    // default of 8 MiB would be address space taken from the windows for nothing.
    static constexpr uint WorkerStackBytes = 512 * 1024;

    static CueOutput &instance();

    // Plays the cue in the file at `path` for `owner`, in place of whatever plays.
    std::shared_ptr<const CueTicket> play(const QString &path, const void *owner);
    // Stops the cue of `owner`, waiting or playing, if any.
    void stop(const void *owner);
    // Stops whatever plays and ends the worker for good, as the application ends. Never waits
    // longer than CloseWait: a worker held in a read or in the sound system is left to the
    // end of the process.
    void close();

    // Whether a cue of `owner` has been asked for and is neither refused, stopped nor over.
    bool isPlaying(const void *owner) const;

    // For tests: whether no cue waits and none is being read or played.
    bool isIdle() const;

    // For tests: waits up to `limit` until the worker has taken or refused the cue of
    // `ticket`, and returns what it took.
    std::optional<WavFile> waitForDecision(const std::shared_ptr<const CueTicket> &ticket,
                                           std::chrono::milliseconds limit) const;

private:
    struct Request
    {
        QString path;
        const void *owner = nullptr;
        std::chrono::steady_clock::time_point askedAt;
        quint64 serial = 0;
        std::shared_ptr<CueTicket> ticket;
    };

    CueOutput();
    void run();
    void handle(const Request &request);
    void decide(const Request &request, std::optional<WavFile> cue);
    bool shouldStop(quint64 serial) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_asked;          // a request, or the end
    mutable std::condition_variable m_decided; // a ticket decided, or the worker ended
    std::optional<Request> m_waiting;
    const void *m_currentOwner = nullptr;     // the request the worker is handling
    quint64 m_currentSerial = 0;
    quint64 m_stoppedSerial = 0;              // requests up to it are stopped
    quint64 m_nextSerial = 1;
    bool m_isClosing = false;
    bool m_hasEnded = false;
    QThread *m_worker = nullptr;              // never deleted: it may be left running at the end
    std::unique_ptr<CueSink> m_sink;
    bool m_isServerAway = false;              // the worker's own: said once per absence
};
