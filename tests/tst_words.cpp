// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tobrelo-words command on small word lists and checks its exit status and output.
#include "maker.h"
#include "unusualfiles.h"
#include "wordlistfile.h"

#include <QFile>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    bool hasPlatformLineEnds = false;
};

// A console program's lines end the platform's way: CR LF on Windows, where a player reads the
// output in Notepad as well as in the console, LF elsewhere.
const QByteArray LineEnd =
    QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows ? "\r\n" : "\n";

// The output with its line ends made "\n"; `isPlatform` tells whether every one was LineEnd.
QString lines(QByteArray bytes, bool &isPlatform)
{
    isPlatform = isPlatform && bytes.count('\n') == bytes.count(LineEnd);
    return QString::fromUtf8(bytes.replace(LineEnd, "\n"));
}

Run runWords(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TOBRELO_WORDS), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    Run run;
    run.exitCode = process.exitCode();
    run.hasPlatformLineEnds = true;
    run.out = lines(process.readAllStandardOutput(), run.hasPlatformLineEnds);
    run.err = lines(process.readAllStandardError(), run.hasPlatformLineEnds);
    return run;
}

} // namespace

class WordsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void checksAList_data();
    void checksAList();
    void readsEngwoordDatByDefault();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void missingFileIsUnreadable();
    void nameThatIsNotUtf8IsOpened_data();
    void nameThatIsNotUtf8IsOpened();
    void options_data();
    void options();
    void invisibleCharacterIsEscaped_data();
    void invisibleCharacterIsEscaped();
    void unwritableOutputIsSaid_data();
    void unwritableOutputIsSaid();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void WordsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void WordsTest::checksAList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("exitCode");
    // Standard output for a readable list, else the start of the message on standard error.
    QTest::addColumn<QString>("output");

    QTest::newRow("clean") << QByteArray("3\r\nplum\r\npear\r\nfig\r\n") << 0
        << "list.dat: 3 words, no problems\n";
    QTest::newRow("full stops are shown from the start") << QByteArray("2\nplum\ne.g.\n") << 0
        << "list.dat: 2 words, no problems\n";
    QTest::newRow("fifteen letters fit") << QByteArray("1\nabcdefghijklmno") << 0
        << "list.dat: 1 word, no problems\n";
    QTest::newRow("quoted words and commas") << QByteArray("2,\"plum\" , pear") << 0
        << "list.dat: 2 words, no problems\n";

    QTest::newRow("count too high") << QByteArray("5\nplum\npear\n") << 1
        << "list.dat: item 1: the count says 5 words, but the list ends after 2 words: the game "
           "fails at every start\n"
           "list.dat: 2 words, 1 problem\n";
    QTest::newRow("count too low") << QByteArray("1\nplum\npear\nfig") << 1
        << "list.dat: item 1: the count says 1 word, but the list holds 3 words: words 2 to 3 "
           "(items 3 to 4) are never used\n"
           "list.dat: 3 words, 1 problem\n";
    QTest::newRow("one word too many") << QByteArray("1\nplum\npear") << 1
        << "list.dat: item 1: the count says 1 word, but the list holds 2 words: word 2 (item 3) "
           "is never used\n"
           "list.dat: 2 words, 1 problem\n";
    QTest::newRow("upper-case word") << QByteArray("2\nplum\nPear\n") << 1
        << "list.dat: item 3: \"Pear\": \"P\" is never uncovered by the letter buttons, so the "
           "word can never be completed (the buttons give lower-case letters)\n"
           "list.dat: 2 words, 1 problem\n";
    QTest::newRow("sixteen letters") << QByteArray("2\nabcdefghijklmnop\nplum") << 1
        << "list.dat: item 2: \"abcdefghijklmnop\": 16 characters, more than 15: the game stops "
           "with an error when it chooses this word\n"
           "list.dat: 2 words, 1 problem\n";
    QTest::newRow("empty word") << QByteArray("3,plum,,fig") << 1
        << "list.dat: item 3: \"\": the word is empty, so no letter ever completes it: a game "
           "with it cannot be won\n"
           "list.dat: 3 words, 1 problem\n";
    QTest::newRow("every blocking character named once") << QByteArray("1\n\"ice-cream 4 U\"") << 1
        << "list.dat: item 2: \"ice-cream 4 U\": \"-\", a blank, \"4\", \"U\" are never uncovered by "
           "the letter buttons, so the word can never be completed (the buttons give lower-case "
           "letters)\n"
           "list.dat: 1 word, 1 problem\n";
    QTest::newRow("accented letter in UTF-8") << QByteArray("1\ncaf\xc3\xa9") << 1
        << "list.dat: item 2: \"caf\xc3\xa9\": \"\xc3\xa9\" is never uncovered by the letter "
           "buttons, so the word can never be completed\n"
           "list.dat: 1 word, 1 problem\n";
    QTest::newRow("long word that cannot be completed either") << QByteArray("1\nAbcdefghijklmnop") << 1
        << "list.dat: item 2: \"Abcdefghijklmnop\": \"A\" is never uncovered by the letter buttons, "
           "so the word can never be completed (the buttons give lower-case letters)\n"
           "list.dat: item 2: \"Abcdefghijklmnop\": 16 characters, more than 15: the game stops "
           "with an error when it chooses this word\n"
           "list.dat: 1 word, 2 problems\n";
    QTest::newRow("unterminated quote") << QByteArray("3\nplum\n\"pear\nfig\n") << 1
        << "list.dat: item 3: Word 2 of the word list \"list.dat\" opens a double quote that is "
           "never closed. The game fails at every start.\n"
           "list.dat: 1 word, 1 problem\n";
    QTest::newRow("unterminated quote after the counted words") << QByteArray("1\nplum\n\"pear") << 1
        << "list.dat: item 3: Word 2 of the word list \"list.dat\" opens a double quote that is "
           "never closed. It comes after the counted words, so the game never reads it.\n"
           "list.dat: 1 word, 1 problem\n";

    QTest::newRow("problems printed as found, the count's last") << QByteArray("4\nPlum\npear\nFig") << 1
        << "list.dat: item 2: \"Plum\": \"P\" is never uncovered by the letter buttons, so the word can "
           "never be completed (the buttons give lower-case letters)\n"
           "list.dat: item 4: \"Fig\": \"F\" is never uncovered by the letter buttons, so the word can "
           "never be completed (the buttons give lower-case letters)\n"
           "list.dat: item 1: the count says 4 words, but the list ends after 3 words: the game fails "
           "at every start\n"
           "list.dat: 3 words, 3 problems\n";
    QTest::newRow("control characters escaped") << QByteArray("2\n\x1b]0;owned\x07\n\x1b[2J") << 1
        << "list.dat: item 2: \"\\x1b]0;owned\\x07\": U+001B, \"]\", \"0\", \";\", U+0007 are never uncovered "
           "by the letter buttons, so the word can never be completed\n"
           "list.dat: item 3: \"\\x1b[2J\": U+001B, \"[\", \"2\", \"J\" are never uncovered by the letter "
           "buttons, so the word can never be completed (the buttons give lower-case letters)\n"
           "list.dat: 2 words, 2 problems\n";
    QTest::newRow("nul escaped") << QByteArray("1\nab\0cd", 7) << 1
        << "list.dat: item 2: \"ab\\0cd\": U+0000 is never uncovered by the letter buttons, so the word "
           "can never be completed\n"
           "list.dat: 1 word, 1 problem\n";
    QTest::newRow("right-to-left override escaped") << QByteArray("1\n\xE2\x80\xAEplum") << 1
        << "list.dat: item 2: \"\\u202eplum\": U+202E is never uncovered by the letter buttons, so the "
           "word can never be completed\n"
           "list.dat: 1 word, 1 problem\n";
    QTest::newRow("eight emoji are eight characters") << QByteArray("1\n") + QByteArray("\xF0\x9F\x98\x80").repeated(8) << 1
        << "list.dat: item 2: \"" + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(8) + "\": \""
           + QString::fromUtf8("\xF0\x9F\x98\x80") + "\" is never uncovered by the letter buttons, so the word can never be completed\n"
           "list.dat: 1 word, 1 problem\n";
    QTest::newRow("40,000 characters counted, not held") << "1\n" + QByteArray(40000, 'q') << 1
        << "list.dat: item 2: \"" + QString(40, 'q') + "\u2026\": 40000 characters, more than 15: the game "
           "stops with an error when it chooses this word\n"
           "list.dat: 1 word, 1 problem\n";

    // Past 20 problems of a kind, the rest of that kind are counted in one line after the words.
    const auto emptyItems = [](int from, int count) {
        QString out;
        for (int item = from; item < from + count; ++item)
            out += QStringLiteral("list.dat: item %1: \"\": the word is empty, so no letter ever completes it: a game with it cannot be won\n").arg(item);
        return out;
    };
    QTest::newRow("twenty empty items each reported") << "1,plum" + QByteArray(21, ',') + "fig" << 1
        << emptyItems(3, 20) + "list.dat: item 1: the count says 1 word, but the list holds 22 words: words 2 to 22 (items 3 to 23) are never used\n"
           "list.dat: 22 words, 21 problems\n";
    QTest::newRow("the twenty-first empty item counted") << "1,plum" + QByteArray(22, ',') + "fig" << 1
        << emptyItems(3, 20) + "list.dat: ... and 1 more empty item\n"
           "list.dat: item 1: the count says 1 word, but the list holds 23 words: words 2 to 23 (items 3 to 24) are never used\n"
           "list.dat: 23 words, 22 problems\n";
    QTest::newRow("a million empty items in a screenful") << "1,plum" + QByteArray(1 << 20, ',') + "fig" << 1
        << emptyItems(3, 20) + "list.dat: ... and 1,048,555 more empty items\n"
           "list.dat: item 1: the count says 1 word, but the list holds 1048577 words: words 2 to 1048577 (items 3 to 1048578) are never used\n"
           "list.dat: 1048577 words, 1048576 problems\n";
    QString upperCase;
    for (int item = 2; item < 22; ++item)
        upperCase += QStringLiteral("list.dat: item %1: \"P\": \"P\" is never uncovered by the letter buttons, so the word can never be completed (the buttons give lower-case letters)\n").arg(item);
    QTest::newRow("each kind counted on its own") << "26" + QByteArray(",P").repeated(24) + ",,fig" << 1
        << upperCase + emptyItems(26, 1) + "list.dat: ... and 4 more words that can never be completed\n"
           "list.dat: 26 words, 25 problems\n";

    QTest::newRow("bad count") << QByteArray("many\nplum\n") << 2
        << "tobrelo-words: The word list \"list.dat\" should begin with the number of words";
    QTest::newRow("count zero") << QByteArray("0\n") << 2
        << "tobrelo-words: The number of words in \"list.dat\" is 0; it must be at least 1.";
    QTest::newRow("empty file") << QByteArray() << 2
        << "tobrelo-words: The word list \"list.dat\" is empty";
    QTest::newRow("unterminated quote in the count") << QByteArray("\"3\nplum") << 2
        << "tobrelo-words: The count at the start of the word list \"list.dat\" opens a double quote";
    QTest::newRow("escape sequence in the count") << QByteArray("\x1b]0;owned\x07\nplum") << 2
        << "tobrelo-words: The word list \"list.dat\" should begin with the number of words, but its "
           "first item is \"\\x1b]0;owned\\x07\", not a number.\n";
    QTest::newRow("second byte-order mark in the count escaped") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "2\nplum\npear") << 2
        << "tobrelo-words: The word list \"list.dat\" should begin with the number of words, but its "
           "first item is \"\\ufeff2\", not a number.\n";
    QTest::newRow("zero width space in the count escaped") << QByteArray("2\xE2\x80\x8B\nplum\npear") << 2
        << "tobrelo-words: The word list \"list.dat\" should begin with the number of words, but its "
           "first item is \"2\\u200b\", not a number.\n";
    QTest::newRow("no separators") << QByteArray(1 << 20, 'a') << 2
        << "tobrelo-words: The word list \"list.dat\" should begin with the number of words, but its "
           "first item, \"" + QString(40, 'a') + "\u2026\", is longer than any number.\n";
}

void WordsTest::checksAList()
{
    QFETCH(QByteArray, list);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QVERIFY(writeWordList(list, m_dir->filePath(QStringLiteral("list.dat"))));
    const Run run = runWords(m_dir->path(), {QStringLiteral("list.dat")});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.hasPlatformLineEnds);
    if (exitCode == 2) {
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(output), qPrintable(run.err));
    } else {
        QCOMPARE(run.out, output);
        QCOMPARE(run.err, QString());
    }
}

void WordsTest::readsEngwoordDatByDefault()
{
    QVERIFY(writeWordList("2\nplum\nPear\n", m_dir->filePath(QStringLiteral("engwoord.dat"))));
    const Run run = runWords(m_dir->path(), {});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.startsWith(QStringLiteral("engwoord.dat: item 3: \"Pear\"")), qPrintable(run.out));
}

// The checker opens only what the game opens: a named pipe or a device is refused at once.
void WordsTest::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "named pipe";
    QTest::newRow("device") << "device";
}

void WordsTest::onlyARegularFileIsRead()
{
    QFETCH(QString, kind);
    if (!UnusualFiles::exist())
        QSKIP("no named pipes or devices in a folder on this system");
    const QString path = m_dir->filePath(QStringLiteral("list.dat"));
    if (kind == QStringLiteral("named pipe"))
        QVERIFY(UnusualFiles::makeNamedPipe(path));
    else
        QVERIFY(UnusualFiles::linkToDevice(path));
    const Run run = runWords(m_dir->path(), {QStringLiteral("list.dat")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("tobrelo-words: cannot open \"list.dat\": it is a %1, not a regular file\n").arg(kind));
}

void WordsTest::missingFileIsUnreadable()
{
    const Run run = runWords(m_dir->path(), {QStringLiteral("nothere.dat")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("tobrelo-words: cannot open \"nothere.dat\"")),
             qPrintable(run.err));
}

// A name is bytes to Linux: one written in Latin-1 by an older system opens, and is shown with
// its stray bytes as escapes, and a name that is valid UTF-8 is shown as it is.
void WordsTest::nameThatIsNotUtf8IsOpened_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Latin-1") << QByteArray("caf\xe9.dat") << "caf\\xe9.dat";
    QTest::newRow("a lone continuation byte") << QByteArray("\x80.dat") << "\\x80.dat";
    QTest::newRow("a sequence cut short") << QByteArray("ab\xe2\x82.dat") << "ab\\xe2\\x82.dat";
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf" "b.dat") << "a\\xc0\\xafb.dat";
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.dat") << QString::fromUtf8("caf\xc3\xa9.dat");
    QTest::newRow("a byte-order mark first") << QByteArray("\xef\xbb\xbflist.dat") << "\\ufefflist.dat";
}

void WordsTest::nameThatIsNotUtf8IsOpened()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        QSKIP("Windows names are text, never stray bytes");
    std::FILE *file = std::fopen(QFile::encodeName(m_dir->path()) + "/" + name, "wb");
    QVERIFY(file);
    std::fputs("2\nplum\npear\n", file);
    std::fclose(file);

    // A QProcess argument is text, so the shell makes the bytes, from octal escapes.
    QByteArray octal;
    for (const char byte : name)
        octal += "\\" + QByteArray::number(uchar(byte), 8);
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%1')\"").arg(QString::fromLatin1(octal)),
                                             QStringLiteral(TOBRELO_WORDS)});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), shown + ": 2 words, no problems\n");
    QCOMPARE(process.exitCode(), 0);
}

void WordsTest::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errStart");

    const QString usage = QStringLiteral("usage: tobrelo-words [FILE]\n       tobrelo-words --help | --version\n");
    QTest::newRow("--version gives the project's version")
        << QStringList{"--version"} << 0
        << QStringLiteral("tobrelo-words (%1) %2\n").arg(QLatin1StringView(ProductName), QLatin1StringView(ProductVersion))
        << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("an unknown option") << QStringList{"--verbose"} << 2 << QString() << usage;
    QTest::newRow("two files") << QStringList{"a.dat", "b.dat"} << 2 << QString() << usage;
}

void WordsTest::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errStart);

    const Run run = runWords(m_dir->path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    if (errStart.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.startsWith(errStart), qPrintable(run.err));
}

void WordsTest::invisibleCharacterIsEscaped_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("escape");

    for (const uint c : {0x2000u, 0x2002u, 0x2003u, 0x2009u, 0x200Au, 0x3000u, 0x115Fu, 0x1160u, 0x3164u,
                         0xFFA0u, 0x2800u, 0x034Fu, 0xFE00u, 0xFE0Fu, 0x17B4u, 0xE0100u}) {
        const QString code = QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0'));
        QTest::newRow(qPrintable("U+" + code.toUpper())) << c << "\\u" + code;
    }
}

// A character a reader cannot see, or cannot tell from a blank, is shown as an escape in the
// word and named by its code point among the characters that block it, and as an escape in
// a count that is not a number.
void WordsTest::invisibleCharacterIsEscaped()
{
    QFETCH(uint, character);
    QFETCH(QString, escape);
    const char32_t c = character;
    const QByteArray raw = QString::fromUcs4(&c, 1).toUtf8();
    const QString name = QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();

    QVERIFY(writeWordList("1\npl" + raw + "um\n", m_dir->filePath(QStringLiteral("list.dat"))));
    Run run = runWords(m_dir->path(), {QStringLiteral("list.dat")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, "list.dat: item 2: \"pl" + escape + "um\": " + name
                          + " is never uncovered by the letter buttons, so the word can never be completed\n"
                            "list.dat: 1 word, 1 problem\n");

    QVERIFY(writeWordList("2" + raw + "\nplum\npear\n", m_dir->filePath(QStringLiteral("list.dat"))));
    run = runWords(m_dir->path(), {QStringLiteral("list.dat")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "tobrelo-words: The word list \"list.dat\" should begin with the number of words, but its "
                      "first item is \"2" + escape + "\", not a number.\n");
}

void WordsTest::unwritableOutputIsSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list");

    QTest::newRow("no problems") << QStringList{"list.dat"} << QByteArray("2\nplum\npear\n");
    QTest::newRow("problems") << QStringList{"list.dat"} << QByteArray("3\nplum\nPear\n");
    QTest::newRow("many problems")
        << QStringList{"list.dat"} << "500\n" + QByteArray("Pear\n").repeated(500);
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray();
}

// A report that could not be written says so, with a status of its own, never the status of a
// report that was read.
void WordsTest::unwritableOutputIsSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device that is always full (Linux)");
    QVERIFY(writeWordList(list, m_dir->filePath(QStringLiteral("list.dat"))));

    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(TOBRELO_WORDS), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("tobrelo-words: cannot write the report to standard output: %1\n")
                 .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    QCOMPARE(process.exitCode(), 3);
}

QTEST_GUILESS_MAIN(WordsTest)
#include "tst_words.moc"
