// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cueoutput.h"

#include "cuesink.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <new>

// Callers leave a request in m_waiting under m_mutex; run(), on the worker thread, takes it, reads
// and renders its file with the lock released, and plays it through the sink. Requests carry
// rising serials, so stopping one is a comparison of numbers, which the worker makes in
// shouldStop() while it plays. m_asked wakes the worker, and m_decided wakes whoever waits for a
// ticket or for the worker's end. State is changed under the lock before the sink is woken, so
// that the woken sink finds the new state when it asks. close() is final: a later play() returns a
// ticket already decided, with no cue.
Q_LOGGING_CATEGORY(lcSound, "tobrelo.sound", QtWarningMsg)

namespace {

// Whole milliseconds, the fraction cut off, on a clock that setting the system time does not move.
qint64 msSince(std::chrono::steady_clock::time_point then)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - then).count();
}

} // namespace

CueOutput &CueOutput::instance()
{
    // The lambda runs once, even if two threads come here first together. The object is left on
    // the heap, so a worker that outlasts close() still finds its mutex and sink.
    static CueOutput *const output = [] {
        // The worker is told to end while the application still stands.
        qAddPostRoutine([] { instance().close(); });
        return new CueOutput;
    }();
    return *output;
}

CueOutput::CueOutput() : m_sink(makeCueSink())
{
}

std::shared_ptr<const CueTicket> CueOutput::play(const QString &path, const void *owner)
{
    auto ticket = std::make_shared<CueTicket>();
    {
        std::lock_guard lock(m_mutex);
        if (m_isClosing) {
            ticket->isDecided = true;
            return ticket;
        }
        if (m_waiting) {
            qCDebug(lcSound) << "cue skipped: replaced by a newer one before it was read:" << m_waiting->path;
            m_waiting->ticket->isDecided = true;
        }
        if (!m_worker) {
            try {
                // run() begins by locking m_mutex, which is held here, so the new thread first
                // looks at m_waiting after the request below has been stored.
                m_worker = QThread::create(&CueOutput::run, this);
            } catch (const std::bad_alloc &) {
            }
            if (m_worker) {
                m_worker->setObjectName(QStringLiteral("cue output"));
                m_worker->setStackSize(WorkerStackBytes);
                m_worker->start();
            }
            // A thread that could not be made is neither running nor finished.
            if (!m_worker || (!m_worker->isRunning() && !m_worker->isFinished())) {
                qCDebug(lcSound) << "cue skipped: no thread to play it";
                delete m_worker;
                // Back to null, so the next play() tries to make a thread again.
                m_worker = nullptr;
                ticket->isDecided = true;
                m_decided.notify_all();
                return ticket;
            }
        }
        // Serials start at 1, so the initial 0 of m_stoppedSerial stops no request.
        m_waiting = Request{path, owner, std::chrono::steady_clock::now(), m_nextSerial++, ticket};
        m_decided.notify_all();
        m_asked.notify_one();
    }
    // A cue playing is stopped for the new one.
    m_sink->wake();
    return ticket;
}

void CueOutput::stop(const void *owner)
{
    {
        std::lock_guard lock(m_mutex);
        // An owner can have one cue waiting and another playing; both are dealt with in this call.
        if (m_waiting && m_waiting->owner == owner) {
            m_waiting->ticket->isDecided = true;
            m_waiting.reset();
            m_decided.notify_all();
        }
        if (m_currentOwner != owner || m_currentSerial <= m_stoppedSerial)
            return;
        // With serial 7 playing, this becomes 7: shouldStop(7) turns true, while a request with
        // serial 8 is left alone.
        m_stoppedSerial = m_currentSerial;
    }
    m_sink->wake();
}

void CueOutput::close()
{
    std::unique_lock lock(m_mutex);
    if (m_isClosing)
        return;
    m_isClosing = true;
    if (m_waiting) {
        m_waiting->ticket->isDecided = true;
        m_waiting.reset();
    }
    m_asked.notify_one();
    m_decided.notify_all();
    if (!m_worker)
        return;
    lock.unlock();
    m_sink->wake();
    lock.lock();
    // The condition is tested before sleeping, so an end that came while the lock was released is
    // not missed.
    const bool hasEnded = m_decided.wait_for(lock, CloseWait, [this] { return m_hasEnded; });
    lock.unlock();
    if (hasEnded) {
        // m_hasEnded is set while run() is still returning; wait() lets the thread finish before
        // its QThread is deleted. No lock is needed for m_worker here, since play() turns back at
        // m_isClosing before it touches it.
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    } else {
        // Held in a read or in the sound system: the end of the process ends it. Its QThread
        // stays, since deleting one that still runs ends the program.
        qCDebug(lcSound) << "the sound worker is still busy at the end; left to the end of the program";
    }
}

bool CueOutput::isPlaying(const void *owner) const
{
    std::lock_guard lock(m_mutex);
    // A null owner is refused first, because a null m_currentOwner means that nothing is being
    // handled.
    return owner
           && ((m_waiting && m_waiting->owner == owner)
               || (m_currentOwner == owner && m_currentSerial > m_stoppedSerial));
}

bool CueOutput::isIdle() const
{
    std::lock_guard lock(m_mutex);
    return !m_waiting && !m_currentOwner;
}

std::optional<WavFile> CueOutput::waitForDecision(const std::shared_ptr<const CueTicket> &ticket,
                                                  std::chrono::milliseconds limit) const
{
    if (!ticket)
        return std::nullopt;
    std::unique_lock lock(m_mutex);
    m_decided.wait_for(lock, limit, [&] { return ticket->isDecided || m_hasEnded; });
    // Copied under the lock that decide() writes under. When the time runs out first, the ticket
    // still holds no cue and the result is empty.
    return ticket->cue;
}

void CueOutput::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Asleep until asked: an idle game costs no wake-ups here.
        m_asked.wait(lock, [this] { return m_isClosing || m_waiting; });
        if (m_isClosing)
            break;
        const Request request = std::move(*m_waiting);
        m_waiting.reset();
        // Set in the same locked stretch that empties m_waiting, so isPlaying() sees no gap
        // between waiting and being handled.
        m_currentOwner = request.owner;
        m_currentSerial = request.serial;
        lock.unlock();
        // The lock must be free here: decide() and shouldStop() take it themselves, and it is not
        // recursive.
        handle(request);
        lock.lock();
        // This settles the tickets of requests that handle() gave up early; for a cue that reached
        // the sink, decide() has already done it.
        request.ticket->isDecided = true;
        m_currentOwner = nullptr;
        m_decided.notify_all();
    }
    m_hasEnded = true;
    m_decided.notify_all();
}

bool CueOutput::shouldStop(quint64 serial) const
{
    std::lock_guard lock(m_mutex);
    return m_isClosing || m_waiting || m_stoppedSerial >= serial;
}

void CueOutput::decide(const Request &request, std::optional<WavFile> cue)
{
    std::lock_guard lock(m_mutex);
    request.ticket->cue = std::move(cue);
    request.ticket->isDecided = true;
    m_decided.notify_all();
}

void CueOutput::handle(const Request &request)
{
    const QString name = QFileInfo(request.path).fileName();
    if (const qint64 waited = msSince(request.askedAt); waited > MaxCueAge.count()) {
        qCDebug(lcSound) << "cue skipped: it waited" << waited << "ms behind another:" << name;
        return;
    }
    std::optional<WavFile> cue;
    QByteArray samples;
    SampleLayout layout;
    try {
        const std::optional<QByteArray> bytes = readRegularFile(request.path, MaxCueBytes);
        if (!bytes) {
            qCDebug(lcSound) << "cue skipped: no regular file of at most" << MaxCueBytes << "bytes:" << request.path;
            return;
        }
        cue = WavFile::parse(*bytes);
        if (!cue) {
            qCDebug(lcSound) << "cue skipped: not a sound it plays:" << name;
            return;
        }
        layout = cue->playbackLayout(m_sink->takesFloat());
        const qint64 frames = cue->frameCount(layout);
        // The size follows the layout to be played, not the file's own: 44100 frames of 4 bytes
        // make 176400 bytes.
        samples.resize(frames * layout.bytesPerFrame());
        cue->render(layout, 0, frames, samples.data());
    } catch (const std::bad_alloc &) {
        qCDebug(lcSound) << "cue skipped: no memory to read or render it:" << name;
        return;
    }
    // The age still counts from the asking: 600 ms of waiting and 500 ms of reading make 1100 ms,
    // over the limit of 1000.
    if (const qint64 waited = msSince(request.askedAt); waited > MaxCueAge.count()) {
        qCDebug(lcSound) << "cue skipped: reading it took" << waited << "ms:" << name;
        return;
    }
    if (shouldStop(request.serial)) {
        qCDebug(lcSound) << "cue skipped: stopped or replaced while it was read:" << name;
        return;
    }
    // Decided before playing, so a waiter need not sit through the cue. The cue is moved away
    // here; what follows uses only the samples, layout and name.
    decide(request, std::move(cue));

    RenderedCue rendered;
    // Points into the local array, which must stay unchanged until the sink's play() returns.
    rendered.samples = samples.constData();
    rendered.bytes = std::size_t(samples.size());
    rendered.sampleRate = layout.sampleRate;
    rendered.channels = layout.channels;
    rendered.isFloat = layout.type == SampleLayout::Type::Float;
    rendered.name = name.toStdString();
    const CueSink::Outcome outcome = m_sink->play(rendered, [&] { return shouldStop(request.serial); });
    const QString reason = QString::fromStdString(outcome.reason);
    // A server that took the cue is there, whatever became of the cue (a cue stopped by the
    // next game counts too): its next absence is said again.
    if (outcome.hasReachedServer && m_isServerAway) {
        qCDebug(lcSound) << "the sound server is back";
        m_isServerAway = false;
    }
    // m_isServerAway is read and written only on the worker, so it needs no lock.
    switch (outcome.result) {
    case CueSink::Result::Played:
        break;
    case CueSink::Result::Interrupted:
        qCDebug(lcSound) << "cue stopped:" << name;
        break;
    case CueSink::Result::NoServer:
        // Said once for as long as it stays away; every cue meanwhile tries afresh.
        if (!m_isServerAway)
            //: %1 is the sound system's own reason, such as "Connection refused".
            qCWarning(lcSound).noquote() << QCoreApplication::translate(
                "CueOutput", "No sound server to play the cues to (%1); they stay silent until there is one.")
                                                .arg(reason);
        else
            qCDebug(lcSound) << "cue skipped: still no sound server:" << reason;
        m_isServerAway = true;
        break;
    case CueSink::Result::Failed:
        qCDebug(lcSound) << "cue cut off:" << reason << name;
        break;
    }
}
