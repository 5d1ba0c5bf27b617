// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavbuilder.h"
#include "wavfile.h"

#include <QTest>

#include <cstring>
#include <limits>

using Format = WavBuilder::Format;
using Type = SampleLayout::Type;

namespace {

// The samples of the rendered frames, as numbers.
QList<double> rendered(const WavFile &wav, const SampleLayout &layout)
{
    const qint64 frames = wav.frameCount(layout);
    QByteArray out(frames * layout.bytesPerFrame(), '\x55');
    if (wav.render(layout, 0, frames, out.data()) != frames)
        return {};
    QList<double> values;
    for (qsizetype at = 0; at < out.size(); at += layout.bytesPerSample()) {
        const char *p = out.constData() + at;
        switch (layout.type) {
        case Type::UInt8:
            values << double(quint8(*p));
            break;
        case Type::Int16: {
            qint16 v;
            std::memcpy(&v, p, 2);
            values << v;
            break;
        }
        case Type::Int32: {
            qint32 v;
            std::memcpy(&v, p, 4);
            values << v;
            break;
        }
        case Type::Float: {
            float v;
            std::memcpy(&v, p, 4);
            values << v;
            break;
        }
        }
    }
    return values;
}

} // namespace

class WavFileTest : public QObject
{
    Q_OBJECT

private slots:
    void headerFieldsAreRead_data();
    void headerFieldsAreRead();
    void refusedFilesGiveNothing_data();
    void refusedFilesGiveNothing();
    void extremeSamplesConvert_data();
    void extremeSamplesConvert();
    void truncatedDataKeepsItsWholeFrames();
    void channelsAreMatched();
    void ratesAreMatchedByInterpolation();
    void renderingInStretchesEqualsRenderingAtOnce();
};

void WavFileTest::headerFieldsAreRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("isFloat");
    QTest::addColumn<bool>("isExtensible");
    QTest::addColumn<qint64>("frames");

    const WavBuilder pcm16 = WavBuilder::of(Format::Pcm, 1, 44100, 16);
    const QByteArray tone = pcm16.tone(0.01); // 441 frames
    using B = WavBuilder;
    QTest::newRow("fmt, data") << pcm16.file(tone) << 1 << 44100 << 16 << false << false << qint64(441);
    QTest::newRow("odd LIST before fmt")
        << B::riff({B::infoChunk(), B::chunk("fmt ", pcm16.fmtBody()), B::chunk("data", tone)})
        << 1 << 44100 << 16 << false << false << qint64(441);
    QTest::newRow("odd chunk between fmt and data")
        << B::riff({B::chunk("fmt ", pcm16.fmtBody()), B::chunk("junk", "abc"), B::chunk("data", tone)})
        << 1 << 44100 << 16 << false << false << qint64(441);
    QTest::newRow("data before fmt, LIST after")
        << B::riff({B::chunk("data", tone), B::chunk("fmt ", pcm16.fmtBody()), B::infoChunk()})
        << 1 << 44100 << 16 << false << false << qint64(441);
    QTest::newRow("odd-length data: a stray byte after the last frame")
        << B::riff({B::chunk("fmt ", pcm16.fmtBody()), B::chunk("data", tone + 'x'), B::chunk("LIST", "INFO")})
        << 1 << 44100 << 16 << false << false << qint64(441);
    const WavBuilder u8 = WavBuilder::of(Format::Pcm, 1, 22050, 8);
    QTest::newRow("8-bit, odd number of samples, then a chunk")
        << B::riff({B::chunk("fmt ", u8.fmtBody()), B::chunk("data", u8.tone(0.02).left(221)), B::infoChunk()})
        << 1 << 22050 << 8 << false << false << qint64(221);
    const WavBuilder s24 = WavBuilder::of(Format::Pcm, 2, 48000, 24);
    QTest::newRow("24-bit stereo") << s24.file(s24.tone(0.01)) << 2 << 48000 << 24 << false << false << qint64(480);
    const WavBuilder s32 = WavBuilder::of(Format::Pcm, 2, 96000, 32);
    QTest::newRow("32-bit stereo 96 kHz") << s32.file(s32.tone(0.01)) << 2 << 96000 << 32 << false << false << qint64(960);
    const WavBuilder f32 = WavBuilder::of(Format::Float, 1, 44100, 32);
    QTest::newRow("float 32") << f32.file(f32.tone(0.01)) << 1 << 44100 << 32 << true << false << qint64(441);
    const WavBuilder f64 = WavBuilder::of(Format::Float, 2, 8000, 64);
    QTest::newRow("float 64") << f64.file(f64.tone(0.01)) << 2 << 8000 << 64 << true << false << qint64(80);
    const WavBuilder ext16 = WavBuilder::of(Format::Pcm, 2, 48000, 16, true);
    QTest::newRow("extensible PCM") << ext16.file(ext16.tone(0.01)) << 2 << 48000 << 16 << false << true << qint64(480);
    const WavBuilder extFloat = WavBuilder::of(Format::Float, 6, 48000, 32, true);
    QTest::newRow("extensible float, 6 channels") << extFloat.file(extFloat.tone(0.01)) << 6 << 48000 << 32 << true << true << qint64(480);
    QByteArray zeroRiffSize = pcm16.file(tone);
    std::memset(zeroRiffSize.data() + 4, 0, 4);
    QTest::newRow("RIFF size 0, as a streaming writer leaves it") << zeroRiffSize << 1 << 44100 << 16 << false << false << qint64(441);
}

void WavFileTest::headerFieldsAreRead()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(bool, isFloat);
    QFETCH(bool, isExtensible);
    QFETCH(qint64, frames);

    const std::optional<WavFile> wav = WavFile::parse(file);
    QVERIFY(wav);
    QCOMPARE(wav->channels(), channels);
    QCOMPARE(wav->sampleRate(), rate);
    QCOMPARE(wav->bitsPerSample(), bits);
    QCOMPARE(wav->encoding() == WavFile::Encoding::Float, isFloat);
    QCOMPARE(wav->isExtensible(), isExtensible);
    QCOMPARE(wav->frameCount(), frames);
    QVERIFY(!wav->isTruncated());
    // The tone's first samples, whatever the layout: sin(0) and the next step up.
    QCOMPARE(wav->sample(0, 0), 0.0);
    QVERIFY(wav->sample(1, channels - 1) > 0.01);
}

void WavFileTest::refusedFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    using B = WavBuilder;
    const WavBuilder pcm16 = WavBuilder::of(Format::Pcm, 1, 44100, 16);
    const QByteArray tone = pcm16.tone(0.01);
    const QByteArray good = pcm16.file(tone);
    auto withFmt = [&](auto change) {
        WavBuilder b = pcm16;
        change(b);
        return b.file(tone);
    };
    auto patched = [](QByteArray bytes, int at, const QByteArray &with) {
        bytes.replace(at, with.size(), with);
        return bytes;
    };

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a sound.\r\n");
    QTest::newRow("only RIFF") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
    QTest::newRow("big-endian RIFX") << patched(good, 0, "RIFX");
    QTest::newRow("RF64") << patched(good, 0, "RF64");
    QTest::newRow("not WAVE") << patched(good, 8, "AVI ");
    QTest::newRow("no fmt") << B::riff({B::chunk("data", tone)});
    QTest::newRow("no frames") << pcm16.file(QByteArray(1, 'x'));
    QTest::newRow("no data") << B::riff({B::chunk("fmt ", pcm16.fmtBody()), B::infoChunk()});
    QTest::newRow("fmt of 14 bytes") << B::riff({B::chunk("fmt ", pcm16.fmtBody().left(14)), B::chunk("data", tone)});
    QTest::newRow("fmt cut off by the end") << good.left(30);
    QTest::newRow("data after a chunk that runs past the end")
        << B::riff({B::chunk("fmt ", pcm16.fmtBody()), patched(B::chunk("junk", "abcd"), 4, "\xff\xff\0\0"), B::chunk("data", tone)});
    QTest::newRow("fmt after a data chunk that runs past the end")
        << B::riff({patched(B::chunk("data", tone), 4, "\xff\xff\xff\x7f"), B::chunk("fmt ", pcm16.fmtBody())});
    QTest::newRow("ADPCM") << withFmt([](WavBuilder &b) { b.formatTag = 2; });
    QTest::newRow("mu-law") << withFmt([](WavBuilder &b) { b.formatTag = 7; b.bitsPerSample = 8; });
    QTest::newRow("MP3") << withFmt([](WavBuilder &b) { b.formatTag = 0x55; });
    QTest::newRow("12-bit PCM") << withFmt([](WavBuilder &b) { b.bitsPerSample = 12; });
    QTest::newRow("16-bit float") << withFmt([](WavBuilder &b) { b.format = Format::Float; });
    QTest::newRow("0 channels") << withFmt([](WavBuilder &b) { b.channels = 0; });
    QTest::newRow("9 channels") << withFmt([](WavBuilder &b) { b.channels = 9; });
    QTest::newRow("rate 0") << withFmt([](WavBuilder &b) { b.sampleRate = 0; });
    QTest::newRow("rate 999") << withFmt([](WavBuilder &b) { b.sampleRate = 999; });
    QTest::newRow("rate 4 GHz") << withFmt([](WavBuilder &b) { b.sampleRate = int(4000000000u); });
    QTest::newRow("block align not the frame's size") << patched(good, 32, QByteArray("\x04\x00", 2));
    QByteArray extensible = WavBuilder::of(Format::Pcm, 2, 48000, 16, true).file(tone);
    QTest::newRow("extensible with an unknown sub-format") << patched(extensible, 20 + 26, "\x01");
    QTest::newRow("extensible with more valid bits than stored") << patched(extensible, 20 + 18, "\x18");
    QTest::newRow("extensible with a short extension") << patched(extensible, 20 + 16, "\x10");
}

void WavFileTest::refusedFilesGiveNothing()
{
    QFETCH(QByteArray, file);
    QVERIFY(!WavFile::parse(file));
}

void WavFileTest::extremeSamplesConvert_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("outputType");
    QTest::addColumn<QList<double>>("expected");

    using B = WavBuilder;
    auto raw = [](Format format, int bits, const QByteArray &samples) {
        return B::riff({B::chunk("fmt ", WavBuilder::of(format, 1, 44100, bits).fmtBody()), B::chunk("data", samples)});
    };
    auto floats = [](std::initializer_list<float> values) {
        QByteArray out;
        for (float v : values)
            out.append(reinterpret_cast<const char *>(&v), 4);
        return out;
    };
    const int int16 = int(Type::Int16);
    QTest::newRow("8-bit to 16") << raw(Format::Pcm, 8, QByteArray("\x00\x80\xff", 3)) << int16
                                 << QList<double>{-32768, 0, 32512};
    QTest::newRow("16-bit to 16") << raw(Format::Pcm, 16, QByteArray("\x00\x80\x00\x00\xff\x7f\x01\x00", 8))
                                  << int16 << QList<double>{-32768, 0, 32767, 1};
    QTest::newRow("24-bit to 16") << raw(Format::Pcm, 24, QByteArray("\x00\x00\x80\xff\xff\x7f\x00\x01\x00", 9))
                                  << int16 << QList<double>{-32768, 32767, 1};
    QTest::newRow("32-bit to 32") << raw(Format::Pcm, 32, QByteArray("\x00\x00\x00\x80\xff\xff\xff\x7f\x01\x00\x00\x00", 12))
                                  << int(Type::Int32) << QList<double>{-2147483648.0, 2147483647.0, 1};
    QTest::newRow("24-bit to 32 keeps every bit") << raw(Format::Pcm, 24, QByteArray("\x01\x00\x80\xff\xff\x7f", 6))
                                  << int(Type::Int32) << QList<double>{-2147483392.0, 2147483392.0};
    QTest::newRow("float, clipped, NaN silent")
        << raw(Format::Float, 32, floats({1.0f, -1.0f, 1.5f, -7.0f, std::numeric_limits<float>::quiet_NaN(), 0.25f}))
        << int16 << QList<double>{32767, -32768, 32767, -32768, 0, 8192};
    QTest::newRow("float to 8-bit") << raw(Format::Float, 32, floats({-1.0f, 0.0f, 1.0f}))
                                    << int(Type::UInt8) << QList<double>{0, 128, 255};
    QTest::newRow("16-bit to float") << raw(Format::Pcm, 16, QByteArray("\x00\x80\x00\x40", 4))
                                     << int(Type::Float) << QList<double>{-1.0, 0.5};
    QByteArray doubles;
    for (double v : {-1.0, 0.5, 2.0}) {
        char bytes[8];
        qToLittleEndian(v, bytes);
        doubles.append(bytes, 8);
    }
    QTest::newRow("float 64 to 16") << raw(Format::Float, 64, doubles) << int16 << QList<double>{-32768, 16384, 32767};
}

void WavFileTest::extremeSamplesConvert()
{
    QFETCH(QByteArray, file);
    QFETCH(int, outputType);
    QFETCH(QList<double>, expected);
    const std::optional<WavFile> wav = WavFile::parse(file);
    QVERIFY(wav);
    QCOMPARE(rendered(*wav, {44100, 1, Type(outputType)}), expected);
}

void WavFileTest::truncatedDataKeepsItsWholeFrames()
{
    const WavBuilder stereo = WavBuilder::of(Format::Pcm, 2, 44100, 16);
    const QByteArray whole = stereo.file(stereo.tone(0.1)); // 4410 frames of 4 bytes
    const std::optional<WavFile> wav = WavFile::parse(whole.left(whole.size() - 4 * 1000 - 3));
    QVERIFY(wav);
    QVERIFY(wav->isTruncated());
    QCOMPARE(wav->frameCount(), qint64(4410 - 1000 - 1));
}

void WavFileTest::channelsAreMatched()
{
    using B = WavBuilder;
    // Left full up, right full down: a stereo output keeps them, a mono one takes their mean,
    // a 4-channel one leaves its other two silent.
    const QByteArray stereo = B::riff({B::chunk("fmt ", WavBuilder::of(Format::Pcm, 2, 44100, 16).fmtBody()),
                                       B::chunk("data", QByteArray("\x00\x40\x00\xc0", 4))});
    const std::optional<WavFile> wav = WavFile::parse(stereo);
    QVERIFY(wav);
    QCOMPARE(rendered(*wav, {44100, 2, Type::Int16}), (QList<double>{16384, -16384}));
    QCOMPARE(rendered(*wav, {44100, 1, Type::Int16}), (QList<double>{0}));
    QCOMPARE(rendered(*wav, {44100, 4, Type::Int16}), (QList<double>{16384, -16384, 0, 0}));
    // A mono sound goes to every channel.
    const QByteArray mono = B::riff({B::chunk("fmt ", WavBuilder::of(Format::Pcm, 1, 44100, 16).fmtBody()),
                                     B::chunk("data", QByteArray("\x00\x40", 2))});
    QCOMPARE(rendered(*WavFile::parse(mono), {44100, 6, Type::Int16}), QList<double>(6, 16384));
}

void WavFileTest::ratesAreMatchedByInterpolation()
{
    using B = WavBuilder;
    const QByteArray ramp = B::riff({B::chunk("fmt ", WavBuilder::of(Format::Pcm, 1, 22050, 16).fmtBody()),
                                     B::chunk("data", QByteArray("\x00\x00\x00\x10\x00\x20\x00\x30", 8))});
    const std::optional<WavFile> wav = WavFile::parse(ramp);
    QVERIFY(wav);
    // Twice the rate: every second frame halfway between its neighbours, the last one held.
    QCOMPARE(rendered(*wav, {44100, 1, Type::Int16}), (QList<double>{0, 2048, 4096, 6144, 8192, 10240, 12288, 12288}));
    // Half the rate: every second frame.
    QCOMPARE(rendered(*wav, {11025, 1, Type::Int16}), (QList<double>{0, 8192}));
    // 22050 to 48000 Hz: one second stays one second.
    const WavBuilder b = WavBuilder::of(Format::Pcm, 1, 22050, 16);
    QCOMPARE(WavFile::parse(b.file(b.tone(1.0)))->frameCount({48000, 2, Type::Float}), qint64(48000));
}

void WavFileTest::renderingInStretchesEqualsRenderingAtOnce()
{
    const WavBuilder b = WavBuilder::of(Format::Pcm, 2, 44100, 24);
    const std::optional<WavFile> wav = WavFile::parse(b.file(b.tone(0.05)));
    QVERIFY(wav);
    const SampleLayout layout{48000, 2, Type::Float};
    const qint64 frames = wav->frameCount(layout);
    QByteArray atOnce(frames * layout.bytesPerFrame(), '\0');
    QCOMPARE(wav->render(layout, 0, frames, atOnce.data()), frames);
    QByteArray inStretches(frames * layout.bytesPerFrame(), '\0');
    for (qint64 at = 0; at < frames; at += 333)
        wav->render(layout, at, 333, inStretches.data() + at * layout.bytesPerFrame());
    QCOMPARE(inStretches, atOnce);
    QCOMPARE(wav->render(layout, frames, 10, atOnce.data()), qint64(0));
}

QTEST_GUILESS_MAIN(WavFileTest)
#include "tst_wavfile.moc"
