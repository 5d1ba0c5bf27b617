// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Cues through PulseAudio (or PipeWire's PulseAudio service), with libpulse's asynchronous API
// driven by the cue output's worker thread itself. Each cue gets a fresh main loop, a fresh
// connection and one playback stream to the default device, all freed once the cue has been
// heard: between cues the game holds no stream and no connection, so the server can suspend
// the device, and a cue always goes to the output the player has chosen last. Every step has
// a deadline kept by the main loop's own timer, so a stopped server, a killed stream or a
// device gone ends the cue instead of holding the worker.
#include "cuesink.h"
#include "maker.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace {

// Connecting and the stream becoming ready take a few milliseconds on a well server.
constexpr pa_usec_t ReadyLimit = 1500 * PA_USEC_PER_MSEC;
// After the cue's own length, the time the server has to say it has been played.
constexpr pa_usec_t EndMargin = 1500 * PA_USEC_PER_MSEC;
// The stream's buffer: its first fill starts the sound, and it rides out a busy machine.
constexpr pa_usec_t BufferLength = 200 * PA_USEC_PER_MSEC;

// The names a mixer shows for the game: those of its desktop entry.
constexpr const char *ApplicationName = ProductName;
constexpr const char *ApplicationId = AppId;

class PulseCueSink final : public CueSink
{
public:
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
    pa_time_event *deadline = nullptr;
    std::size_t written = 0;
    bool isTimedOut = false;
    bool isDrained = false;
    bool hasDrainFailed = false;

    ~Playback()
    {
        if (drain) {
            pa_operation_cancel(drain);
            pa_operation_unref(drain);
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
            for (;;) {
                if (shouldStop())
                    return {Result::Interrupted, {}};
                const pa_context_state_t state = pa_context_get_state(playback.context);
                if (!PA_CONTEXT_IS_GOOD(state))
                    return {playback.stream ? Result::Failed : Result::NoServer, playback.contextError()};
                if (state == PA_CONTEXT_READY && !playback.stream && !playback.openStream())
                    return {Result::Failed, "the stream could not be made: " + playback.contextError()};
                if (playback.stream) {
                    const pa_stream_state_t streamState = pa_stream_get_state(playback.stream);
                    if (!PA_STREAM_IS_GOOD(streamState))
                        return {Result::Failed, "the stream was lost: " + playback.contextError()};
                    if (streamState == PA_STREAM_READY) {
                        if (!isStreamReady) {
                            isStreamReady = true;
                            playback.setDeadline(pa_usec_t(cue.seconds() * PA_USEC_PER_SEC) + EndMargin);
                        }
                        playback.feed();
                    }
                }
                if (playback.isDrained)
                    return {Result::Played, {}};
                if (playback.hasDrainFailed)
                    return {Result::Failed, "the stream did not play out: " + playback.contextError()};
                if (playback.isTimedOut)
                    return {isStreamReady ? Result::Failed : Result::NoServer,
                            isStreamReady ? "the server did not play the cue out in time"
                                          : "the server did not answer in time"};
                if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
                    return {Result::Failed, "the main loop failed"};
            }
        }();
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
