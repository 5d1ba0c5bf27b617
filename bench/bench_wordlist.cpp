// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word choice of a game start, and the reading of every word as tobrelo-words does it, on
// the shipped list and on generated lists of 10 to 1,000,000 words, against the least any
// reader of the same file can do: read it in large blocks and find the line ends with memchr.
// The ratios are printed at the end.
#include "benchratios.h"
#include "filechannels.h"
#include "wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

// The shipped list is measured as it is; its folder is named 0.
constexpr long ShippedList = 0;
constexpr long ListSizes[] = {ShippedList, 10, 1'000, 100'000, 1'000'000};
constexpr size_t ScanBlock = 256 * 1024;

QTemporaryDir *listsDir = nullptr;

QString folderFor(long words)
{
    return listsDir->filePath(QString::number(words));
}

// A count line, then `words` words of 4 to 12 lower-case letters, CR LF after every line.
void writeList(const QString &folder, long words)
{
    QDir().mkpath(folder);
    const QByteArray path = QDir(folder).filePath(QString::fromLatin1(WordListFile)).toLocal8Bit();
    std::FILE *file = std::fopen(path.constData(), "wb");
    std::mt19937 random(static_cast<unsigned>(words));
    std::uniform_int_distribution<int> length(4, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::fprintf(file, "%ld\r\n", words);
    char word[16];
    for (long i = 0; i < words; ++i) {
        const int n = length(random);
        for (int j = 0; j < n; ++j)
            word[j] = static_cast<char>(letter(random));
        word[n] = '\r';
        word[n + 1] = '\n';
        std::fwrite(word, 1, n + 2, file);
    }
    std::fclose(file);
}

qint64 fileSize(long words)
{
    return QFileInfo(QDir(folderFor(words)).filePath(QString::fromLatin1(WordListFile))).size();
}

void BM_ChooseWord(benchmark::State &state)
{
    const long words = state.range(0);
    QDir::setCurrent(folderFor(words));
    FileChannels channels;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> r(0.0f, 1.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooseWord(channels, r(random), 15));
        channels.closeAll();
    }
    state.SetBytesProcessed(state.iterations() * fileSize(words));
}

// Every word read and kept, one after the other, as tobrelo-words reads a list.
void BM_ReadEveryWord(benchmark::State &state)
{
    const long words = state.range(0);
    QFile file(QDir(folderFor(words)).filePath(QString::fromLatin1(WordListFile)));
    for (auto _ : state) {
        file.open(QIODevice::ReadOnly);
        WordListReader reader(file, file.fileName());
        reader.readCount();
        Word word;
        long read = 0;
        while (reader.readWord(word, 4096))
            ++read;
        benchmark::DoNotOptimize(read);
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * fileSize(words));
}

void BM_RawLineScan(benchmark::State &state)
{
    const long words = state.range(0);
    const QByteArray path = QDir(folderFor(words)).filePath(QString::fromLatin1(WordListFile)).toLocal8Bit();
    const std::unique_ptr<char[]> block(new char[ScanBlock]);
    for (auto _ : state) {
        const int fd = open(path.constData(), O_RDONLY);
        long lines = 0;
        ssize_t got = 0;
        while ((got = read(fd, block.get(), ScanBlock)) > 0) {
            const char *at = block.get();
            const char *end = at + got;
            while ((at = static_cast<const char *>(std::memchr(at, '\n', end - at)))) {
                ++lines;
                ++at;
            }
        }
        close(fd);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * fileSize(words));
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir lists;
    listsDir = &lists;
    std::vector<RatioReporter::Ratio> ratios;
    QDir().mkpath(folderFor(ShippedList));
    QFile::copy(QStringLiteral(TOBRELO_DATA_DIR "/engwoord.dat"),
                QDir(folderFor(ShippedList)).filePath(QString::fromLatin1(WordListFile)));
    for (const long words : ListSizes) {
        if (words != ShippedList)
            writeList(folderFor(words), words);
        // Side by side: each size's runs follow one another.
        const std::string size = std::to_string(words);
        benchmark::RegisterBenchmark("BM_ChooseWord", BM_ChooseWord)->Arg(words)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_ReadEveryWord", BM_ReadEveryWord)->Arg(words)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_RawLineScan", BM_RawLineScan)->Arg(words)->Unit(benchmark::kMicrosecond);
        const std::string label = words == ShippedList ? std::string("shipped list") : size + " words";
        ratios.push_back({"word choice / raw line scan, " + label, "BM_ChooseWord/" + size, "BM_RawLineScan/" + size});
        ratios.push_back({"every word read / raw line scan, " + label, "BM_ReadEveryWord/" + size, "BM_RawLineScan/" + size});
    }

    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
