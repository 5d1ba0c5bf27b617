// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cueoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace {

// A buffer of 200 ms rides out a busy moment of the event loop (a message box being built, a
// loaded machine) without a gap. The server starts a stream once its buffer is full, so the
// first stretch of a cue, written at once, is longer than the buffer: the cue starts as soon as
// it is written (a shorter buffer does not make it start sooner).
constexpr int BufferMs = 200;
constexpr int HeadStartMs = 300;
constexpr int FeedIntervalMs = 20;

struct SampleTypeOf
{
    QAudioFormat::SampleFormat format;
    SampleLayout::Type type;
};

constexpr SampleTypeOf SampleTypes[] = {
    {QAudioFormat::UInt8, SampleLayout::Type::UInt8},
    {QAudioFormat::Int16, SampleLayout::Type::Int16},
    {QAudioFormat::Int32, SampleLayout::Type::Int32},
    {QAudioFormat::Float, SampleLayout::Type::Float},
};

const SampleTypeOf *sampleTypeOf(QAudioFormat::SampleFormat format)
{
    const auto known = std::find_if(std::begin(SampleTypes), std::end(SampleTypes),
                                    [&](const SampleTypeOf &type) { return type.format == format; });
    return known == std::end(SampleTypes) ? nullptr : known;
}

// The format the device mixes in, where it says: handed samples in it, the platform has
// nothing to convert or resample (Qt 6.4's Windows output fails to set up the system's
// resampler under Wine). Samples of another kind are converted to 16 bits.
QAudioFormat outputFormat(const QAudioDevice &device)
{
    QAudioFormat format = device.preferredFormat();
    if (format.sampleRate() < WavFile::MinSampleRate || format.sampleRate() > WavFile::MaxSampleRate)
        format.setSampleRate(44100);
    if (format.channelCount() < 1 || format.channelCount() > WavFile::MaxChannels) {
        format.setChannelConfig(QAudioFormat::ChannelConfigUnknown);
        format.setChannelCount(2);
    }
    if (!sampleTypeOf(format.sampleFormat()))
        format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

CueOutput &CueOutput::instance()
{
    static CueOutput *const output = [] {
        // The stream is closed while the application still stands: Qt 6.4's PulseAudio
        // engine, torn down with the library after main, aborts in the server's main loop
        // when a stream is still open then.
        qAddPostRoutine([] { instance().close(); });
        return new CueOutput;
    }();
    return *output;
}

CueOutput::CueOutput()
{
    m_feedTimer = new QTimer(this);
    m_feedTimer->setInterval(FeedIntervalMs);
    connect(m_feedTimer, &QTimer::timeout, this, &CueOutput::feed);
}

void CueOutput::prepare()
{
    if (m_isClosed)
        return;
    if (!m_sink) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        const QAudioFormat format = outputFormat(device);
        m_sink = new QAudioSink(device, format, this);
        m_layout = {format.sampleRate(), format.channelCount(), sampleTypeOf(format.sampleFormat())->type};
    }
    if (!m_output) {
        // Asked for at every start: Qt 6.4 keeps what the server granted last time as its
        // next request, and a server that grants less than asked (PulseAudio, adjusting the
        // latency) would shrink the buffer to nothing over a few games.
        m_sink->setBufferSize(m_sink->format().bytesForDuration(BufferMs * 1000));
        m_output = m_sink->start();
        m_written = 0;
    }
}

void CueOutput::play(const WavFile &cue, const void *owner)
{
    stopAll();
    prepare();
    if (!m_output || cue.frameCount(m_layout) == 0)
        return;
    m_cue = cue;
    m_owner = owner;
    m_cueWritten = 0;
    feed();
    if (m_cue)
        m_feedTimer->start();
}

void CueOutput::stop(const void *owner)
{
    if (owner == m_owner)
        stopAll();
}

void CueOutput::close()
{
    stopAll();
    m_isClosed = true;
    if (m_sink)
        m_sink->stop();
}

bool CueOutput::isPlaying(const void *owner) const
{
    return m_owner == owner && m_owner
           && (m_cue || (m_sink && m_sink->state() == QAudio::ActiveState));
}

void CueOutput::stopAll()
{
    m_feedTimer->stop();
    m_cue.reset();
    m_owner = nullptr;
    m_nextFrame = 0;
    m_pending.clear();
    // What the output still holds is dropped by closing it; it opens again before the next cue.
    if (m_sink && m_written > 0) {
        m_sink->stop();
        m_written = 0;
    }
}

void CueOutput::feed()
{
    if (!m_output || !m_cue) {
        m_feedTimer->stop();
        m_cue.reset();
        return;
    }
    const int frameBytes = m_layout.bytesPerFrame();
    const qint64 headStart = m_layout.sampleRate * qint64(HeadStartMs) / 1000 * frameBytes;
    qint64 room = m_sink->bytesFree();
    if (m_nextFrame == 0)
        room = std::max(room, headStart);
    room -= room % frameBytes; // the output takes whole frames only
    while (room > 0) {
        if (m_pending.isEmpty()) {
            const qint64 frames = room / frameBytes;
            m_pending.resize(frames * frameBytes);
            const qint64 rendered = m_cue->render(m_layout, m_nextFrame, frames, m_pending.data());
            m_nextFrame += rendered;
            // An output starts only once its buffer has filled: a cue shorter than the head
            // start is followed by silence up to it.
            const qint64 silence = rendered == frames ? 0 : std::max<qint64>(0, headStart - m_cueWritten - rendered * frameBytes);
            m_pending.truncate(rendered * frameBytes + std::min(silence, (frames - rendered) * frameBytes));
            std::fill(m_pending.begin() + rendered * frameBytes, m_pending.end(), '\0');
            if (m_pending.isEmpty())
                break;
        }
        const qint64 written = m_output->write(m_pending.constData(), std::min<qint64>(room, m_pending.size()));
        if (written <= 0)
            break;
        m_written += written;
        m_cueWritten += written;
        m_pending.remove(0, written);
        room -= written;
    }
    if (m_pending.isEmpty() && m_nextFrame >= m_cue->frameCount(m_layout)) {
        // All of it is with the output, which plays it to its end.
        m_feedTimer->stop();
        m_cue.reset();
    }
}
