// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Cues on Windows through the system's own call for short sounds, PlaySound, handed the cue
// as a WAV file in memory: 16-bit PCM at the cue's rate, which every Windows (and Wine, which
// passes it on to its sound driver) plays as it is. The call returns at once; the worker
// keeps the memory until the cue's length and a margin have passed or it is stopped, and stops
// the sound before letting the memory go.
#include "cuesink.h"

#include <windows.h>
#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// After the cue's length, how long the system may take to have played it out: a device may
// start late (a Bluetooth headset; under Wine the first second of a cue can pass before it is
// heard), and stopping at the bare length would cut the cue's end off. A newer cue or the exit
// does not wait for it.
constexpr std::chrono::milliseconds EndMargin{1500};

void put16(std::vector<char> &to, std::uint16_t value)
{
    to.push_back(char(value & 0xff));
    to.push_back(char(value >> 8));
}

void put32(std::vector<char> &to, std::uint32_t value)
{
    put16(to, std::uint16_t(value & 0xffff));
    put16(to, std::uint16_t(value >> 16));
}

// The canonical 44-byte header of a PCM 16-bit WAV file, then the samples.
std::vector<char> wavFile(const RenderedCue &cue)
{
    const std::uint32_t blockAlign = std::uint32_t(cue.channels) * 2;
    const std::uint32_t dataBytes = std::uint32_t(cue.bytes - cue.bytes % blockAlign);
    std::vector<char> wav;
    wav.reserve(44 + dataBytes);
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    put32(wav, 36 + dataBytes);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(wav, 16);
    put16(wav, 1); // WAVE_FORMAT_PCM
    put16(wav, std::uint16_t(cue.channels));
    put32(wav, std::uint32_t(cue.sampleRate));
    put32(wav, std::uint32_t(cue.sampleRate) * blockAlign);
    put16(wav, std::uint16_t(blockAlign));
    put16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put32(wav, dataBytes);
    wav.insert(wav.end(), cue.samples, cue.samples + dataBytes); // little-endian, as Windows is
    return wav;
}

class WindowsCueSink final : public CueSink
{
public:
    bool takesFloat() const override { return false; }

    Outcome play(const RenderedCue &cue, const std::function<bool()> &shouldStop) override
    {
        if (cue.isFloat)
            return {Result::Failed, "the cue came as float samples"};
        const std::vector<char> wav = wavFile(cue);
        const auto end = std::chrono::steady_clock::now()
                         + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(cue.seconds()))
                         + EndMargin;
        if (!PlaySoundW(reinterpret_cast<LPCWSTR>(wav.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
            return {Result::NoServer, "PlaySound did not take the cue"};
        bool isStopped = false;
        {
            std::unique_lock lock(m_mutex);
            isStopped = m_woken.wait_until(lock, end, shouldStop);
        }
        // Whatever still plays is stopped before its memory goes.
        PlaySoundW(nullptr, nullptr, 0);
        return {isStopped ? Result::Interrupted : Result::Played, {}};
    }

    void wake() override
    {
        std::lock_guard lock(m_mutex);
        m_woken.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
};

} // namespace

std::unique_ptr<CueSink> makeCueSink()
{
    return std::make_unique<WindowsCueSink>();
}
