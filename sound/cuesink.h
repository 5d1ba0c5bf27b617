// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// A cue rendered and ready to be heard: interleaved samples in the machine's byte order,
// 16-bit signed or 32-bit float, one or two channels.
struct RenderedCue
{
    const char *samples = nullptr;
    std::size_t bytes = 0;
    int sampleRate = 44100;
    int channels = 2;
    bool isFloat = false;
    std::string name; // the file's name, for the mixer

    double seconds() const
    {
        const std::size_t frameBytes = std::size_t(channels) * (isFloat ? 4 : 2);
        return frameBytes == 0 || sampleRate <= 0 ? 0.0 : double(bytes / frameBytes) / sampleRate;
    }
};

// The platform's own way to make a cue heard, one per platform (cuesink_pulse.cpp,
// cuesink_windows.cpp; CMake picks one). Only the cue output's worker thread plays, one cue at
// a time; it may block there, never longer than the cue and a bounded margin. Between two
// cues a sink holds nothing open.
class CueSink
{
public:
    enum class Result {
        Played,      // to its end
        Interrupted, // `shouldStop` said so
        NoServer,    // the platform's sound service could not be reached or did not answer
        Failed,      // the service took the cue and then lost it (a stream killed, a device gone)
    };
    struct Outcome
    {
        Result result = Result::Played;
        std::string reason; // for the log, in words
        // Whether the platform's sound service was reached, whatever became of the cue: a
        // server that took a cue and then saw it stopped is there.
        bool hasReachedServer = false;
    };

    virtual ~CueSink() = default;

    // Whether the sink takes float samples; if not, cues come to it as 16-bit.
    virtual bool takesFloat() const = 0;
    // Plays `cue` and returns once it has been heard, has failed or `shouldStop` returns true.
    // `shouldStop` is asked whenever the sink wakes, and at least once after wake(). A cue
    // stopped while it is heard fades out over a few milliseconds, never abruptly; play()
    // then returns within a bounded moment (a quarter of a second at most).
    virtual Outcome play(const RenderedCue &cue, const std::function<bool()> &shouldStop) = 0;
    // From any thread: makes a play() in progress ask `shouldStop` soon.
    virtual void wake() = 0;
};

// The platform's sink. Making it connects to nothing.
std::unique_ptr<CueSink> makeCueSink();
