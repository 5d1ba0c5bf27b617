// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tobrelo-words: checks a word list for everything a player would meet in the game.
#include "gameerror.h"
#include "wordlist.h"
#include "wordlistcheck.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

enum ExitStatus { Clean = 0, HasProblems = 1, Unreadable = 2 };

constexpr char Usage[] =
    "usage: tobrelo-words [FILE]\n"
    "       tobrelo-words --help | --version\n"
    "Checks a Tobrelo word list (default: engwoord.dat in the working directory) the way the\n"
    "game reads it, and lists every problem with its item number (the count is item 1).\n"
    "Exit status: 0 no problems, 1 problems listed, 2 the list cannot be read or has no\n"
    "usable count.\n";

// The build gives the project's version, so the package and this output cannot disagree.
constexpr char Version[] = "tobrelo-words (Tobrelo) " TOBRELO_VERSION "\n";

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(Usage, stdout);
        return Clean;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(Version, stdout);
        return Clean;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
        std::fputs(Usage, stderr);
        return Unreadable;
    }
    const QString fileName = argc == 2 ? QFile::decodeName(argv[1])
                                       : QString::fromLatin1(WordListFile);

    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly)) {
        print(stderr, QStringLiteral("tobrelo-words: cannot open \"%1\": %2\n")
                          .arg(fileName, QFileInfo(fileName).isDir() ? QStringLiteral("it is a folder")
                                                                     : file.errorString()));
        return Unreadable;
    }

    WordListCheck check;
    try {
        check = checkWordList(file, fileName);
    } catch (const GameError &error) {
        print(stderr, QStringLiteral("tobrelo-words: %1\n").arg(error.message()));
        return Unreadable;
    }

    for (const WordListProblem &problem : check.problems)
        print(stdout, QStringLiteral("%1: item %2: %3\n").arg(fileName).arg(problem.item).arg(problem.text));
    const QString words = check.wordsFound == 1 ? QStringLiteral("1 word")
                                                : QStringLiteral("%1 words").arg(check.wordsFound);
    if (check.problems.isEmpty()) {
        print(stdout, QStringLiteral("%1: %2, no problems\n").arg(fileName, words));
        return Clean;
    }
    print(stdout, QStringLiteral("%1: %2, %3\n")
                      .arg(fileName, words,
                           check.problems.size() == 1 ? QStringLiteral("1 problem")
                                                      : QStringLiteral("%1 problems").arg(check.problems.size())));
    return HasProblems;
}
