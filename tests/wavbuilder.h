// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

// Writes WAV files the way audio editors and tools do, for tests: any sample format, and the
// chunks in any order, with odd lengths and pad bytes.
struct WavBuilder
{
    enum class Format { Pcm, Float };

    Format format = Format::Pcm;
    int channels = 1;
    int sampleRate = 44100;
    int bitsPerSample = 16;
    bool isExtensible = false;
    int validBits = 0; // for WAVE_FORMAT_EXTENSIBLE; 0 = all of them
    quint16 formatTag = 0;  // other than 0: written as it is, whatever `format` says

    // A builder of the given sample layout.
    static WavBuilder of(Format format, int channels, int rate, int bits, bool isExtensible = false)
    {
        WavBuilder b;
        b.format = format;
        b.channels = channels;
        b.sampleRate = rate;
        b.bitsPerSample = bits;
        b.isExtensible = isExtensible;
        return b;
    }

    static void append16(QByteArray &to, quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        to.append(bytes, 2);
    }

    static void append32(QByteArray &to, quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        to.append(bytes, 4);
    }

    // A chunk with its pad byte when its length is odd.
    static QByteArray chunk(const char *id, const QByteArray &body)
    {
        QByteArray out(id, 4);
        append32(out, quint32(body.size()));
        out += body;
        if (body.size() % 2)
            out += '\0';
        return out;
    }

    // A LIST/INFO chunk such as editors add, of odd length.
    static QByteArray infoChunk()
    {
        return chunk("LIST", "INFO" + chunk("INAM", QByteArray("Applause\0", 9)) + chunk("ISFT", "Tobrelo test\0"));
    }

    QByteArray fmtBody() const
    {
        const int blockAlign = channels * bitsPerSample / 8;
        const quint16 plainTag = format == Format::Float ? 3 : 1;
        QByteArray body;
        append16(body, formatTag ? formatTag : isExtensible ? 0xFFFE : plainTag);
        append16(body, quint16(channels));
        append32(body, quint32(sampleRate));
        append32(body, quint32(sampleRate * blockAlign));
        append16(body, quint16(blockAlign));
        append16(body, quint16(bitsPerSample));
        if (isExtensible) {
            append16(body, 22);
            append16(body, quint16(validBits ? validBits : bitsPerSample));
            append32(body, channels == 1 ? 0x4 : 0x3);
            append16(body, plainTag);
            body.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
        return body;
    }

    // One sample of value -1 to 1 in this format.
    void appendSample(QByteArray &to, double value) const
    {
        if (format == Format::Float) {
            if (bitsPerSample == 64) {
                char bytes[8];
                qToLittleEndian(value, bytes);
                to.append(bytes, 8);
            } else {
                char bytes[4];
                qToLittleEndian(float(value), bytes);
                to.append(bytes, 4);
            }
            return;
        }
        const double scale = std::ldexp(1.0, bitsPerSample - 1);
        const qint64 v = std::clamp<qint64>(std::llround(value * scale), qint64(-scale), qint64(scale) - 1);
        if (bitsPerSample == 8) {
            to.append(char(quint8(v + 128)));
            return;
        }
        for (int byte = 0; byte < bitsPerSample / 8; ++byte)
            to.append(char(quint8(quint64(v) >> (8 * byte))));
    }

    // `seconds` of a 440 Hz tone at half of full scale, the same on every channel.
    QByteArray tone(double seconds) const
    {
        QByteArray samples;
        const int frames = int(seconds * sampleRate);
        for (int frame = 0; frame < frames; ++frame) {
            const double value = 0.5 * std::sin(2 * std::numbers::pi * 440 * frame / sampleRate);
            for (int channel = 0; channel < channels; ++channel)
                appendSample(samples, value);
        }
        return samples;
    }

    // A RIFF WAVE file of the chunks given, in that order.
    static QByteArray riff(const QList<QByteArray> &chunks)
    {
        QByteArray body("WAVE");
        for (const QByteArray &c : chunks)
            body += c;
        QByteArray out("RIFF");
        append32(out, quint32(body.size()));
        return out + body;
    }

    // The plain file: "fmt " then "data".
    QByteArray file(const QByteArray &samples) const
    {
        return riff({chunk("fmt ", fmtBody()), chunk("data", samples)});
    }
};
