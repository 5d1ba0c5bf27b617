// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Cues on Windows through the system's wave output (waveOut, in winmm): 16-bit PCM at the
// cue's rate, which every Windows (and Wine, which passes it on to its sound driver) plays as
// it is. The cue is handed over in blocks of BlockLength, at most QueuedBlocks ahead of what
// has been played, so a cue stopped early can end with a fade that follows on from the last
// block handed over: what the system already holds plays out and runs into the fade, and the
// cue ends without a click wherever it was stopped. (PlaySound, used before, takes the whole
// cue at once and can only be cut off.)
#include "cuesink.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace {

using std::chrono::milliseconds;

// One block handed over at a time, and how many may wait in the system: what plays on after
// a stop (at most QueuedBlocks * BlockLength), and what a busy machine may delay the worker
// by before the sound breaks up. Three keep a stopped cue's fade and the silence after it
// well within FadeOutLimit even when the machine holds the program up for a moment.
constexpr milliseconds BlockLength{40};
constexpr std::size_t QueuedBlocks = 3;
// A cue stopped early fades to silence over this long, after what is already queued.
constexpr milliseconds FadeLength{10};
// From the cue handed over to its end: its length, and the time a device may take to start
// (a Bluetooth headset; under Wine the first second of a cue can pass before it is heard) and
// to say it is done. Past that the device counts as hung and the cue is cut off.
constexpr milliseconds EndMargin{3000};
// After a stop, what queued and the fade are given at most before the device is reset.
constexpr milliseconds FadeOutLimit{250};
// Silence handed over after the cue's end or its fade. A device may say it is done with a
// block while the block is still sounding (Wine passes it on to its sound server and closes
// that stream without draining it), so closing the device may cut what was last handed over:
// this way it cuts silence, and the end of the cue and the fade are heard whole.
constexpr milliseconds TrailingSilence{40};

// A stretch of samples handed to the device, with the header the device marks when done.
struct Block
{
    WAVEHDR header{};
    std::vector<char> faded; // the fade's own samples; a block of the cue points into it
};

class WindowsCueSink final : public CueSink
{
public:
    WindowsCueSink() : m_wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~WindowsCueSink() override
    {
        if (m_wake)
            CloseHandle(m_wake);
    }

    bool takesFloat() const override { return false; }

    Outcome play(const RenderedCue &cue, const std::function<bool()> &shouldStop) override
    {
        if (cue.isFloat)
            return {Result::Failed, "the cue came as float samples"};
        if (!m_wake)
            return {Result::Failed, "no event to wait on"};
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = WORD(cue.channels);
        format.nSamplesPerSec = DWORD(cue.sampleRate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = WORD(cue.channels * 2);
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        HWAVEOUT device = nullptr;
        // The device signals m_wake whenever it is done with a block; wake() signals it too.
        const MMRESULT opened = waveOutOpen(&device, WAVE_MAPPER, &format, DWORD_PTR(m_wake), 0, CALLBACK_EVENT);
        if (opened != MMSYSERR_NOERROR)
            return {Result::NoServer, "the sound device could not be opened (error " + std::to_string(opened) + ")"};

        const std::size_t frame = format.nBlockAlign;
        const std::size_t end = cue.bytes - cue.bytes % frame;
        const std::size_t blockBytes = std::max<std::size_t>(frame, std::size_t(format.nAvgBytesPerSec) * BlockLength.count() / 1000 / frame * frame);
        std::deque<Block> queued;
        std::size_t handed = 0; // the bytes of the cue handed to the device
        bool isStopped = false;
        bool isFaded = false;
        bool isSilenced = false;
        bool isBroken = false;

        auto hand = [&](const char *samples, std::size_t bytes, std::vector<char> faded) {
            queued.emplace_back();
            Block &block = queued.back();
            block.faded = std::move(faded);
            block.header.lpData = const_cast<char *>(block.faded.empty() ? samples : block.faded.data());
            block.header.dwBufferLength = DWORD(bytes);
            if (waveOutPrepareHeader(device, &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
                queued.pop_back();
                return false;
            }
            if (waveOutWrite(device, &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
                waveOutUnprepareHeader(device, &block.header, sizeof block.header);
                queued.pop_back();
                return false;
            }
            return true;
        };
        // The samples that follow the last block handed over, fading to nothing.
        auto fadedTail = [&] {
            const std::size_t fadeFrames = std::max<std::size_t>(1, std::size_t(cue.sampleRate) * FadeLength.count() / 1000);
            const std::size_t bytes = std::min(end - handed, fadeFrames * frame);
            std::vector<char> tail(cue.samples + handed, cue.samples + handed + bytes);
            for (std::size_t at = 0; at < bytes; at += 2) {
                std::int16_t value;
                std::memcpy(&value, tail.data() + at, 2);
                const double gain = 1.0 - double(at / frame + 1) / double(fadeFrames);
                value = std::int16_t(value * gain);
                std::memcpy(tail.data() + at, &value, 2);
            }
            return tail;
        };

        const auto start = std::chrono::steady_clock::now();
        auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(cue.seconds())) + EndMargin;
        for (;;) {
            // The blocks the device is done with go.
            while (!queued.empty() && (queued.front().header.dwFlags & WHDR_DONE)) {
                waveOutUnprepareHeader(device, &queued.front().header, sizeof queued.front().header);
                queued.pop_front();
            }
            if (!isStopped && shouldStop()) {
                isStopped = true;
                deadline = std::min(deadline, std::chrono::steady_clock::now() + FadeOutLimit);
            }
            if (isStopped && !isFaded) {
                isFaded = true;
                // Nothing handed over yet is nothing heard: there is nothing to fade.
                if (handed > 0 && handed < end) {
                    std::vector<char> tail = fadedTail();
                    const std::size_t bytes = tail.size();
                    if (!hand(nullptr, bytes, std::move(tail)))
                        isBroken = true;
                }
            }
            while (!isStopped && !isBroken && handed < end && queued.size() < QueuedBlocks) {
                const std::size_t bytes = std::min(blockBytes, end - handed);
                if (!hand(cue.samples + handed, bytes, {}))
                    isBroken = true;
                else
                    handed += bytes;
            }
            // Nothing heard, nothing to follow with silence.
            if (!isSilenced && !isBroken && handed > 0 && (isStopped || handed == end)) {
                isSilenced = true;
                const std::size_t bytes = std::size_t(format.nAvgBytesPerSec) * TrailingSilence.count() / 1000 / frame * frame;
                if (!hand(nullptr, bytes, std::vector<char>(bytes, 0)))
                    isBroken = true;
            }
            if (queued.empty() || isBroken)
                break;
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                break;
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - now).count() + 1;
            WaitForSingleObject(m_wake, DWORD(std::min<long long>(left, BlockLength.count())));
        }
        // Whatever still plays (a device that hung, a write refused) is stopped before its
        // memory goes; waveOutReset marks every block done.
        const bool wasCutOff = !queued.empty();
        if (wasCutOff)
            waveOutReset(device);
        for (Block &block : queued)
            waveOutUnprepareHeader(device, &block.header, sizeof block.header);
        waveOutClose(device);

        Outcome outcome;
        outcome.hasReachedServer = true;
        if (isStopped)
            outcome.result = Result::Interrupted;
        else if (isBroken || wasCutOff)
            outcome = {Result::Failed, isBroken ? "the sound device refused a block" : "the sound device did not play the cue out in time", true};
        return outcome;
    }

    void wake() override { SetEvent(m_wake); }

private:
    HANDLE m_wake; // auto-reset: the device's "block done" and wake()
};

} // namespace

std::unique_ptr<CueSink> makeCueSink()
{
    return std::make_unique<WindowsCueSink>();
}
