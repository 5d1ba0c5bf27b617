// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tobrelo-words: checks a word list for everything a player would meet in the game.
#include "gameerror.h"
#include "outsidetext.h"
#include "plural.h"
#include "regularfile.h"
#include "wordlist.h"
#include "wordlistcheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

enum ExitStatus { Clean = 0, HasProblems = 1, Unreadable = 2, Unwritten = 3 };

QString usage()
{
    //: tobrelo-words --help. Keep the command, its options, FILE and engwoord.dat as they are,
    //: and the lines within 90 characters.
    return QCoreApplication::translate("WordsTool",
                                       "usage: tobrelo-words [FILE]\n"
                                       "       tobrelo-words --help | --version\n"
                                       "Checks a Tobrelo word list (default: engwoord.dat in the working directory) the way the\n"
                                       "game reads it, and lists every problem with its item number (the count is item 1).\n"
                                       "Exit status: 0 no problems, 1 problems listed, 2 the list cannot be read or has no\n"
                                       "usable count, 3 the output cannot be written.\n");
}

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
        print(stdout, usage());
        return Clean;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(Version, stdout);
        return Clean;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
        print(stderr, usage());
        return Unreadable;
    }
    // The name's bytes are opened as they are, so that a name that is not valid UTF-8 opens too.
    const QByteArray systemName = argc == 2 ? QByteArray(argv[1]) : QByteArray(WordListFile);
    const QString fileName = decodeSystemName(systemName);

    QFile file;
    if (const QString why = openRegularFile(file, systemName); !why.isEmpty()) {
        //: %1 is the file name, %2 the reason.
        print(stderr, QStringLiteral("tobrelo-words: %1\n")
                          .arg(QCoreApplication::translate("WordsTool", "cannot open \"%1\": %2").arg(outsideText(fileName), why)));
        return Unreadable;
    }

    // Each problem is printed as soon as it is found, so that nothing of the list is held.
    const QString name = outsideText(fileName);
    WordListCheck check;
    try {
        check = checkWordList(file, fileName, [&](const WordListProblem &problem) {
            if (problem.item == 0)
                //: Counts the problems not listed one by one: %1 is the list's file name, %2 says how
                //: many more of a kind there are ("12 more empty items").
                print(stdout, QCoreApplication::translate("WordsTool", "%1: ... and %2").arg(name, problem.text) + u'\n');
            else
                //: One problem of a list: %1 is the list's file name, %2 the item's number, %3 the problem.
                print(stdout, QCoreApplication::translate("WordsTool", "%1: item %2: %3").arg(name).arg(problem.item).arg(problem.text)
                                  + u'\n');
        });
    } catch (const GameError &error) {
        std::fflush(stdout);
        print(stderr, QStringLiteral("tobrelo-words: %1\n").arg(error.message()));
        return Unreadable;
    }

    const QString words = wordCount(check.wordsFound);
    if (check.problems == 0) {
        //: The last line for a list without problems: %1 is the file name, %2 its number of words ("5 words").
        print(stdout, QCoreApplication::translate("WordsTool", "%1: %2, no problems").arg(name, words) + u'\n');
        return Clean;
    }
    //: The last line: %1 is the file name, %2 its number of words ("5 words"), %3 of problems ("2 problems").
    print(stdout, QCoreApplication::translate("WordsTool", "%1: %2, %3")
                      .arg(name, words, QCoreApplication::translate("WordsTool", "%n problem(s)", nullptr, countForText(check.problems)))
                      + u'\n');
    return HasProblems;
}

} // namespace

int main(int argc, char *argv[])
{
    // Speaks the player's language (translations/language.h).
    QCoreApplication application(argc, argv);
    const int status = checkCommand(argc, argv);
    // A full disk shows only when the buffered output is written out: a report that was lost is
    // said so, and its status is not one that a script could take for a report it has read.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        const QString why = error
            //: %1 is the system's reason, such as "No space left on device".
            ? QCoreApplication::translate("WordsTool", "cannot write the report to standard output: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(error)))
            : QCoreApplication::translate("WordsTool", "cannot write the report to standard output");
        print(stderr, QStringLiteral("tobrelo-words: %1\n").arg(why));
        return Unwritten;
    }
    return status;
}
