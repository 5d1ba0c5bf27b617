// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlistcheck.h"

#include "characters.h"
#include "gameerror.h"
#include "module1.h"
#include "outsidetext.h"
#include "plural.h"
#include "wordlist.h"

#include <QIODevice>
#include <QLocale>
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
    if (c == U' ')
        return QStringLiteral("a blank");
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

// What the problems of a kind are called in the line that counts those not reported.
constexpr std::pair<const char *, const char *> UnreportedNames[] = {
    {"empty item", "empty items"},
    {"word that can never be completed", "words that can never be completed"},
    {"word too long for the game", "words too long for the game"},
};
static_assert(std::size(UnreportedNames) == size_t(Kind::Count));

// Each problem of a word with its kind.
QList<std::pair<Kind, QString>> problemsByKind(const Word &word)
{
    QList<std::pair<Kind, QString>> problems;
    if (word.length == 0) {
        problems.emplace_back(Kind::Empty, QStringLiteral("the word is empty, so no letter ever completes it: a game "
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
        if (isListCut)
            names += QStringLiteral(" and others");
        else if (!word.isWhole)
            names += QStringLiteral(" (of its first %1 characters)").arg(characterCount(word.text));
        QString text = QStringLiteral("%1 %2 never uncovered by the letter buttons, so the word "
                                      "can never be completed")
                           .arg(names, blocking.size() == 1 && !isListCut ? QStringLiteral("is")
                                                                          : QStringLiteral("are"));
        if (hasUpperCase)
            text += QStringLiteral(" (the buttons give lower-case letters)");
        problems.emplace_back(Kind::NeverCompleted, text);
    }

    if (word.length > TextCells::Last) {
        problems.emplace_back(Kind::TooLong,
                              QStringLiteral("%1, more than %2: the game stops with an error "
                                             "when it chooses this word")
                                  .arg(plural(word.length, "character"))
                                  .arg(TextCells::Last));
    }
    return problems;
}

} // namespace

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
            const auto [one, many] = UnreportedNames[kind];
            report({0, QStringLiteral("%1 more %2")
                           .arg(QLocale(QLocale::English).toString(unreported),
                                QLatin1StringView(unreported == 1 ? one : many))});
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
            problem(item, error.message() + (isUsed
                ? QStringLiteral(" The game fails at every start.")
                : QStringLiteral(" It comes after the counted words, so the game never reads it.")));
            if (isUsed) {
                reportUnreported();
                return check;
            }
            break;
        }
        ++check.wordsFound;
        for (const auto &[kind, text] : problemsByKind(word)) {
            if (++ofKind[size_t(kind)] <= MostReportedOfAKind)
                problem(item, quoted(word) + QStringLiteral(": ") + text);
            else
                ++check.problems;
        }
    }
    reportUnreported();

    if (check.wordsFound < check.count) {
        problem(1, QStringLiteral("the count says %1, but the list ends after %2: the game fails "
                                  "at every start")
                       .arg(plural(check.count, "word"), plural(check.wordsFound, "word")));
    } else if (check.wordsFound > check.count) {
        const qint64 first = check.count + 1;
        const QString extra = first == check.wordsFound
            ? QStringLiteral("word %1 (item %2) is").arg(first).arg(first + 1)
            : QStringLiteral("words %1 to %2 (items %3 to %4) are")
                  .arg(first).arg(check.wordsFound).arg(first + 1).arg(check.wordsFound + 1);
        problem(1, QStringLiteral("the count says %1, but the list holds %2: %3 never used")
                       .arg(plural(check.count, "word"), plural(check.wordsFound, "word"), extra));
    }
    return check;
}
