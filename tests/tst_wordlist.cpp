// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filechannels.h"
#include "gameerror.h"
#include "gamehost.h"
#include "gamestart.h"
#include "session.h"
#include "unusualfiles.h"
#include "trickledevice.h"
#include "wordlist.h"
#include "wordlistfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <limits>
#include <vector>

// Reads the list on `device` the way a game start does and returns word `keep`, or the
// failure's message led by "error: ". Words of any length are let through, so that the
// reading itself is seen.
static QString readWordFrom(QIODevice &device, qint64 keep)
{
    // The name passed here is only what the messages quote; the bytes come from the device,
    // whatever it is.
    WordListReader reader(device, QStringLiteral("engwoord.dat"));
    try {
        // The count is the first item of the list, so it has to be taken off the device before
        // readWords can start at word 1.
        const qint64 count = reader.readCount();
        // Words are numbered from 1. Clipping keep to the count turns a request past the end of
        // the list into one for its last word.
        const Word word = reader.readWords(count, std::min(keep, count), std::numeric_limits<qint64>::max());
        // A word that is not whole carries only its beginning in text, while length still gives
        // the full count. Reporting both lets a test check a word of 1,000,000 characters against
        // a short string.
        if (!word.isWhole)
            return QStringLiteral("long: %1 characters, starting %2").arg(word.length).arg(word.text.left(8));
        return word.text;
    } catch (const GameError &error) {
        // Failures come back as strings too, so a table can list words and messages in one column
        // and a single QCOMPARE serves both.
        return QStringLiteral("error: ") + error.message();
    }
}

// Runs the reader on a list held in memory. keep is the number of the wanted word, counted from 1.
static QString readWord(const QByteArray &list, qint64 keep)
{
    // The data has to be set before the buffer is opened, since QBuffer ignores setData() while it
    // is open.
    QBuffer buffer;
    buffer.setData(list);
    buffer.open(QIODevice::ReadOnly);
    return readWordFrom(buffer, keep);
}

// A game start needs nothing of the windows; the word choice runs without them.
class NoWindows : public GameHost
{
public:
    void playCue(const QString &) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
    void tell(const QString &, const QString &) override {}
    QString secretWord() const override { return {}; }
    void reloadWindow() override {}
    void endProgram() override {}
};

// What a game start in the working folder makes of its word list: "word: " and the word, or
// "error: " and the message. A game start that has not ended after a minute is taken as hung:
// the test fails, rather than wait for ever with it.
static QString gameStartHere()
{
    // The promise is shared between this function and the thread because either may finish last:
    // after a timeout this function returns while the thread may still be running, and a promise
    // on this stack would then be gone when the thread sets it.
    auto outcome = std::make_shared<std::promise<QString>>();
    std::future<QString> result = outcome->get_future();
    // The thread is detached because joining it would wait for a hung game start, which is just
    // what the time limit is there to avoid.
    std::thread([outcome] {
        // The host and the session live on the thread's own stack, so they stay valid if the
        // caller gives up first. The host is made before the session that refers to it, and so is
        // destroyed after it.
        NoWindows host;
        Session session(host);
        // Seeded with 0, the generator draws r = 0.548813.
        session.timeOfDay = [] { return 0.0f; };
        try {
            // The argument is worked out before set_value runs. If chooseGameWord throws, the
            // promise is therefore still unset and the handler can set it; setting it twice would
            // itself throw.
            outcome->set_value(QStringLiteral("word: ") + chooseGameWord(session));
        } catch (const GameError &error) {
            outcome->set_value(QStringLiteral("error: ") + error.message());
        }
    }).detach();
    // No expected outcome reads "hung", so a timeout shows up as an ordinary mismatch in the
    // calling test.
    if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready)
        return QStringLiteral("hung");
    return result.get();
}


// Qt Test runs the private slots in the order they are declared; a slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row. The tests
// share the process's working folder, so each test that needs files first moves to its own folder.
// The tests on pure reading use lists in memory and touch no folder.
class WordListTest : public QObject
{
    Q_OBJECT

private slots:
    void readsItems_data();
    void readsItems();
    void passingWordsFindsTheSameItemsAsReadingThem();
    void failsWithAMessageNamingTheFault_data();
    void failsWithAMessageNamingTheFault();
    void readsTheSameHoweverFewBytesEachReadBrings_data();
    void readsTheSameHoweverFewBytesEachReadBrings();
    void decodesUtf8ElseWindows1252_data();
    void decodesUtf8ElseWindows1252();
    void pickIndexStaysWithinTheList_data();
    void pickIndexStaysWithinTheList();
    void itemsAfterTheLastWordAreNeverRead();
    void itemsLongerThanABlockAreCountedWhole();
    void hugeCountFailsAtOnceWithoutReservingMemory();
    void chooseWordKeepsTheFileOpenOnChannelOne();
    void missingFileNamesTheFileAndFolder();
    void systemReasonEndsInOneFullStop_data();
    void systemReasonEndsInOneFullStop();
    void hostileFilesEndAtOnceWithAMessage_data();
    void hostileFilesEndAtOnceWithAMessage();
    void deletedWorkingFolderIsSaid();
    void channelStillOpenIsAnError();

private:
    // Used by chooseWordKeepsTheFileOpenOnChannelOne, which writes the list here, and by
    // channelStillOpenIsAnError, which reads what that test left behind. The folder is removed
    // together with the test object.
    QTemporaryDir m_dir;
};

// Rows pair a list with the number of a word, counted from 1, and the text expected for it. The
// column names and types must match the QFETCH lines in readsItems.
void WordListTest::readsItems_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint64>("keep");
    QTest::addColumn<QString>("word");

    QTest::newRow("crlf lines") << QByteArray("3\r\nplum\r\npear\r\nfig\r\n") << qint64(2) << "pear";
    QTest::newRow("lf lines") << QByteArray("3\nplum\npear\nfig\n") << qint64(3) << "fig";
    QTest::newRow("lone cr lines") << QByteArray("3\rplum\rpear\rfig") << qint64(2) << "pear";
    QTest::newRow("commas") << QByteArray("3,plum,pear,fig") << qint64(3) << "fig";
    QTest::newRow("commas and lines mixed") << QByteArray("3\nplum,pear\nfig") << qint64(2) << "pear";
    // If an empty item were counted between a comma and the line end after it, the items would
    // shift and word 2 would no longer be "pear".
    QTest::newRow("comma at line end is one separator") << QByteArray("2,\nplum,\npear,\n") << qint64(2) << "pear";
    QTest::newRow("blanks before an item dropped") << QByteArray("  2\n   plum\n\t pear") << qint64(2) << "pear";
    QTest::newRow("blanks after an item dropped") << QByteArray("2 \nplum  \npear \t\n") << qint64(1) << "plum";
    // Line ends in a row hold no item between them, unlike commas in a row, which do: in the row
    // "3,a,,c" below, word 2 is the empty text.
    QTest::newRow("blank lines skipped") << QByteArray("2\n\n\r\nplum\n\n\npear\n") << qint64(2) << "pear";
    QTest::newRow("quoted word") << QByteArray("1\n\"plum\"\n") << qint64(1) << "plum";
    QTest::newRow("quoted with comma and blanks") << QByteArray("2\n\"a, b c\",x") << qint64(1) << "a, b c";
    // Inside quotes a line end is part of the word, just as a comma is, so the item goes on to the
    // closing quote.
    QTest::newRow("quoted over a line end") << QByteArray("1\n\"two\nlines\"") << qint64(1) << "two\nlines";
    // What stands between a closing quote and the next separator is dropped: "jam" neither joins
    // "plum" nor becomes an item of its own, so word 2 is "pear".
    QTest::newRow("text after closing quote ignored") << QByteArray("2\n\"plum\"jam,pear") << qint64(2) << "pear";
    // A pair of quotes with nothing between them is a word of no characters, and it counts,
    // whereas an empty line does not.
    QTest::newRow("empty quoted word") << QByteArray("2\n\"\"\npear") << qint64(1) << "";
    QTest::newRow("empty item between commas") << QByteArray("3,a,,c") << qint64(2) << "";
    QTest::newRow("quoted count") << QByteArray("\"2\",plum,pear") << qint64(2) << "pear";
    // The words before the chosen one are passed without being kept: what lies between them
    // must count the same there as where a word is read.
    QTest::newRow("text after a closing quote, words after it") << QByteArray("3\n\"plum\"jam,pear\nfig") << qint64(3) << "fig";
    QTest::newRow("blank and text after a closing quote") << QByteArray("3\n\"plum\" jam\npear\nfig") << qint64(3) << "fig";
    QTest::newRow("blank-only lines between words") << QByteArray("3\nplum\n \n\t\n \t \r\npear\nfig") << qint64(3) << "fig";
    QTest::newRow("tab-only line first") << QByteArray("2\n\t\nplum\npear") << qint64(2) << "pear";
    QTest::newRow("tabs between items") << QByteArray("3\nplum,\t\npear\t,\tfig") << qint64(3) << "fig";
    QTest::newRow("empty items between commas, words after them") << QByteArray("4,a,,c,d") << qint64(4) << "d";
    // Three commas enclose two empty items, so the five words are "plum", two empty ones, "pear"
    // and "fig".
    QTest::newRow("two empty items in a row") << QByteArray("5\nplum,,,pear\nfig") << qint64(5) << "fig";
    QTest::newRow("empty item at the start of a line") << QByteArray("3\n,pear\nfig") << qint64(3) << "fig";
    QTest::newRow("words unchanged") << QByteArray("3\nPlum\n42\nice-cream") << qint64(1) << "Plum";
    QTest::newRow("digits stay text") << QByteArray("3\nPlum\n0042\nice-cream") << qint64(2) << "0042";
    QTest::newRow("hyphen stays") << QByteArray("3\nPlum\n42\nice-cream") << qint64(3) << "ice-cream";
    // The count decides how long the list is; "fig" and "kiwi" lie beyond it and are ignored
    // without a message.
    QTest::newRow("count smaller than words") << QByteArray("2\nplum\npear\nfig\nkiwi") << qint64(2) << "pear";
    QTest::newRow("count with zero fraction") << QByteArray("2.0\nplum\npear") << qint64(2) << "pear";
    QTest::newRow("count with plus sign") << QByteArray("+1\nplum") << qint64(1) << "plum";
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows it; written in one piece, the "1" would become part of the last escape.
    QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF" "1\r\nplum\r\n") << qint64(1) << "plum";
    QTest::newRow("15 characters") << QByteArray("1\nabcdefghijklmno") << qint64(1) << "abcdefghijklmno";
    // The limit of 15 characters belongs to the choice of a word for the game. The reader takes
    // its limit from its caller, and readWordFrom passes the largest number there is.
    QTest::newRow("16 characters read like any other") << QByteArray("1\nabcdefghijklmnop") << qint64(1) << "abcdefghijklmnop";
    // One sign, 62 zeros and a 1 make 64 characters, the longest count that is accepted. The
    // failure table holds the same item with one more zero, 65 characters, which is refused.
    QTest::newRow("count of 64 characters") << "+" + QByteArray(62, '0') + "1\nplum" << qint64(1) << "plum";
    // Blanks after an item do not count towards its length; otherwise these 1000 would push the
    // count past 64 characters.
    QTest::newRow("count followed by many blanks") << "1" + QByteArray(1000, ' ') + "\nplum" << qint64(1) << "plum";
    // The sizes are given by hand, 7 bytes and 5 characters, because a conversion from a plain
    // literal would stop at the nul.
    QTest::newRow("nul byte inside a word") << QByteArray("1\nab\0cd", 7) << qint64(1) << QString::fromLatin1("ab\0cd", 5);
    QTest::newRow("count with leading zeros") << QByteArray("002\r\nplum\r\npear\r\n") << qint64(2) << "pear";
    QTest::newRow("byte-order mark before a quoted count") << QByteArray("\xEF\xBB\xBF\"2\"\r\nplum\r\npear") << qint64(2) << "pear";
    QTest::newRow("utf-8 word of 15 characters in 30 bytes") << QByteArray("1\n" + QByteArray("\xC3\xA9").repeated(15)) << qint64(1) << QString(15, QChar(0xE9));

    // The words before and after the chosen one are passed 64 bytes at a time, from blocks of
    // 256 KiB: item ends that fall on the edges of those pieces.
    const auto padTo = [](const QByteArray &head, qsizetype size) { return head + QByteArray(size - head.size(), 'x'); };
    // The head fills 63 bytes, so the carriage return is byte 64, the last of a piece, and the
    // line feed begins the next one. The two must still act as one line end.
    QTest::newRow("cr lf split over two pieces") << padTo("3\n", 63) + "\r\npear\r\nfig" << qint64(2) << "pear";
    QTest::newRow("comma last of a piece") << padTo("3\n", 63) + ",pear,fig" << qint64(2) << "pear";
    // The first comma is byte 64 and ends the long word; the second is byte 65. The empty item
    // between them has no bytes of its own, yet it must count as word 2 for "pear" to be word 3.
    QTest::newRow("empty item first of a piece") << padTo("4\n", 63) + ",,pear,fig" << qint64(3) << "pear";
    // The quote opens at byte 3 and 70 letters follow, so the edge at 64 falls inside the quoted
    // word. That a quote is open must carry over, or the comma and line end after the edge would
    // split the word.
    QTest::newRow("quoted item over a piece end") << "3\n\"" + QByteArray(70, 'y') + ",\n\"\npear\nfig" << qint64(2) << "pear";
    // The closing quote is byte 64, so the next piece starts with text that has to be dropped up
    // to the comma. Taken for a new item, "tail" would become word 2.
    QTest::newRow("closing quote last of a piece") << padTo("3\n\"", 63) + "\"tail,\npear\nfig" << qint64(2) << "pear";
    QTest::newRow("chosen word first of a piece") << padTo("3\n", 63) + "\npear\nfig" << qint64(2) << "pear";
    // 256 KiB is 262144 bytes: the carriage return is the last byte of the first block and the
    // line feed the first of the second.
    QTest::newRow("cr lf split over two blocks") << padTo("3\n", 262143) + "\r\npear\r\nfig" << qint64(2) << "pear";
    // Word 1 is chosen, but the other three are still passed to check the count, across the block
    // edge and through a quoted word with separators in it.
    QTest::newRow("words after the chosen one over a block end") << "4\nplum\n" + padTo("", 262150) + "\n\"a,\nb\"\nfig" << qint64(1) << "plum";
}

void WordListTest::readsItems()
{
    QFETCH(QByteArray, list);
    QFETCH(qint64, keep);
    QFETCH(QString, word);
    QCOMPARE(readWord(list, keep), word);
}

// Every list of up to six bytes made of a letter and the bytes that separate, blank or quote
// items, read twice: item by item, as tobrelo-words reads a list, and as a game start reads it,
// passing the words it does not keep. Both must find the same words and the same faults.
void WordListTest::passingWordsFindsTheSameItemsAsReadingThem()
{
    // These seven bytes are the ones the reader treats differently, with "a" standing for ordinary
    // text. Bodies of up to six of them come to 1 + 7 + 49 + ... + 117649 = 137257 lists.
    const QByteArray alphabet = "a,\r\n \t\"";
    constexpr int LongestBody = 6;
    for (int length = 0; length <= LongestBody; ++length) {
        // One index into the alphabet for each byte of the body. Together they count upwards in
        // base 7 with the first digit turning fastest: for length 2, "aa" is followed by ",a".
        std::vector<int> digits(length, 0);
        QByteArray body(length, Qt::Uninitialized);
        // The end is tested at the bottom so that length 0 gets one pass as well, with the empty
        // body.
        for (;;) {
            for (int i = 0; i < length; ++i)
                body[i] = alphabet[digits[i]];

            QStringList items;
            QString failure;
            {
                QBuffer buffer;
                // Six bytes can hold at most seven items, so 9 is more than any body has. The loop
                // below stops at the end of the data, not at this count.
                buffer.setData("9\n" + body);
                buffer.open(QIODevice::ReadOnly);
                WordListReader reader(buffer, QStringLiteral("engwoord.dat"));
                reader.readCount();
                try {
                    Word word;
                    // readWord returns false once the list has ended. A limit of 64 is above the
                    // six bytes a body can have, so no word comes out shortened. Words read before
                    // a fault stay in items.
                    while (reader.readWord(word, 64))
                        items << word.text;
                } catch (const GameError &error) {
                    failure = QStringLiteral("error: ") + error.message();
                }
            }
            const qint64 found = items.size();
            // Two counts are tried: the number of words found, which must work, and one more,
            // which must fail. With 2 words found these are 2 and 3. With none found only 1 is
            // tried, since a count of 0 is refused for itself.
            for (qint64 count = std::max<qint64>(found, 1); count <= found + 1; ++count) {
                const QByteArray list = QByteArray::number(count) + "\n" + body;
                // Each position is kept in turn, so every item is once the chosen word and
                // otherwise one that is passed before or after it.
                for (qint64 keep = 1; keep <= count; ++keep) {
                    // Within the words found, the word itself is expected, even if a fault
                    // follows, since reading ends at the count. With one word too many, the reader
                    // meets the fault if there is one, and otherwise the end of the list.
                    QString expected;
                    if (count <= found)
                        expected = items[keep - 1];
                    else if (!failure.isEmpty())
                        expected = failure;
                    else
                        expected = QStringLiteral("error: The word list \"engwoord.dat\" ends after %1, but it says it holds %2.")
                                       .arg(found == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(found))
                                       .arg(count);
                    const QString read = readWord(list, keep);
                    // Compared by hand so that the failure can show the list percent-encoded; its
                    // line ends, tabs and blanks would be hard to tell apart in plain text.
                    if (read != expected)
                        QFAIL(qPrintable(QStringLiteral("list %1, word %2: read \"%3\", item by item \"%4\"")
                                             .arg(QString::fromLatin1(list.toPercentEncoding()),
                                                  QString::number(keep), read, expected)));
                }
            }

            // Adds 1 to the base-7 number. A digit that reaches 7 goes back to 0 and carries into
            // the next: indexes 6, 0 become 0, 1.
            int i = 0;
            while (i < length && ++digits[i] == alphabet.size())
                digits[i++] = 0;
            // The carry ran past the last digit, so every body of this length has been tried.
            if (i == length)
                break;
        }
    }
}

// Each row gives a faulty list and the full message for it. The test asks for word 1 throughout,
// so rows with a good first word also show that a fault further on, up to the count, still fails
// the reading.
void WordListTest::failsWithAMessageNamingTheFault_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty file") << QByteArray("") << "error: The word list \"engwoord.dat\" is empty: it should begin with the number of words.";
    QTest::newRow("only blanks") << QByteArray(" \r\n \n") << "error: The word list \"engwoord.dat\" is empty: it should begin with the number of words.";
    QTest::newRow("not a number") << QByteArray("plum\npear") << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"plum\", not a number.";
    QTest::newRow("number with a tail") << QByteArray("3x\na") << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"3x\", not a number.";
    QTest::newRow("not whole") << QByteArray("2.5\na\nb\nc") << "error: The number of words in \"engwoord.dat\" is 2.5, which is not a whole number.";
    QTest::newRow("negative") << QByteArray("-3\na") << "error: The number of words in \"engwoord.dat\" is -3; it must be at least 1.";
    QTest::newRow("zero") << QByteArray("0\na") << "error: The number of words in \"engwoord.dat\" is 0; it must be at least 1.";
    // The largest count accepted is 2147483647, the highest signed 32-bit value; this row is one
    // above it.
    QTest::newRow("beyond 32 bits") << QByteArray("2147483648\na") << "error: The number of words in \"engwoord.dat\" is 2147483648, more than the largest possible list of 2147483647 words.";
    // This number does not fit in 64 bits either, yet the message must repeat every digit as the
    // list has it.
    QTest::newRow("far beyond 32 bits") << QByteArray("99999999999999999999999\na") << "error: The number of words in \"engwoord.dat\" is 99999999999999999999999, more than the largest possible list of 2147483647 words.";
    QTest::newRow("fewer words than the count") << QByteArray("5\nplum\npear\nfig\n") << "error: The word list \"engwoord.dat\" ends after 3 words, but it says it holds 5.";
    QTest::newRow("one word short") << QByteArray("2\nplum\n") << "error: The word list \"engwoord.dat\" ends after 1 word, but it says it holds 2.";
    QTest::newRow("count only") << QByteArray("1") << "error: The word list \"engwoord.dat\" ends after 0 words, but it says it holds 1.";
    // The open quote swallows "fig" and the rest of the list, so the fault is reported for word 2
    // and not as a list that is one word short.
    QTest::newRow("unterminated quote") << QByteArray("3\nplum\n\"pear\nfig\n") << "error: Word 2 of the word list \"engwoord.dat\" opens a double quote that is never closed.";
    QTest::newRow("unterminated quoted count") << QByteArray("\"3\nplum") << "error: The count at the start of the word list \"engwoord.dat\" opens a double quote that is never closed.";
    // The size is given because the bytes include nuls. The first item ends at the carriage
    // return; byte 0x89 cannot begin a UTF-8 character, so the item is decoded as Windows-1252,
    // where that byte is the per mille sign.
    QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"\u2030PNG\", not a number.";
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << "error: The word list \"engwoord.dat\" is empty: it should begin with the number of words.";
    QTest::newRow("blank inside the count") << QByteArray("1 2\nplum\npear") << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"1 2\", not a number.";
    // The sign is kept in the message, which quotes the count as written, but the value is treated
    // as zero.
    QTest::newRow("minus zero") << QByteArray("-0\nplum") << "error: The number of words in \"engwoord.dat\" is -0; it must be at least 1.";
    QTest::newRow("far below zero") << QByteArray("-99999999999\nplum") << "error: The number of words in \"engwoord.dat\" is -99999999999; it must be at least 1.";
    QTest::newRow("lone double quote") << QByteArray("\"") << "error: The count at the start of the word list \"engwoord.dat\" opens a double quote that is never closed.";
    QTest::newRow("unterminated quote in the last word counted") << QByteArray("2\r\nplum\r\n\"pear\r\n") << "error: Word 2 of the word list \"engwoord.dat\" opens a double quote that is never closed.";
    // An item over 64 characters is refused for its length, whatever it holds, and only its first
    // 40 characters are shown, followed by an ellipsis.
    QTest::newRow("long first item shortened") << QByteArray(100, 'x') << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item, \"" + QString(40, 'x') + "\u2026\", is longer than any number.";
    QTest::newRow("count of 65 characters") << "+" + QByteArray(63, '0') + "1\nplum" << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item, \"+" + QString(39, '0') + "\u2026\", is longer than any number.";
    QTest::newRow("quoted count longer than any number") << "\"" + QByteArray(65, '1') + "\"\nplum" << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item, \"" + QString(40, '1') + "\u2026\", is longer than any number.";
    // Control characters are written out as escapes, so the message stays readable and does not
    // act on the terminal or window that shows it.
    QTest::newRow("control characters in the count escaped") << QByteArray("\x1b]0;owned\x07\nplum") << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"\\x1b]0;owned\\x07\", not a number.";
    QTest::newRow("nul in the count escaped") << QByteArray("1\0\nplum", 8) << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"1\\0\", not a number.";
    const auto padTo = [](const QByteArray &head, qsizetype size) { return head + QByteArray(size - head.size(), 'x'); };
    // The list is exactly 64 bytes and has no separator at its end. The last word must still be
    // counted, which makes 2 words and not 1.
    QTest::newRow("file ends at the end of a piece") << padTo("3\nplum\n", 64) << "error: The word list \"engwoord.dat\" ends after 2 words, but it says it holds 3.";
    QTest::newRow("open quote over a block end") << "3\nplum\n\"" + QByteArray(300000, 'x') << "error: Word 2 of the word list \"engwoord.dat\" opens a double quote that is never closed.";
}

void WordListTest::failsWithAMessageNamingTheFault()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, message);
    QCOMPARE(readWord(list, 1), message);
}

// The step column is the number of bytes each read brings. Every row places something that belongs
// together, such as a mark, a line end or a quoted word, across several reads.
void WordListTest::readsTheSameHoweverFewBytesEachReadBrings_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<qint64>("keep");
    QTest::addColumn<QString>("result");

    const QByteArray tenWords = "10\r\none\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight\r\nnine\r\nten\r\n";
    // The mark takes three bytes and here arrives one at a time, so the reader has to gather bytes
    // before it can tell whether a mark is there.
    QTest::newRow("byte-order mark, one byte a read") << QByteArray("\xEF\xBB\xBF" "2\r\nplum\r\npear\r\n") << qint64(1) << qint64(2) << "pear";
    QTest::newRow("byte-order mark, two bytes a read") << QByteArray("\xEF\xBB\xBF" "2\r\nplum\r\npear\r\n") << qint64(2) << qint64(1) << "plum";
    QTest::newRow("byte-order mark only, one byte a read") << QByteArray("\xEF\xBB\xBF") << qint64(1) << qint64(1) << "error: The word list \"engwoord.dat\" is empty: it should begin with the number of words.";
    // The list is shorter than a mark. The bytes fetched to look for one must still be read as the
    // count.
    QTest::newRow("two bytes that are not a mark") << QByteArray("1\n") << qint64(1) << qint64(1) << "error: The word list \"engwoord.dat\" ends after 0 words, but it says it holds 1.";
    // Four bytes at a time, the second read ends with the carriage return after "plum" and the
    // third begins with its line feed.
    QTest::newRow("cr and lf in different reads") << QByteArray("2\r\nplum\r\npear") << qint64(4) << qint64(2) << "pear";
    QTest::newRow("words passed three bytes a read") << tenWords << qint64(3) << qint64(9) << "nine";
    QTest::newRow("last word, one byte a read") << tenWords << qint64(1) << qint64(10) << "ten";
    QTest::newRow("quoted words over many reads") << QByteArray("3\n\"a, b\"\nplum\n\"c\nd\"") << qint64(1) << qint64(3) << "c\nd";
    QTest::newRow("open quote passed over reads") << QByteArray("3\nplum\n\"pear,fig\n") << qint64(2) << qint64(1) << "error: Word 2 of the word list \"engwoord.dat\" opens a double quote that is never closed.";
    // Blanks can only be dropped once it is known that nothing but a separator follows. Here a "2"
    // comes after 100 of them, so they all belong to the item, which is then 102 characters long.
    QTest::newRow("blanks inside the count over reads") << "1" + QByteArray(100, ' ') + "2\nplum" << qint64(50) << qint64(1)
        << "error: The word list \"engwoord.dat\" should begin with the number of words, but its first item, \"1" + QString(39, ' ') + "\u2026\", is longer than any number.";
    // These are the last two bytes of a byte-order mark, but in the middle of the list they are
    // ordinary text. They are not valid UTF-8, so the word is read as Windows-1252.
    QTest::newRow("windows-1252 word, one byte a read") << QByteArray("2\r\nplum\r\n\xBB\xBF" "3\r\n") << qint64(1) << qint64(2) << QString::fromUtf8("\u00BB\u00BF" "3");
    QTest::newRow("too few words, one byte a read") << QByteArray("5,plum,pear") << qint64(1) << qint64(5) << "error: The word list \"engwoord.dat\" ends after 2 words, but it says it holds 5.";
}

// A file on local disk hands over a whole block at each read; a pipe or a network folder may
// not, and the list must read the same.
void WordListTest::readsTheSameHoweverFewBytesEachReadBrings()
{
    QFETCH(QByteArray, list);
    QFETCH(qint64, step);
    QFETCH(qint64, keep);
    QFETCH(QString, result);
    TrickleDevice device(list, step);
    QCOMPARE(readWordFrom(device, keep), result);
    // The same list from a buffer must match the same row, which shows that the expected result
    // does not depend on the size of the reads.
    QCOMPARE(readWord(list, keep), result);
}

// A word is decoded as UTF-8 if all its bytes are valid as such; otherwise the whole word is taken
// as Windows-1252, one character for each byte.
void WordListTest::decodesUtf8ElseWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("plum") << "plum";
    QTest::newRow("utf-8 cafe is four characters") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("latin byte cafe") << QByteArray("caf\xE9") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("windows-1252 quotes and euro") << QByteArray("\x93\x80\x94") << QString::fromUtf8("\u201c\u20ac\u201d");
    // Windows-1252 assigns no character to byte 0x81. It becomes the code point of the same value,
    // so the word keeps its length of three.
    QTest::newRow("undefined 1252 byte kept") << QByteArray("a\x81z") << QString::fromUtf8("a\u0081z");
    // The lead byte 0xC3 announces a second byte that is missing, so the word as a whole falls
    // back to Windows-1252.
    QTest::newRow("truncated utf-8") << QByteArray("caf\xC3") << QString::fromUtf8("caf\u00c3");
    QTest::newRow("overlong utf-8 is not utf-8") << QByteArray("\xC0\xAF") << QString::fromUtf8("\u00c0\u00af");
    // These bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("encoded surrogate is not utf-8") << QByteArray("\xED\xA0\x80") << QString::fromUtf8("\u00ed\u00a0\u20ac");
}

void WordListTest::decodesUtf8ElseWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeWord(bytes), text);
}

void WordListTest::pickIndexStaysWithinTheList_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<float>("r");
    QTest::addColumn<qint64>("index");

    // The largest float below 1, which is 1 - 2^-24. A draw r lies from 0 up to but not including
    // 1, so this is the upper edge of its range.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("r 0 gives the first") << qint64(10) << 0.0f << qint64(1);
    QTest::newRow("r just below 1 gives the last") << qint64(10) << belowOne << qint64(10);
    QTest::newRow("count 1") << qint64(1) << belowOne << qint64(1);
    // 4 x 0.5 is 2, and since words are numbered from 1 the result is 3.
    QTest::newRow("middle") << qint64(4) << 0.5f << qint64(3);
    // 2147483647 x (1 - 2^-24) is just over 2147483519; without the fraction and plus 1 that is
    // 2147483520. Worked out in float, the count would first round to 2147483648 and the result
    // would be one higher.
    QTest::newRow("largest count, r just below 1") << qint64(2147483647) << belowOne << qint64(2147483520);
    QTest::newRow("largest count, r 0") << qint64(2147483647) << 0.0f << qint64(1);
}

void WordListTest::pickIndexStaysWithinTheList()
{
    QFETCH(qint64, count);
    QFETCH(float, r);
    QFETCH(qint64, index);
    QCOMPARE(pickIndex(count, r), index);
}

// Both the chosen word and the count are 2 here, so reading can stop at "pear".
void WordListTest::itemsAfterTheLastWordAreNeverRead()
{
    // An unterminated quote after word N would be an error if it were read.
    QCOMPARE(readWord("2\nplum\npear\n\"broken", 2), QStringLiteral("pear"));
}

void WordListTest::itemsLongerThanABlockAreCountedWhole()
{
    // The reader keeps the start of a long word and counts the rest as it passes.
    const QByteArray longWord(1'000'000, 'q');
    // Each long word spans several blocks of 256 KiB. The two blanks after the first are dropped,
    // leaving 1000000 characters; the one inside the quotes belongs to the second and makes
    // 1000001.
    const QByteArray list = "4\nplum\n" + longWord + "  \n\"" + longWord + " \"\nfig";
    QCOMPARE(readWord(list, 2), QStringLiteral("long: 1000000 characters, starting qqqqqqqq"));
    QCOMPARE(readWord(list, 3), QStringLiteral("long: 1000001 characters, starting qqqqqqqq"));
    // Both long words are passed here without being kept, and the word after them must still be
    // found at its place.
    QCOMPARE(readWord(list, 4), QStringLiteral("fig"));
}

void WordListTest::hugeCountFailsAtOnceWithoutReservingMemory()
{
    // Room set aside for as many words as the count claims would exhaust memory before the list
    // was seen to be empty.
    QCOMPARE(readWord("2000000000", 1),
             QStringLiteral("error: The word list \"engwoord.dat\" ends after 0 words, but it says it holds 2000000000."));
    QCOMPARE(readWord("2147483647\nplum\npear", 1),
             QStringLiteral("error: The word list \"engwoord.dat\" ends after 2 words, but it says it holds 2147483647."));
}

void WordListTest::chooseWordKeepsTheFileOpenOnChannelOne()
{
    QVERIFY(m_dir.isValid());
    // chooseWord is given no path; it looks for the list in the working folder.
    QDir::setCurrent(m_dir.path());
    QVERIFY(writeWordList("3\r\nplum\r\npear\r\nfig\r\n"));

    FileChannels channels;
    // With three words, r = 0 gives word 1. Further down, 3 x 0.99 is 2.97, which gives word 3.
    // The last argument is the most characters a word may have.
    QCOMPARE(chooseWord(channels, 0.0f, 15).text, QStringLiteral("plum"));
    QVERIFY(channels.isOpen(WordListChannel));
    // Closing is needed before the next choice, because chooseWord refuses to open channel 1 while
    // it is in use.
    channels.closeAll();
    QVERIFY(!channels.isOpen(WordListChannel));
    QCOMPARE(chooseWord(channels, 0.99f, 15).text, QStringLiteral("fig"));
    channels.closeAll();

    // The file is read anew at every game start.
    QVERIFY(writeWordList("1\nkiwi\n"));
    // This one-word list stays in m_dir and is the one channelStillOpenIsAnError chooses from
    // later.
    QCOMPARE(chooseWord(channels, 0.99f, 15).text, QStringLiteral("kiwi"));
}

void WordListTest::missingFileNamesTheFileAndFolder()
{
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    FileChannels channels;
    try {
        chooseWord(channels, 0.5f, 15);
        QFAIL("a missing word list was accepted");
    } catch (const GameError &error) {
        // The reason is the system's own: "No such file or directory" on Linux, "The system
        // cannot find the file specified." on Windows.
        QFile missing(QStringLiteral("engwoord.dat"));
        // Opens the same missing file directly to obtain the system's own reason, so the
        // comparison holds on every platform and in every wording.
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open the file \"engwoord.dat\" in the folder \"%1\": %2")
                     .arg(QDir::toNativeSeparators(QDir::currentPath()), systemReason(missing.errorString())));
        QVERIFY2(error.message().endsWith(QLatin1Char('.')) && !error.message().endsWith(QLatin1String("..")),
                 qPrintable(error.message()));
    }
    // A failed opening must leave the channel free, or the next attempt would report it as already
    // open.
    QVERIFY(!channels.isOpen(WordListChannel));

    // Now the name exists but belongs to a folder, which has to be refused as well.
    QVERIFY(QDir().mkdir(QStringLiteral("engwoord.dat")));
    QVERIFY_THROWS_EXCEPTION(GameError, chooseWord(channels, 0.5f, 15));
}

void WordListTest::hostileFilesEndAtOnceWithAMessage_data()
{
    // How to lay the word list out in the working folder, and what the game start then says;
    // "%1" is the folder.
    QTest::addColumn<std::function<void()>>("make");
    QTest::addColumn<QString>("outcome");

    // Returns a closure rather than writing at once: the table is filled before the test has moved
    // to the row's own folder. The bytes are captured by value because the closure runs after this
    // function has returned. A sparseTo above 0 stretches the file to that size, with zeros after
    // the bytes given.
    const auto write = [](const QByteArray &bytes, qint64 sparseTo = 0) {
        return [bytes, sparseTo] { QVERIFY(writeWordList(bytes, QStringLiteral("engwoord.dat"), sparseTo)); };
    };
    const QString cannotOpen = QStringLiteral("error: Cannot open the file \"engwoord.dat\" in the folder \"%1\": ");
    // The first arg() fills "%1" and the next "%2", so no "%1" is left here for the test to
    // replace by the folder.
    const QString tooLong = QStringLiteral("error: The word \"%1\u2026\" chosen from the word list has %2 characters; a word may have at most 15.");
    const QString countTooLong = QStringLiteral("error: The word list \"engwoord.dat\" should begin with the number of words, but its first item, \"%1\u2026\", is longer than any number.");
    // The 4 is widened before the shift because 4 << 30 does not fit in an int.
    const qint64 fourGiB = qint64(4) << 30;
    // Read through rather than refused at once: one GiB shows as well that nothing is held.
    const qint64 oneGiB = qint64(1) << 30;
    // Each nul byte is shown as the two characters \0 but counts as one, so the 40 characters a
    // message shows take up 80 here.
    const QString nuls = QStringLiteral("\\0").repeated(40);
    // One emoji is four bytes in UTF-8 and two units in a QString, but one character for the limit
    // on a word. The rows with emoji tell these three ways of counting apart.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

    // Named pipes, devices and sockets can be laid out as files only on some systems; elsewhere
    // these rows are left out.
    if (UnusualFiles::exist()) {
        QTest::newRow("named pipe") << std::function<void()>([] { QVERIFY(UnusualFiles::makeNamedPipe(QStringLiteral("engwoord.dat"))); })
                                    << cannotOpen + "it is a named pipe, not a regular file.";
        QTest::newRow("device behind a link") << std::function<void()>([] { QVERIFY(UnusualFiles::linkToDevice(QStringLiteral("engwoord.dat"))); })
                                              << cannotOpen + "it is a device, not a regular file.";
        QTest::newRow("socket") << std::function<void()>([] { QVERIFY(UnusualFiles::makeSocket(QStringLiteral("engwoord.dat"))); })
                                << cannotOpen + "it is a socket, not a regular file.";
    }
    QTest::newRow("folder") << std::function<void()>([] { QVERIFY(QDir().mkdir(QStringLiteral("engwoord.dat"))); })
                            << cannotOpen + "it is a folder, not a regular file.";
    // The closures are wrapped in std::function by name because a row's value must have exactly
    // the type of its column.
    QTest::newRow("no separators") << std::function<void()>(write(QByteArray(64 << 20, 'a')))
                                   << countTooLong.arg(QString(40, 'a'));
    QTest::newRow("4 GiB of zeros") << std::function<void()>(write({}, fourGiB)) << countTooLong.arg(nuls);
    QTest::newRow("a count, then 64 MiB without separators") << std::function<void()>(write("1\n" + QByteArray(64 << 20, 'a')))
                                                             << tooLong.arg(QString(40, 'a')).arg(64 << 20);
    // The file is 1 GiB in all and two of its bytes are the count and its line end, so the word
    // has 1073741822 characters.
    QTest::newRow("a count, then 1 GiB of zeros") << std::function<void()>(write("1\n", oneGiB))
                                                  << tooLong.arg(nuls).arg(oneGiB - 2);
    // The game start here draws r = 0.55, so word 3 of 4: the zeros are passed as word 2.
    QTest::newRow("a count, then 1 GiB of zeros not drawn") << std::function<void()>(write("4\nplum\n", oneGiB))
                                                            << "error: The word list \"engwoord.dat\" ends after 2 words, but it says it holds 4.";
    // Eight emoji are 16 units in a QString, over the limit of 15 if units were counted, so this
    // row fails unless whole characters are.
    QTest::newRow("8 emoji are 8 characters") << std::function<void()>(write("1\n" + emoji.repeated(8).toUtf8()))
                                              << "word: " + emoji.repeated(8);
    QTest::newRow("15 emoji fit") << std::function<void()>(write("1\n" + emoji.repeated(15).toUtf8()))
                                  << "word: " + emoji.repeated(15);
    // At 16 characters the word is too long to play but short enough to be quoted in full, so
    // there is no ellipsis.
    QTest::newRow("16 emoji do not") << std::function<void()>(write("1\n" + emoji.repeated(16).toUtf8()))
                                     << "error: The word \"" + emoji.repeated(16) + "\" chosen from the word list has 16 characters; a word may have at most 15.";
    QTest::newRow("40,000 characters") << std::function<void()>(write("1\n" + QByteArray("\xC3\xA9").repeated(40000)))
                                       << tooLong.arg(QString(40, QChar(0xE9))).arg(40000);
    // The word is cut after 40 whole emoji, which is 80 units; a cut after 40 units would show
    // only 20.
    QTest::newRow("40,000 emoji") << std::function<void()>(write("1\n\"" + emoji.repeated(40000).toUtf8() + "\""))
                                  << tooLong.arg(emoji.repeated(40)).arg(40000);
    // 0xE9 begins a three-byte character in UTF-8 but is not followed by the bytes it needs, so
    // the word is Windows-1252 and its 40000 bytes are 40000 characters.
    QTest::newRow("40,000 bytes that are not utf-8") << std::function<void()>(write("1\n" + QByteArray("\xE9").repeated(39999) + "\xC3"))
                                                     << tooLong.arg(QString(40, QChar(0xE9))).arg(40000);
    // Ten characters up to and including the second control character and ten letters after it
    // make 20: escapes lengthen the message, not the count.
    QTest::newRow("control characters in a long word") << std::function<void()>(write("1\n\x1b]0;owned\x07" "abcdefghij\n"))
                                                       << "error: The word \"\\x1b]0;owned\\x07abcdefghij\" chosen from the word list has 20 characters; a word may have at most 15.";
    QTest::newRow("nul in a long word") << std::function<void()>(write(QByteArray("1\nabcdefgh\0ijklmnopq", 20)))
                                        << "error: The word \"abcdefgh\\0ijklmnopq\" chosen from the word list has 18 characters; a word may have at most 15.";
    QTest::newRow("right-to-left override in a long word") << std::function<void()>(write("1\n\xE2\x80\xAE" "abcdefghijklmnop"))
                                                           << "error: The word \"\\u202eabcdefghijklmnop\" chosen from the word list has 17 characters; a word may have at most 15.";
    // The escapes are for messages only; a word that is accepted reaches the game unchanged.
    QTest::newRow("right-to-left override in a word that fits") << std::function<void()>(write("1\n\xE2\x80\xAE" "plum"))
                                                                << QString::fromUtf8("word: \u202Eplum");
}

// The hostile cases a player can really make: every one ends the game start at once with a
// message naming what is wrong, and none is held in memory.
void WordListTest::hostileFilesEndAtOnceWithAMessage()
{
    QFETCH(std::function<void()>, make);
    QFETCH(QString, outcome);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    // Runs only after the move to the fresh folder, since the closures write to the working
    // folder.
    make();
    // The folder is asked for with currentPath() because the system may give the working folder
    // another spelling than folder.path(), for instance where the path runs through a link.
    QCOMPARE(gameStartHere(), QString(outcome).replace(QStringLiteral("%1"), QDir::toNativeSeparators(QDir::currentPath())));
    // Leaves the folder before it goes out of scope, since a system may refuse to delete a folder
    // that a program is working in.
    QDir::setCurrent(QDir::tempPath());
}

void WordListTest::deletedWorkingFolderIsSaid()
{
    // A list in the folder above, which must never stand in for the working folder's own.
    QTemporaryDir parent;
    QDir::setCurrent(parent.path());
    QVERIFY(writeWordList("1\nplum\n"));
    QVERIFY(QDir().mkdir(QStringLiteral("game")));
    QVERIFY(QDir::setCurrent(QStringLiteral("game")));
    QVERIFY(QFile::copy(QStringLiteral("../engwoord.dat"), QStringLiteral("engwoord.dat")));
    // Shows that the game starts from this folder while it exists, so the failure further down can
    // only come from its removal.
    QCOMPARE(gameStartHere(), QStringLiteral("word: plum"));

    if (!QDir(parent.filePath(QStringLiteral("game"))).removeRecursively()) {
        QDir::setCurrent(QDir::tempPath());
        // Only Windows is excused from deleting the folder; anywhere else a failed removal fails
        // the test here, before the skip is reached.
        QCOMPARE(QOperatingSystemVersion::currentType(), QOperatingSystemVersion::Windows);
        QSKIP("Windows does not delete a program's working folder");
    }
    // The list in the folder above must still be there, or the error below would prove nothing
    // about its being left alone.
    QVERIFY(QFileInfo::exists(parent.filePath(QStringLiteral("engwoord.dat"))));
    QCOMPARE(gameStartHere(), QStringLiteral("error: Cannot open the file \"engwoord.dat\": the working folder no longer exists."));
    QDir::setCurrent(QDir::tempPath());
}

// systemReason adds a full stop where the system's text lacks one and leaves a text that has one
// as it is, because Linux and Windows differ in this.
void WordListTest::systemReasonEndsInOneFullStop_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("sentenceEnd");
    QTest::newRow("Linux") << "No such file or directory" << "No such file or directory.";
    QTest::newRow("Windows") << "The system cannot find the file specified."
                             << "The system cannot find the file specified.";
    QTest::newRow("Windows, access") << "Access is denied." << "Access is denied.";
}

void WordListTest::systemReasonEndsInOneFullStop()
{
    QFETCH(QString, reason);
    QFETCH(QString, sentenceEnd);
    QCOMPARE(systemReason(reason), sentenceEnd);
}

void WordListTest::channelStillOpenIsAnError()
{
    // Relies on the list that chooseWordKeepsTheFileOpenOnChannelOne left in m_dir, so that test
    // has to run first.
    QDir::setCurrent(m_dir.path());
    FileChannels channels;
    // The first choice succeeds and leaves channel 1 open. It stands outside the try block, so its
    // own failure cannot be mistaken for the error expected of the second.
    chooseWord(channels, 0.5f, 15);
    try {
        chooseWord(channels, 0.5f, 15);
        QFAIL("channel 1 was opened twice");
    } catch (const GameError &error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("File already open: channel 1")),
                 qPrintable(error.message()));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included after it
// supplies the meta-object code that Q_OBJECT requires for a class declared in a source file.
QTEST_GUILESS_MAIN(WordListTest)
#include "tst_wordlist.moc"
