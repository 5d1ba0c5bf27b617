// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tobrelo-words: checks a word list for everything a player would meet in the game.
#include "gameerror.h"
#include "outsidetext.h"
#include "plural.h"
#include "regularfile.h"
#include "wordlist.h"
#include "wordlistcheck.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

enum ExitStatus { Clean = 0, HasProblems = 1, Unreadable = 2, Unwritten = 3 };

constexpr char Usage[] =
    "usage: tobrelo-words [FILE]\n"
    "       tobrelo-words --help | --version\n"
    "Checks a Tobrelo word list (default: engwoord.dat in the working directory) the way the\n"
    "game reads it, and lists every problem with its item number (the count is item 1).\n"
    "Exit status: 0 no problems, 1 problems listed, 2 the list cannot be read or has no\n"
    "usable count, 3 the output cannot be written.\n";

// The build gives the project's version, so the package and this output cannot disagree.
constexpr char Version[] = "tobrelo-words (Tobrelo) " TOBRELO_VERSION "\n";

// Every text printed holds outside text only as escapes (outsidetext.h), so no control
// character of a list reaches the terminal. It goes through a constant format, which a
// hardened build (_FORTIFY_SOURCE) checks in the C library's fprintf.
void print(std::FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s", forTerminal(text).toUtf8().constData());
}

// Checks the list the command line names, printing as it goes; the exit status.
int checkCommand(int argc, char *argv[])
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
    // The name's bytes are opened as they are, so that a name that is not valid UTF-8 opens too.
    const QByteArray systemName = argc == 2 ? QByteArray(argv[1]) : QByteArray(WordListFile);
    const QString fileName = decodeSystemName(systemName);

    QFile file;
    if (const QString why = openRegularFile(file, systemName); !why.isEmpty()) {
        print(stderr, QStringLiteral("tobrelo-words: cannot open \"%1\": %2\n").arg(outsideText(fileName), why));
        return Unreadable;
    }

    // Each problem is printed as soon as it is found, so that nothing of the list is held.
    const QString name = outsideText(fileName);
    WordListCheck check;
    try {
        check = checkWordList(file, fileName, [&](const WordListProblem &problem) {
            if (problem.item == 0)
                print(stdout, QStringLiteral("%1: ... and %2\n").arg(name, problem.text));
            else
                print(stdout, QStringLiteral("%1: item %2: %3\n").arg(name).arg(problem.item).arg(problem.text));
        });
    } catch (const GameError &error) {
        std::fflush(stdout);
        print(stderr, QStringLiteral("tobrelo-words: %1\n").arg(error.message()));
        return Unreadable;
    }

    const QString words = plural(check.wordsFound, "word");
    if (check.problems == 0) {
        print(stdout, QStringLiteral("%1: %2, no problems\n").arg(name, words));
        return Clean;
    }
    print(stdout, QStringLiteral("%1: %2, %3\n")
                      .arg(name, words,
                           plural(check.problems, "problem")));
    return HasProblems;
}

} // namespace

int main(int argc, char *argv[])
{
    const int status = checkCommand(argc, argv);
    // A full disk shows only when the buffered output is written out: a report that was lost is
    // said so, and its status is not one that a script could take for a report it has read.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        std::fprintf(stderr, "tobrelo-words: cannot write the report to standard output%s%s\n",
                     error ? ": " : "", error ? std::strerror(error) : "");
        return Unwritten;
    }
    return status;
}
