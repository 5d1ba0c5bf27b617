// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A cue file from the fuzzer, read the way the sound control reads one, then, when it is
// taken, rendered into several output layouts (the rates, channel counts and sample types
// that audio devices prefer), each in stretches of a size taken from the input, the way the
// output is fed. What is taken must hold what the reader promises, and every rendered float
// must be a number within full scale.

#include "wavfile.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_wavfile: %s\n", what);
    std::abort();
}

constexpr SampleLayout Layouts[] = {
    {44100, 2, SampleLayout::Type::Int16},
    {48000, 2, SampleLayout::Type::Float},
    {8000, 1, SampleLayout::Type::UInt8},
    {96000, 6, SampleLayout::Type::Int32},
};

// Enough frames to pass every branch of the rendering, few enough to keep the fuzzer fast.
constexpr qint64 MaxFramesRendered = 1 << 14;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Copied, so that AddressSanitizer sees a read past the end of the file itself.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<WavFile> wav = WavFile::parse(bytes);
    if (!wav)
        return 0;
    if (wav->channels() < 1 || wav->channels() > WavFile::MaxChannels)
        fail("channels out of range");
    if (wav->sampleRate() < WavFile::MinSampleRate || wav->sampleRate() > WavFile::MaxSampleRate)
        fail("rate out of range");
    if (wav->frameCount() < 1 || wav->frameCount() * wav->channels() * (wav->bitsPerSample() / 8) > qint64(size))
        fail("more frames than the file can hold");
    if (wav->validBits() < 1 || wav->validBits() > wav->bitsPerSample())
        fail("valid bits out of range");

    const qint64 stretch = 1 + (size ? data[size - 1] : 0) * 7;
    for (const SampleLayout &layout : Layouts) {
        const qint64 frames = std::min(wav->frameCount(layout), MaxFramesRendered);
        std::vector<char> out(size_t(stretch * layout.bytesPerFrame()));
        for (qint64 at = 0; at < frames; at += stretch) {
            const qint64 got = wav->render(layout, at, stretch, out.data());
            if (got < 1 || got > stretch)
                fail("a stretch rendered too few or too many frames");
            if (layout.type == SampleLayout::Type::Float) {
                for (qint64 i = 0; i < got * layout.channels; ++i) {
                    float v;
                    std::memcpy(&v, out.data() + 4 * i, 4);
                    if (!(std::abs(v) <= 1.0f))
                        fail("a rendered sample beyond full scale");
                }
            }
        }
        if (wav->render(layout, wav->frameCount(layout), stretch, out.data()) != 0)
            fail("frames rendered past the end");
    }
    return 0;
}
