// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlistcheck.h"

#include "characters.h"
#include "gameerror.h"
#include "module1.h"
#include "outsidetext.h"
#include "plural.h"
#include "wordlist.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

#include <iterator>
#include <utility>

namespace {

// The bytes of each word the checker keeps: far more than any word the game can hold, so
// that every character of any sensible word is looked at, and still a bound however long an
// item of the list is.
constexpr qsizetype KeptBytes = 4096;
// Blocking characters named for one word at most; a longer list would only hide the point.
constexpr qsizetype MostNamed = 10;

// The letter buttons uncover a to z; a full stop is shown from the start, as every hidden
// position is, so it never stands in the way.
bool isUncoverable(char32_t c)
{
    return (c >= U'a' && c <= U'z') || c == U'.';
}

// Characters as a player can find them in an editor: a blank by name, and every character that
// cannot be seen or told from a blank by its code point.
QString describe(char32_t c)
{
    if (c == U' ') {
        //: How a problem names a blank in a word: "a blank is never uncovered by the letter buttons".
        return QCoreApplication::translate("WordsCheck", "a blank");
    }
    if (QChar::isPrint(c) && !isInvisible(c))
        return QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

QString quoted(const Word &word)
{
    // A word that was not kept whole is longer than a message shows anyway.
    return QStringLiteral("\"%1\"").arg(forMessage(word.isWhole ? word.text : word.text + QChar(0x2026)));
}

// The kinds of problem a word can have, in the order wordProblems() gives them.
enum class Kind { Empty, NeverCompleted, TooLong, Count };

// The line that counts the problems of a kind that were not reported one by one, after
// "... and ".
constexpr const char *Unreported[] = {
    //: Counts the problems not listed one by one, after "list.dat: ... and "; %Ln is their number.
    QT_TRANSLATE_N_NOOP("WordsCheck", "%Ln more empty item(s)"),
    //: Counts the problems not listed one by one, after "list.dat: ... and "; %Ln is their number.
    QT_TRANSLATE_N_NOOP("WordsCheck", "%Ln more word(s) that can never be completed"),
    //: Counts the problems not listed one by one, after "list.dat: ... and "; %Ln is their number.
    QT_TRANSLATE_N_NOOP("WordsCheck", "%Ln more word(s) too long for the game"),
};
static_assert(std::size(Unreported) == size_t(Kind::Count));

// Each problem of a word with its kind.
QList<std::pair<Kind, QString>> problemsByKind(const Word &word)
{
    QList<std::pair<Kind, QString>> problems;
    if (word.length == 0) {
        problems.emplace_back(Kind::Empty, QCoreApplication::translate("WordsCheck", "the word is empty, so no letter ever completes it: a game "
                                                                                    "with it cannot be won"));
        return problems;
    }

    QStringList blocking;
    bool hasUpperCase = false;
    bool isListCut = false;
    for (const char32_t c : word.text.toUcs4()) {
        if (isUncoverable(c))
            continue;
        hasUpperCase = hasUpperCase || (c >= U'A' && c <= U'Z');
        const QString name = describe(c);
        if (blocking.contains(name))
            continue;
        if (blocking.size() == MostNamed) {
            isListCut = true;
            continue;
        }
        blocking << name;
    }
    if (!blocking.isEmpty()) {
        QString names = blocking.join(QStringLiteral(", "));
        if (isListCut) {
            //: %1 lists the first ten characters of a word that no letter button uncovers.
            names = QCoreApplication::translate("WordsCheck", "%1 and others").arg(names);
        } else if (!word.isWhole) {
            //: %1 lists the characters that no letter button uncovers, among the first %n characters of a very long word.
            names = QCoreApplication::translate("WordsCheck", "%1 (of its first %n character(s))", nullptr,
                                                countForText(characterCount(word.text)))
                        .arg(names);
        }
        QString text;
        if (blocking.size() == 1 && !isListCut) {
            //: %1 names one character, such as "Q" or a blank.
            text = QCoreApplication::translate("WordsCheck", "%1 is never uncovered by the letter buttons, so the word "
                                                             "can never be completed")
                       .arg(names);
        } else {
            //: %1 names several characters, such as "Q", "Ä", a blank.
            text = QCoreApplication::translate("WordsCheck", "%1 are never uncovered by the letter buttons, so the word "
                                                             "can never be completed")
                       .arg(names);
        }
        if (hasUpperCase) {
            //: %1 is the problem of a word with capital letters.
            text = QCoreApplication::translate("WordsCheck", "%1 (the buttons give lower-case letters)").arg(text);
        }
        problems.emplace_back(Kind::NeverCompleted, text);
    }

    if (word.length > TextCells::Last) {
        problems.emplace_back(Kind::TooLong,
                              //: %n is the word's length, %1 the longest word the game holds (15).
                              QCoreApplication::translate("WordsCheck", "%n character(s), more than %1: the game stops with an error "
                                                                        "when it chooses this word",
                                                          nullptr, countForText(word.length))
                                  .arg(TextCells::Last));
    }
    return problems;
}

} // namespace

QString wordCount(qint64 n)
{
    return QCoreApplication::translate("WordsCheck", "%n word(s)", nullptr, countForText(n));
}

QStringList wordProblems(const Word &word)
{
    QStringList problems;
    for (const auto &[kind, text] : problemsByKind(word))
        problems << text;
    return problems;
}

WordListCheck checkWordList(QIODevice &device, const QString &fileName,
                            const std::function<void(const WordListProblem &)> &report)
{
    WordListReader reader(device, fileName);
    WordListCheck check;
    const auto problem = [&](qint64 item, const QString &text) {
        ++check.problems;
        report({item, text});
    };
    check.count = reader.readCount();

    qint64 ofKind[size_t(Kind::Count)] = {};
    const auto reportUnreported = [&] {
        for (size_t kind = 0; kind < size_t(Kind::Count); ++kind) {
            const qint64 unreported = ofKind[kind] - MostReportedOfAKind;
            if (unreported <= 0)
                continue;
            report({0, QCoreApplication::translate("WordsCheck", Unreported[kind], nullptr, countForText(unreported))});
        }
    };
    Word word;
    for (;;) {
        const qint64 item = check.wordsFound + 2;
        try {
            if (!reader.readWord(word, KeptBytes))
                break;
        } catch (const GameError &error) {
            // A read error leaves the list unreadable. The other failure, a double quote that
            // is never closed, has run to the end of the file and swallowed the rest of it.
            if (!device.atEnd())
                throw;
            const bool isUsed = check.wordsFound < check.count;
            if (isUsed) {
                //: %1 is the reader's message about a double quote that is never closed.
                problem(item, QCoreApplication::translate("WordsCheck", "%1 The game fails at every start.").arg(error.message()));
                reportUnreported();
                return check;
            }
            //: %1 is the reader's message about a double quote that is never closed.
            problem(item, QCoreApplication::translate("WordsCheck", "%1 It comes after the counted words, so the game never reads it.")
                              .arg(error.message()));
            break;
        }
        ++check.wordsFound;
        for (const auto &[kind, text] : problemsByKind(word)) {
            if (++ofKind[size_t(kind)] <= MostReportedOfAKind)
                //: %1 is a word of the list in quotes, %2 its problem.
                problem(item, QCoreApplication::translate("WordsCheck", "%1: %2").arg(quoted(word), text));
            else
                ++check.problems;
        }
    }
    reportUnreported();

    if (check.wordsFound < check.count) {
        //: %1 and %2 are numbers of words ("5 words", "1 word").
        problem(1, QCoreApplication::translate("WordsCheck", "the count says %1, but the list ends after %2: the game fails "
                                                             "at every start")
                       .arg(wordCount(check.count), wordCount(check.wordsFound)));
    } else if (check.wordsFound > check.count) {
        const qint64 first = check.count + 1;
        if (first == check.wordsFound) {
            //: %1 and %2 are numbers of words ("1 word", "2 words"); %3 is the number of the word
            //: past the count, %4 its item number.
            problem(1, QCoreApplication::translate("WordsCheck", "the count says %1, but the list holds %2: word %3 (item %4) is never used")
                           .arg(wordCount(check.count), wordCount(check.wordsFound))
                           .arg(first)
                           .arg(first + 1));
        } else {
            //: %1 and %2 are numbers of words ("1 word", "3 words"); %3 to %4 are the words past
            //: the count, %5 to %6 their item numbers.
            problem(1, QCoreApplication::translate("WordsCheck", "the count says %1, but the list holds %2: words %3 to %4 (items %5 to %6) are never used")
                           .arg(wordCount(check.count), wordCount(check.wordsFound))
                           .arg(first)
                           .arg(check.wordsFound)
                           .arg(first + 1)
                           .arg(check.wordsFound + 1));
        }
    }
    return check;
}
