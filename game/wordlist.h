// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class FileChannels;
class QIODevice;

// Reads a word list: a count N, then N words, as items separated by commas or line ends
// (CR LF, LF or a lone CR). Blanks before an item are dropped, and an item that begins with a
// double quote runs to the next one, commas and blanks included. Nothing after word N is read.
//
// The reader scans the file in large blocks and keeps only the one word it is asked for, so
// the memory of a game start does not grow with the list; every item up to word N is still
// read, so a file with fewer words than its count fails.
class WordListReader
{
public:
    WordListReader(QIODevice &device, QString fileName);
    ~WordListReader();

    // Item 1: a whole number from 1 to 2147483647.
    qint64 readCount();
    // Words 1 to count, returning word `keep` (1 <= keep <= count) as the writer meant it.
    QString readWords(qint64 count, qint64 keep);
    // The next word, for tools that look at every word of a list; false at the end of the file.
    bool readWord(QString &word);

private:
    enum class Item { Read, EndOfFile };

    Item nextItem(QByteArray *keep);
    qint64 passItems(qint64 n);
    bool skipByteOrderMark();
    void finishItem();
    bool fill();
    int peek();
    bool skipBlanksAndLineEnds();
    [[noreturn]] void failOnOpenQuote() const;
    [[noreturn]] void failToRead() const;

    QIODevice &m_device;
    QString m_fileName;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qint64 m_itemsRead = 0;
    bool m_isAtStart = true;
};

// The file's bytes as text: UTF-8 where they are valid UTF-8, otherwise Windows-1252, so that
// no byte sequence is ever an error.
QString decodeWord(QByteArrayView bytes);

// The position of the chosen word: the whole part of count × r, plus 1, kept within 1 to count.
qint64 pickIndex(qint64 count, float r);

// The word choice of a game start: draws r, opens the word list on channel 1 (left open) and
// returns the word at the drawn position.
QString chooseWord(FileChannels &channels, float r);

inline constexpr char WordListFile[] = "engwoord.dat";
inline constexpr int WordListChannel = 1;
