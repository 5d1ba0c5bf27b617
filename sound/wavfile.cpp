// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavfile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr quint16 FormatPcm = 0x0001;
constexpr quint16 FormatFloat = 0x0003;
constexpr quint16 FormatExtensible = 0xFFFE;
// The fmt chunk's fields up to the bits per sample, and the extension WAVE_FORMAT_EXTENSIBLE
// adds after its own size field.
constexpr qint64 PlainFmtBytes = 16;
constexpr qint64 ExtensibleFmtBytes = 40;
// Every sub-format GUID of WAVE_FORMAT_EXTENSIBLE ends in these 14 bytes; the first two are
// the plain format tag.
constexpr char SubFormatTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

quint16 u16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 u32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

} // namespace

int SampleLayout::bytesPerSample() const
{
    switch (type) {
    case Type::UInt8:
        return 1;
    case Type::Int16:
        return 2;
    case Type::Int32:
    case Type::Float:
        break;
    }
    return 4;
}

std::optional<WavFile> WavFile::parse(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    const char *raw = bytes.constData();
    if (size < 12 || std::memcmp(raw, "RIFF", 4) != 0 || std::memcmp(raw + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // Writers that stream leave the RIFF size at 0 or at its largest, and some count it
    // wrongly: it only ends the chunks early when it says so inside the file.
    const qint64 riffSize = u32(raw + 4);
    const qint64 end = (riffSize >= 4 && riffSize + 8 <= size) ? riffSize + 8 : size;

    const char *fmt = nullptr;
    qint64 fmtSize = 0;
    qint64 dataOffset = -1;
    qint64 dataSize = 0;
    bool isTruncated = false;
    for (qint64 at = 12; at + 8 <= end;) {
        const char *header = raw + at;
        const qint64 length = u32(header + 4);
        const qint64 body = at + 8;
        if (std::memcmp(header, "fmt ", 4) == 0 && !fmt) {
            if (body + length > end)
                return std::nullopt;
            fmt = raw + body;
            fmtSize = length;
        } else if (std::memcmp(header, "data", 4) == 0 && dataOffset < 0) {
            dataOffset = body;
            dataSize = std::min(length, end - body);
            isTruncated = dataSize < length;
        }
        at = body + length + (length & 1);
    }
    if (!fmt || dataOffset < 0 || fmtSize < PlainFmtBytes)
        return std::nullopt;

    WavFile wav;
    quint16 tag = u16(fmt);
    wav.m_channels = u16(fmt + 2);
    const qint64 sampleRate = u32(fmt + 4);
    wav.m_blockAlign = u16(fmt + 12);
    wav.m_bitsPerSample = u16(fmt + 14);
    wav.m_validBits = wav.m_bitsPerSample;
    if (tag == FormatExtensible) {
        if (fmtSize < ExtensibleFmtBytes || u16(fmt + 16) < ExtensibleFmtBytes - 18
            || std::memcmp(fmt + 26, SubFormatTail, sizeof SubFormatTail - 1) != 0)
            return std::nullopt;
        wav.m_isExtensible = true;
        tag = u16(fmt + 24);
        if (const int valid = u16(fmt + 18); valid != 0) {
            if (valid > wav.m_bitsPerSample)
                return std::nullopt;
            wav.m_validBits = valid;
        }
    }
    const int bits = wav.m_bitsPerSample;
    if (tag == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
        wav.m_encoding = Encoding::Integer;
    else if (tag == FormatFloat && (bits == 32 || bits == 64))
        wav.m_encoding = Encoding::Float;
    else
        return std::nullopt;
    if (wav.m_channels < 1 || wav.m_channels > MaxChannels || sampleRate < MinSampleRate
        || sampleRate > MaxSampleRate || wav.m_blockAlign != wav.m_channels * bits / 8)
        return std::nullopt;
    wav.m_sampleRate = int(sampleRate);

    wav.m_bytes = bytes;
    wav.m_dataOffset = dataOffset;
    wav.m_frameCount = dataSize / wav.m_blockAlign;
    wav.m_isTruncated = isTruncated;
    if (wav.m_frameCount == 0)
        return std::nullopt;
    return wav;
}

double WavFile::sample(qint64 frame, int channel) const
{
    const char *at = m_bytes.constData() + m_dataOffset + frame * m_blockAlign
                     + channel * (m_bitsPerSample / 8);
    if (m_encoding == Encoding::Float) {
        const double value = m_bitsPerSample == 32 ? double(qFromLittleEndian<float>(at))
                                                   : qFromLittleEndian<double>(at);
        return std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0);
    }
    switch (m_bitsPerSample) {
    case 8: // the one unsigned size
        return (quint8(*at) - 128) / 128.0;
    case 16:
        return qFromLittleEndian<qint16>(at) / 32768.0;
    case 24: {
        const qint32 value = qint32(quint32(quint8(at[0])) << 8 | quint32(quint8(at[1])) << 16
                                    | quint32(quint8(at[2])) << 24);
        return (value >> 8) / 8388608.0;
    }
    default:
        return qFromLittleEndian<qint32>(at) / 2147483648.0;
    }
}

namespace {

// The speakers of a WAVE file without a channel mask, by channel count (the defaults of
// WAVE_FORMAT_EXTENSIBLE's masks), and how each goes into the stereo mix before scaling.
enum Speaker { FL, FR, FC, LFE, BL, BR, BC, SL, SR };
constexpr Speaker Speakers[9][8] = {
    {}, {}, {},
    {FL, FR, FC},
    {FL, FR, BL, BR},
    {FL, FR, FC, BL, BR},
    {FL, FR, FC, LFE, BL, BR},
    {FL, FR, FC, LFE, BC, SL, SR},
    {FL, FR, FC, LFE, BL, BR, SL, SR},
};
constexpr double Minus3dB = 0.70710678118654752;

WavFile::Weights speakerWeights(Speaker speaker)
{
    switch (speaker) {
    case FL:
        return {1, 0};
    case FR:
        return {0, 1};
    case FC:
    case LFE:
    case BC:
        return {Minus3dB, Minus3dB};
    case BL:
    case SL:
        return {Minus3dB, 0};
    case BR:
    case SR:
        return {0, Minus3dB};
    }
    return {};
}

} // namespace

WavFile::Weights WavFile::downmixWeights(int channels, int channel)
{
    if (channels <= 2 || channels > MaxChannels || channel < 0 || channel >= channels)
        return channel == 0 ? Weights{1, 0} : channel == 1 ? Weights{0, 1} : Weights{};
    double leftSum = 0;
    double rightSum = 0;
    for (int c = 0; c < channels; ++c) {
        const Weights w = speakerWeights(Speakers[channels][c]);
        leftSum += w.left;
        rightSum += w.right;
    }
    const Weights w = speakerWeights(Speakers[channels][channel]);
    return {w.left / leftSum, w.right / rightSum};
}

SampleLayout WavFile::playbackLayout(bool takesFloat) const
{
    const bool isFloat = takesFloat && (m_encoding == Encoding::Float || m_bitsPerSample > 16);
    return {m_sampleRate, m_channels == 1 ? 1 : 2, isFloat ? SampleLayout::Type::Float : SampleLayout::Type::Int16};
}

double WavFile::downmixed(qint64 frame, int side) const
{
    double value = 0;
    for (int channel = 0; channel < m_channels; ++channel) {
        const Weights w = downmixWeights(m_channels, channel);
        const double weight = side == 0 ? w.left : w.right;
        if (weight != 0)
            value += weight * sample(frame, channel);
    }
    return value;
}

double WavFile::mixedSample(qint64 frame, int outputChannel, int outputChannels) const
{
    if (m_channels == 1)
        return sample(frame, 0);
    if (outputChannels == 1)
        return (downmixed(frame, 0) + downmixed(frame, 1)) / 2;
    if (outputChannels == 2 && m_channels > 2)
        return downmixed(frame, outputChannel);
    return outputChannel < m_channels ? sample(frame, outputChannel) : 0.0;
}

qint64 WavFile::frameCount(const SampleLayout &layout) const
{
    return m_frameCount * layout.sampleRate / m_sampleRate;
}

qint64 WavFile::render(const SampleLayout &layout, qint64 first, qint64 count, char *out) const
{
    const qint64 total = frameCount(layout);
    if (first < 0 || count <= 0 || first >= total)
        return 0;
    count = std::min(count, total - first);
    const int bytesPerSample = layout.bytesPerSample();
    for (qint64 frame = first; frame < first + count; ++frame) {
        // Where this output frame falls among the sound's own frames, as a whole frame and a
        // fraction; exact integers, so a long sound never drifts.
        const qint64 position = frame * m_sampleRate;
        const qint64 from = position / layout.sampleRate;
        const double fraction = double(position % layout.sampleRate) / layout.sampleRate;
        const qint64 to = std::min(from + 1, m_frameCount - 1);
        for (int channel = 0; channel < layout.channels; ++channel) {
            double value = mixedSample(from, channel, layout.channels);
            if (fraction > 0)
                value += (mixedSample(to, channel, layout.channels) - value) * fraction;
            switch (layout.type) {
            case SampleLayout::Type::UInt8:
                *reinterpret_cast<quint8 *>(out) = quint8(std::clamp(std::lrint(value * 128) + 128, 0L, 255L));
                break;
            case SampleLayout::Type::Int16: {
                const qint16 v = qint16(std::clamp(std::lrint(value * 32768), -32768L, 32767L));
                std::memcpy(out, &v, sizeof v);
                break;
            }
            case SampleLayout::Type::Int32: {
                const qint32 v = qint32(std::clamp(std::llrint(value * 2147483648.0),
                                                   qint64(std::numeric_limits<qint32>::min()),
                                                   qint64(std::numeric_limits<qint32>::max())));
                std::memcpy(out, &v, sizeof v);
                break;
            }
            case SampleLayout::Type::Float: {
                const float v = float(value);
                std::memcpy(out, &v, sizeof v);
                break;
            }
            }
            out += bytesPerSample;
        }
    }
    return count;
}
