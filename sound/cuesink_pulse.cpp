// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Cues through PulseAudio (or PipeWire's PulseAudio service), with libpulse's asynchronous API
// driven by the cue output's worker thread itself. Each cue gets a fresh main loop, a fresh
// connection and one playback stream to the default device, all freed once the cue has been
// heard: between cues the game holds no stream and no connection, so the server can suspend
// the device, and a cue always goes to the output the player has chosen last. Every step has
// a deadline kept by the main loop's own timer, so a stopped server, a killed stream or a
// device gone ends the cue instead of holding the worker. A cue stopped while it is heard
// fades out instead of breaking off mid-wave.
#include "cuesink.h"
#include "maker.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Connecting and the stream becoming ready take a few milliseconds on a well server.
constexpr pa_usec_t ReadyLimit = 1500 * PA_USEC_PER_MSEC;
// From the stream being ready to the device taking its first samples: a suspended device
// wakes first, which can take one or two seconds (a sound card powered down, a Bluetooth
// headset). The cue's own deadline counts from then.
constexpr pa_usec_t StartLimit = 3000 * PA_USEC_PER_MSEC;
// After the cue's own length, counted from its start, the time the server has to say it has
// been played.
constexpr pa_usec_t EndMargin = 1500 * PA_USEC_PER_MSEC;
// A cue stopped while it is heard fades to silence over this long: short enough to count as
// stopped at once, long enough that no click is heard where it breaks off.
constexpr pa_usec_t FadeLength = 10 * PA_USEC_PER_MSEC;
// The fade starts this far past what the server has already handed to the device, so that it
// lands in samples the device has not taken yet while the request travels to the server.
constexpr pa_usec_t FadeLead = 20 * PA_USEC_PER_MSEC;
// The whole fade, from the stop to the stream closed, never takes longer: a stopped server
// gets no more time than that, and the exit (which waits 300 ms for the worker) still finds
// the worker done.
constexpr pa_usec_t FadeOutLimit = 250 * PA_USEC_PER_MSEC;
// The stream's buffer: its first fill starts the sound, and it rides out a busy machine.
constexpr pa_usec_t BufferLength = 200 * PA_USEC_PER_MSEC;

// The names a mixer shows for the game: those of its desktop entry.
constexpr const char *ApplicationName = ProductName;
constexpr const char *ApplicationId = AppId;

class PulseCueSink final : public CueSink
{
public:
    PulseCueSink()
    {
#ifdef __GLIBC__
        // glibc gives each thread that allocates an arena of its own, and each arena reserves
        // 64 MiB of address space: the cue worker's was half of what the first cue took, and
        // under an address-space limit it was what the next message box could not get. A
        // hangman game gains nothing from more than one. The setting is process-wide and holds
        // for threads that have not allocated yet: the sink is made before the worker, so here
        // it comes in time for the worker, and every program built on the sound output (the
        // game, its test drivers, the benchmark) gets it alike.
        mallopt(M_ARENA_MAX, 1);
#endif
    }
    bool takesFloat() const override { return true; }
    Outcome play(const RenderedCue &cue, const std::function<bool()> &shouldStop) override;
    void wake() override
    {
        std::lock_guard lock(m_mutex);
        if (m_loop)
            pa_mainloop_wakeup(m_loop);
    }

private:
    std::mutex m_mutex;
    pa_mainloop *m_loop = nullptr; // while a cue plays
};

// One cue on its way: what the main loop's callbacks and the loop around them share.
struct Playback
{
    const RenderedCue *cue = nullptr;
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_operation *drain = nullptr;
    pa_operation *timing = nullptr;
    pa_time_event *deadline = nullptr;
    std::size_t written = 0;
    bool isTimedOut = false;
    bool isDrained = false;
    bool hasDrainFailed = false;
    bool hasStarted = false;        // the device has taken the first samples
    bool isFading = false;          // stopped while heard: the fade is on its way
    bool hasTiming = false;         // the server said where the stream is
    bool isTailWritten = false;
    bool hasReachedServer = false;
    pa_usec_t fadeOutBy = 0;        // the fade's hard end, on pa_rtclock_now()'s clock

    ~Playback()
    {
        for (pa_operation *operation : {drain, timing})
            if (operation) {
                pa_operation_cancel(operation);
                pa_operation_unref(operation);
            }
        if (deadline)
            pa_mainloop_get_api(loop)->time_free(deadline);
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
    }

    void setDeadline(pa_usec_t fromNow)
    {
        isTimedOut = false;
        if (deadline)
            pa_context_rttime_restart(context, deadline, pa_rtclock_now() + fromNow);
        else
            deadline = pa_context_rttime_new(context, pa_rtclock_now() + fromNow, &Playback::timedOut, this);
    }

    static void timedOut(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
    {
        static_cast<Playback *>(self)->isTimedOut = true;
    }

    static void started(pa_stream *, void *self)
    {
        static_cast<Playback *>(self)->hasStarted = true;
    }

    static void timingUpdated(pa_stream *, int success, void *self)
    {
        auto *playback = static_cast<Playback *>(self);
        playback->hasTiming = success != 0;
        pa_operation_unref(playback->timing);
        playback->timing = nullptr;
    }

    static void drained(pa_stream *, int success, void *self)
    {
        auto *playback = static_cast<Playback *>(self);
        playback->isDrained = success != 0;
        playback->hasDrainFailed = success == 0;
    }

    std::string contextError() const { return pa_strerror(pa_context_errno(context)); }

    bool openStream()
    {
        pa_sample_spec sampleFormat;
        sampleFormat.format = cue->isFloat ? PA_SAMPLE_FLOAT32NE : PA_SAMPLE_S16NE;
        sampleFormat.rate = uint32_t(cue->sampleRate);
        sampleFormat.channels = uint8_t(cue->channels);
        pa_channel_map map;
        if (!pa_sample_spec_valid(&sampleFormat) || !pa_channel_map_init_auto(&map, sampleFormat.channels, PA_CHANNEL_MAP_DEFAULT))
            return false;
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, cue->name.c_str());
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        stream = pa_stream_new_with_proplist(context, cue->name.c_str(), &sampleFormat, &map, properties);
        pa_proplist_free(properties);
        if (!stream)
            return false;
        pa_stream_set_started_callback(stream, &Playback::started, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(pa_usec_to_bytes(BufferLength, &sampleFormat));
        buffer.prebuf = uint32_t(-1); // the whole buffer: its first fill starts the sound
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        // The default device, as the server has it now: the player's latest choice.
        return pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) == 0;
    }

    // Hands the stream what it asks for; once all is written, asks it to play out.
    void feed()
    {
        std::size_t room = pa_stream_writable_size(stream);
        if (room == std::size_t(-1))
            return;
        while (room > 0 && written < cue->bytes) {
            const std::size_t chunk = std::min(room, cue->bytes - written);
            if (pa_stream_write(stream, cue->samples + written, chunk, nullptr, 0, PA_SEEK_RELATIVE) != 0)
                return;
            written += chunk;
            room -= chunk;
        }
        // Draining also starts a stream whose buffer a short cue never filled.
        if (written == cue->bytes && !drain)
            drain = pa_stream_drain(stream, &Playback::drained, this);
    }

    std::size_t frameBytes() const { return std::size_t(cue->channels) * (cue->isFloat ? 4 : 2); }

    // Stopped: a cue not heard yet simply ends (false). One being heard fades out: the server
    // is asked where the stream is, and the fade goes in once it has answered.
    bool beginFadeOut()
    {
        if (!stream || pa_stream_get_state(stream) != PA_STREAM_READY || !hasStarted || written == 0)
            return false;
        timing = pa_stream_update_timing_info(stream, &Playback::timingUpdated, this);
        if (!timing)
            return false;
        isFading = true;
        fadeOutBy = pa_rtclock_now() + FadeOutLimit;
        setDeadline(FadeOutLimit);
        return true;
    }

    // Rewrites the stream from just past what the server has handed to the device: the cue
    // going on for FadeLead, fading to nothing over FadeLength, then silence up to the end
    // of what was written. What the device already holds plays as it was and runs into the
    // fade, so the cue ends without a step whatever was in the buffers. Returns how long
    // until the fade has been heard, or false when nothing is playing to fade.
    bool writeFadedTail(pa_usec_t &untilHeard)
    {
        const pa_timing_info *info = pa_stream_get_timing_info(stream);
        pa_usec_t heard = 0;
        if (!info || !info->playing || info->read_index_corrupt || pa_stream_get_time(stream, &heard) < 0)
            return false;
        const pa_sample_spec *format = pa_stream_get_sample_spec(stream);
        const std::size_t frame = frameBytes();
        const std::size_t end = cue->bytes - cue->bytes % frame;
        auto frameAt = [&](std::int64_t bytes) {
            const std::size_t at = bytes < 0 ? 0 : std::size_t(bytes);
            return std::min(at - at % frame, end);
        };
        const std::size_t fadeFrom = frameAt(info->read_index + std::int64_t(pa_usec_to_bytes(FadeLead, format)));
        const std::size_t fadeFrames = std::max<std::size_t>(1, pa_usec_to_bytes(FadeLength, format) / frame);
        const std::size_t fadeTo = std::min(end, fadeFrom + fadeFrames * frame);
        const std::size_t from = std::min(fadeFrom, written);
        const std::size_t to = std::max(fadeTo, written);
        if (from < to) {
            // All bits zero is silence in both sample formats.
            std::vector<char> tail(to - from, 0);
            std::memcpy(tail.data(), cue->samples + from, fadeTo - from);
            const std::size_t channels = std::size_t(cue->channels);
            for (std::size_t at = fadeFrom; at < fadeTo; at += frame) {
                const double gain = 1.0 - double((at - fadeFrom) / frame + 1) / double(fadeFrames);
                char *sample = tail.data() + (at - from);
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    if (cue->isFloat) {
                        float value;
                        std::memcpy(&value, sample + 4 * channel, 4);
                        value = float(value * gain);
                        std::memcpy(sample + 4 * channel, &value, 4);
                    } else {
                        std::int16_t value;
                        std::memcpy(&value, sample + 2 * channel, 2);
                        value = std::int16_t(value * gain);
                        std::memcpy(sample + 2 * channel, &value, 2);
                    }
                }
            }
            if (pa_stream_write(stream, tail.data(), tail.size(), nullptr, std::int64_t(from), PA_SEEK_ABSOLUTE) != 0)
                return false;
            written = to;
        }
        const pa_usec_t faded = pa_bytes_to_usec(fadeTo, format);
        untilHeard = faded > heard ? faded - heard : 0;
        return true;
    }
};

CueSink::Outcome PulseCueSink::play(const RenderedCue &cue, const std::function<bool()> &shouldStop)
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return {Result::Failed, "no main loop could be made"};
    {
        std::lock_guard lock(m_mutex);
        m_loop = loop;
    }
    Outcome outcome;
    {
        Playback playback;
        playback.cue = &cue;
        playback.loop = loop;
        outcome = [&]() -> Outcome {
            pa_proplist *properties = pa_proplist_new();
            pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, ApplicationName);
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, ApplicationId);
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, ApplicationId);
            pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
            // A cue is a few hundred kilobytes at most, sent once: the socket carries it well.
            // With shared memory, a connection closed while a cue was cut off left its memory
            // pool's descriptor open in libpulse, a few more over a long evening of games.
            pa_proplist_sets(properties, "context.force.disable.shm", "yes");
            playback.context = pa_context_new_with_proplist(pa_mainloop_get_api(loop), ApplicationName, properties);
            pa_proplist_free(properties);
            if (!playback.context)
                return {Result::Failed, "no connection could be made"};
            // Never starts a server of its own: a player without one hears nothing, at no cost.
            if (pa_context_connect(playback.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
                return {Result::NoServer, playback.contextError()};
            playback.setDeadline(ReadyLimit);
            bool isStreamReady = false;
            bool isStartCounted = false;
            for (;;) {
                if (!playback.isFading && shouldStop() && !playback.beginFadeOut())
                    return {Result::Interrupted, {}};
                const pa_context_state_t state = pa_context_get_state(playback.context);
                playback.hasReachedServer = playback.hasReachedServer || state == PA_CONTEXT_READY;
                if (!PA_CONTEXT_IS_GOOD(state))
                    return {playback.stream ? Result::Failed : Result::NoServer, playback.contextError()};
                if (state == PA_CONTEXT_READY && !playback.stream && !playback.openStream())
                    return {Result::Failed, "the stream could not be made: " + playback.contextError()};
                if (playback.stream) {
                    const pa_stream_state_t streamState = pa_stream_get_state(playback.stream);
                    if (!PA_STREAM_IS_GOOD(streamState))
                        return {playback.isFading ? Result::Interrupted : Result::Failed,
                                "the stream was lost: " + playback.contextError()};
                    if (streamState == PA_STREAM_READY && !playback.isFading) {
                        // The cue's time counts from the device taking it, not from the
                        // stream being ready: a device that wakes late still plays it whole.
                        if (!isStreamReady) {
                            isStreamReady = true;
                            playback.setDeadline(StartLimit);
                        }
                        if (playback.hasStarted && !isStartCounted) {
                            isStartCounted = true;
                            playback.setDeadline(pa_usec_t(cue.seconds() * PA_USEC_PER_SEC) + EndMargin);
                        }
                        playback.feed();
                    }
                }
                if (playback.isFading) {
                    if (playback.hasTiming && !playback.isTailWritten) {
                        playback.isTailWritten = true;
                        pa_usec_t untilHeard = 0;
                        bool isWritten = false;
                        try {
                            isWritten = playback.writeFadedTail(untilHeard);
                        } catch (const std::bad_alloc &) {
                        }
                        if (!isWritten)
                            return {Result::Interrupted, {}};
                        // A little more, for the server's own steps; never past the hard end.
                        const pa_usec_t now = pa_rtclock_now();
                        const pa_usec_t left = playback.fadeOutBy > now ? playback.fadeOutBy - now : 0;
                        playback.setDeadline(std::min(untilHeard + 10 * PA_USEC_PER_MSEC, left));
                    }
                    if (playback.isTimedOut || playback.isDrained || playback.hasDrainFailed
                        || (!playback.timing && !playback.hasTiming))
                        return {Result::Interrupted, {}};
                } else {
                    if (playback.isDrained)
                        return {Result::Played, {}};
                    if (playback.hasDrainFailed)
                        return {Result::Failed, "the stream did not play out: " + playback.contextError()};
                    if (playback.isTimedOut)
                        return {isStreamReady ? Result::Failed : Result::NoServer,
                                isStartCounted ? "the server did not play the cue out in time"
                                : isStreamReady ? "the device did not start playing in time"
                                                : "the server did not answer in time"};
                }
                if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
                    return {Result::Failed, "the main loop failed"};
            }
        }();
        outcome.hasReachedServer = playback.hasReachedServer;
    }
    {
        std::lock_guard lock(m_mutex);
        m_loop = nullptr;
    }
    pa_mainloop_free(loop);
    return outcome;
}

} // namespace

std::unique_ptr<CueSink> makeCueSink()
{
    return std::make_unique<PulseCueSink>();
}
