// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

// How samples are handed to the audio output: one rate, a number of interleaved channels and
// one sample type, in the machine's byte order.
struct SampleLayout
{
    enum class Type { UInt8, Int16, Int32, Float };

    int sampleRate = 44100;
    int channels = 2;
    Type type = Type::Int16;

    int bytesPerSample() const;
    int bytesPerFrame() const { return channels * bytesPerSample(); }
};

// A RIFF/WAVE sound read from memory. It takes every layout of the chunks that audio editors
// write (metadata chunks before, between or after the others, "data" before "fmt ", chunks of
// odd length with their pad byte) and the sample formats PCM 8, 16, 24 and 32 bit and IEEE
// float 32 and 64 bit, also written as WAVE_FORMAT_EXTENSIBLE, with 1 to 8 channels at 1 to
// 384 kHz. A "data" chunk that runs past the end of the file keeps its whole frames: a cue cut
// short plays what is there. A sound without a single frame, and anything else, is refused.
//
// It renders its frames into any SampleLayout, a stretch at a time, so a long sound never has
// to be converted as a whole: rates are matched by linear interpolation, a mono sound goes to
// every output channel, and output channels beyond the sound's own stay silent. A sound of
// more than two channels is mixed down for a stereo or mono output, every channel heard (see
// downmixWeights()); a mono output takes the mean of the stereo mix.
class WavFile
{
public:
    enum class Encoding { Integer, Float };

    // The limits of what is taken; everything here is far inside them.
    static constexpr int MaxChannels = 8;
    static constexpr int MinSampleRate = 1000;
    static constexpr int MaxSampleRate = 384000;

    // The sound in `bytes`, which it keeps (Qt's implicit sharing: no copy), or nothing when
    // they hold no sound it takes.
    static std::optional<WavFile> parse(const QByteArray &bytes);

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    // Bits per sample as stored, and how many of them carry the sound.
    int bitsPerSample() const { return m_bitsPerSample; }
    int validBits() const { return m_validBits; }
    Encoding encoding() const { return m_encoding; }
    bool isExtensible() const { return m_isExtensible; }
    qint64 frameCount() const { return m_frameCount; }
    // Whether the "data" chunk says it is longer than what the file holds.
    bool isTruncated() const { return m_isTruncated; }

    // One sample as a value from -1 to 1; a float beyond that range is clipped, and NaN is 0.
    double sample(qint64 frame, int channel) const;

    // The layout the sound is played in: its own rate (the sound server resamples), mono for a
    // mono sound and stereo for every other, 16-bit for integer samples of up to 16 bits and
    // float for the rest, unless `takesFloat` is false.
    SampleLayout playbackLayout(bool takesFloat = true) const;

    // How much of each of `channels` channels, in the WAVE order of speakers (front left,
    // front right, front centre, LFE, back left, back right, side left, side right for 8),
    // goes into the left and the right of a stereo mix: front channels whole, the centre, the
    // LFE and the surrounds at -3 dB (0.7071) on both or their own side; each side then
    // scaled so that its weights add up to 1, so a mix never clips.
    struct Weights
    {
        double left = 0;
        double right = 0;
    };
    static Weights downmixWeights(int channels, int channel);

    // How many frames the sound has in `layout`'s rate.
    qint64 frameCount(const SampleLayout &layout) const;
    // Writes the frames [first, first + count) of the sound in `layout` to `out`, which holds
    // count * layout.bytesPerFrame() bytes; returns the frames written, fewer at the end.
    qint64 render(const SampleLayout &layout, qint64 first, qint64 count, char *out) const;

private:
    WavFile() = default;
    double mixedSample(qint64 frame, int outputChannel, int outputChannels) const;
    double downmixed(qint64 frame, int side) const;

    QByteArray m_bytes;
    qsizetype m_dataOffset = 0;
    qint64 m_frameCount = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    int m_validBits = 0;
    int m_blockAlign = 0;
    Encoding m_encoding = Encoding::Integer;
    bool m_isExtensible = false;
    bool m_isTruncated = false;
};
