// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "endgame.h"
#include "characters.h"
#include "filechannels.h"
#include "gallows.h"
#include "gameerror.h"
#include "gamehost.h"
#include "gamestart.h"
#include "guess.h"
#include "maker.h"
#include "module1.h"
#include "outsidetext.h"
#include "session.h"
#include "wordlist.h"
#include "wordlistfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

// A host that writes down every call and answers questions from a script.
class ScriptedHost : public GameHost
{
public:
    // One log for the different kinds of call, in the order they came, so a test can check that a
    // cue came before a question and that nothing came between them. The first word of an entry
    // tells the kind of call.
    QStringList calls;
    // askYesNo takes the answers from the front, one for each question. A test must put in at
    // least as many as the game will ask, because front() on an empty deque is undefined.
    std::deque<bool> answers;
    // What secretWord() reports, whatever is or is not in a word list. The tests that expect
    // "banana" in an end message rely on this value.
    QString word = QStringLiteral("banana");
    // Session's constructor needs the host, so the host can only learn its session afterwards. It
    // must be set before reloadWindow() runs, which reads through it.
    Session *session = nullptr;
    // Tells whether file 1 was open at the moment of the reload, which can no longer be seen once
    // EndGame has returned.
    bool wasFileOpenAtReload = false;

    void playCue(const QString &fileName) override { calls << "cue " + fileName; }
    bool askYesNo(const QString &title, const QString &prompt) override
    {
        // Title and text are joined with a bar, so one string comparison covers both and shows
        // where the one ends.
        calls << "ask " + title + "|" + prompt;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void tell(const QString &title, const QString &message) override { calls << "tell " + title + "|" + message; }
    QString secretWord() const override { return word; }
    void reloadWindow() override
    {
        // The count is read during the call. An entry "reload wrong=0" therefore proves that the
        // count was reset before the window was reloaded, and not just at some time.
        calls << QStringLiteral("reload wrong=%1").arg(session->module1.WrongCount);
        wasFileOpenAtReload = session->channels.isOpen(1);
    }
    void endProgram() override { calls << "end"; }
};

// Tests of the game's rules and texts without a window. Qt Test runs the private slots as tests,
// and a slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending.
class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void clickCountWrapsToOneAfterItsLimit();
    void cellsOutsideZeroToFifteenAreAnError();
    void startWordFillsPositions_data();
    void startWordFillsPositions();
    void wordOfSixteenCharactersFails();
    void sixteenEmojiFailWithTheirLength();
    void outsideWordIsShownSafely_data();
    void outsideWordIsShownSafely();
    void invisibleCharacterIsEscaped_data();
    void invisibleCharacterIsEscaped();
    void folderNameIsShownSafely_data();
    void folderNameIsShownSafely();
    void evaluateGuess_data();
    void evaluateGuess();
    void bananaWonByTheLastLetter();
    void stagesFollowTheWrongLetters();
    void endGameAsksWithTheOutcomesTexts_data();
    void endGameAsksWithTheOutcomesTexts();
    void yesClosesFilesResetsWrongCountAndReloads();
    void noPlaysFarewellTellsAndEnds();
};

// The counter is a 16-bit signed number with 32767 as its highest value. The step after that must
// give 1, neither a negative number nor 0, which is the count before the first click.
void GameTest::clickCountWrapsToOneAfterItsLimit()
{
    Module1 state;
    state.raiseClickCount();
    QCOMPARE(state.ClickCount, qint16(1));
    // One below the limit, so the next two raises show both that 32767 itself is still reached and
    // that the one after it wraps.
    state.ClickCount = 32766;
    state.raiseClickCount();
    QCOMPARE(state.ClickCount, qint16(32767));
    state.raiseClickCount();
    QCOMPARE(state.ClickCount, qint16(1));
}

// Both arrays are checked at an edge that is valid and at one just beyond it: 0 and 15 work, 16
// and -1 throw. A word uses cells 1 to 15, so cell 0 is valid but holds no letter of it.
void GameTest::cellsOutsideZeroToFifteenAreAnError()
{
    Module1 state;
    state.Letters(0) = QStringLiteral("x");
    state.Shown(15) = QStringLiteral("y");
    QCOMPARE(state.Shown(15), QStringLiteral("y"));
    QVERIFY_THROWS_EXCEPTION(GameError, state.Letters(16));
    QVERIFY_THROWS_EXCEPTION(GameError, state.Shown(-1));
}

void GameTest::startWordFillsPositions_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("plum") << "plum";
    QTest::newRow("15 characters") << "abcdefghijklmno";
    // No position is filled, so all 15 letters of the earlier word must still be there.
    QTest::newRow("empty") << "";
    // An emoji takes two QChars, so this word is 16 units long. It fits only if characters are
    // counted and not units.
    QTest::newRow("8 emoji are 8 positions") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(8);
    // The longest word allowed, in characters that take two units each: 30 units in 15 positions.
    QTest::newRow("15 letters outside the first plane") << QString::fromUtf8("\xF0\x9D\x90\x80").repeated(15);
}

void GameTest::startWordFillsPositions()
{
    QFETCH(QString, word);
    Module1 state;
    // A longer word of an earlier game, whose tail the new game leaves alone.
    startWord(state, QStringLiteral("abcdefghijklmno"));
    // The second start works on the state the first one left. With "plum", cells 1 to 4 get the
    // new letters and cells 5 to 15 keep "e" to "o".
    startWord(state, word);
    // Splits the word the way the game does, with a surrogate pair as one entry. The list counts
    // from 0 and the cells from 1, hence the i - 1 below.
    const QStringList letters = characters(word);
    for (int i = 1; i <= int(letters.size()); ++i) {
        QCOMPARE(state.Letters(i), letters[i - 1]);
        QCOMPARE(state.Shown(i), QStringLiteral("."));
    }
    for (int i = int(letters.size()) + 1; i <= 15; ++i)
        QCOMPARE(state.Letters(i), QString(QChar('a' + i - 1)));
}

// The exception is caught by hand because its text matters too: it has to name the word, its
// length and the limit.
void GameTest::wordOfSixteenCharactersFails()
{
    Module1 state;
    try {
        startWord(state, QStringLiteral("abcdefghijklmnop"));
        QFAIL("a word of 16 characters was accepted");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), QStringLiteral("The word \"abcdefghijklmnop\" chosen from the word list has 16 characters; a word may have at most 15."));
    }
}

// Sixteen emoji are 32 QChars. The message must give 16, the number of positions, or it would
// contradict the limit of 15 it names.
void GameTest::sixteenEmojiFailWithTheirLength()
{
    Module1 state;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    try {
        startWord(state, emoji.repeated(16));
        QFAIL("a word of 16 characters was accepted");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), "The word \"" + emoji.repeated(16) + "\" chosen from the word list has 16 characters; a word may have at most 15.");
    }
}

void GameTest::evaluateGuess_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters");
    // The mask after the last of the letters. The two flags that follow also belong to that last
    // letter alone, not to the row as a whole.
    QTest::addColumn<QString>("weerg");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<bool>("won");

    QTest::newRow("banana a uncovers all three") << "banana" << "a" << ".a.a.a" << true << false;
    // The "a" uncovers three positions, then "z" finds nothing: matched turns false while the mask
    // keeps what was already uncovered.
    QTest::newRow("wrong letter leaves the mask") << "banana" << "az" << ".a.a.a" << false << false;
    QTest::newRow("upper case never matches") << "Plum" << "plum" << ".lum" << true << false;
    QTest::newRow("digit never matches") << "b4d" << "bd" << "b.d" << true << false;
    QTest::newRow("hyphen never matches") << "ab-c" << "abc" << "ab.c" << true << false;
    // The dot that covers the third position is the same as the character under it, so "s", "t",
    // "a" and "b" are enough to win.
    QTest::newRow("full stop shows from the start") << "st.ab" << "stab" << "st.ab" << true << true;
    // Mask and word are both empty and so equal, yet this must not count as a win. Comparing the
    // two is not enough by itself.
    QTest::newRow("empty word is never won") << "" << "a" << "" << false << false;
    QTest::newRow("one-letter word") << "a" << "a" << "a" << true << true;
    // The literal is split before the "b", which is a hexadecimal digit and would otherwise be
    // read as part of the \x80 escape.
    QTest::newRow("emoji is one position") << QString::fromUtf8("a\xF0\x9F\x98\x80" "b") << "ab" << "a.b" << true << false;
}

void GameTest::evaluateGuess()
{
    QFETCH(QString, word);
    QFETCH(QString, letters);
    QFETCH(QString, weerg);
    QFETCH(bool, matched);
    QFETCH(bool, won);

    Module1 state;
    startWord(state, word);
    Evaluation last;
    // The state carries the mask from one letter to the next, while last keeps just the newest
    // result. The leading :: is needed because this slot has the same name as the function under
    // test and would hide it.
    for (QChar letter : letters)
        last = ::evaluateGuess(state, word, QString(letter));
    QCOMPARE(last.weerg, weerg);
    QCOMPARE(last.matched, matched);
    QCOMPARE(last.won, won);
}

// The mask goes from ".a.a.a" to "ba.a.a" to "banana", and won may turn true only at the last
// step.
void GameTest::bananaWonByTheLastLetter()
{
    Module1 state;
    startWord(state, QStringLiteral("banana"));
    QVERIFY(!::evaluateGuess(state, "banana", "a").won);
    QVERIFY(!::evaluateGuess(state, "banana", "b").won);
    const Evaluation last = ::evaluateGuess(state, "banana", "n");
    QVERIFY(last.won);
    QCOMPARE(last.weerg, QStringLiteral("banana"));
}

void GameTest::stagesFollowTheWrongLetters()
{
    Module1 state;
    for (int n = 1; n <= LosingStage; ++n) {
        // One call both raises WrongCount and hands back the stage for the new count, so the two
        // numbers must agree after every letter.
        const GallowsStage &stage = wrongLetter(state);
        QCOMPARE(stage.wrongCount, n);
        QCOMPARE(state.WrongCount, qint16(n));
    }
    // The tenth wrong letter loses, so there is no stage after it: a game that went on would
    // be a fault, and it stops the program with a message.
    QCOMPARE(LosingStage, 10);
    QVERIFY_THROWS_EXCEPTION(GameError, wrongLetter(state));
}

void GameTest::endGameAsksWithTheOutcomesTexts_data()
{
    QTest::addColumn<Outcome>("outcome");
    // Cue and question are written the way ScriptedHost logs them, with its prefixes and the bar,
    // so they can be compared with its entries directly.
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("question");

    QTest::newRow("win") << Outcome::Win << "cue applaus.wav"
                         << "ask Congratulations!|You have guessed the word, it was banana\nDo you want to play again?";
    QTest::newRow("loss") << Outcome::Loss << "cue af.wav"
                          << "ask You lose!|You lose, the word was banana\nDo you want to play again?";
}

void GameTest::endGameAsksWithTheOutcomesTexts()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, cue);
    QFETCH(QString, question);

    ScriptedHost host;
    Session session(host);
    // Has to come before EndGame: the answer is yes, and the reload that follows reads the session
    // through this pointer.
    host.session = &session;
    host.answers = {true};
    EndGame(session, outcome);
    // Comparing the whole list also proves that a yes brings no farewell and no end of the
    // program.
    QCOMPARE(host.calls, QStringList({cue, question, "reload wrong=0"}));
}

void GameTest::outsideWordIsShownSafely_data()
{
    QTest::addColumn<QString>("word");
    // What should stand in the message in the word's place, after "the word was " and before the
    // line end.
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain word unchanged") << "plum" << "plum";
    QTest::newRow("right-to-left override escaped") << QString::fromUtf8("\u202Eplum") << "\\u202eplum";
    // The letters stay as they are but are wrapped in U+2068 and U+2069, so their direction cannot
    // reorder the sentence around them. Left-to-right words get no such marks.
    QTest::newRow("right-to-left word isolated") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD")
                                                 << QString::fromUtf8("\u2068\u05E9\u05DC\u05D5\u05DD\u2069");
    // A closing mark inside the word could end the isolation early, so it is written out instead
    // of being passed on.
    QTest::newRow("isolates of the word escaped") << QString::fromUtf8("a\u2069b") << "a\\u2069b";
    // The length of 5 is needed: without it the conversion would stop at the NUL and the row would
    // test just "ab".
    QTest::newRow("nul escaped") << QString::fromLatin1("ab\0cd", 5) << "ab\\0cd";
    QTest::newRow("escape sequence escaped") << QStringLiteral("\x1b[2J") << "\\x1b[2J";
    QTest::newRow("line end escaped") << QStringLiteral("a\nb") << "a\\nb";
    QTest::newRow("emoji kept") << QString::fromUtf8("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
    // Built from a QChar because QString::fromUtf8 drops a byte-order mark at the start of its
    // input, which would leave nothing to test.
    QTest::newRow("byte-order mark escaped") << QChar(0xFEFF) + QStringLiteral("2") << "\\ufeff2";
    QTest::newRow("two byte-order marks escaped") << QString(2, QChar(0xFEFF)) + QStringLiteral("plum") << "\\ufeff\\ufeffplum";
    QTest::newRow("zero width space escaped") << QString::fromUtf8("pl\u200Bum") << "pl\\u200bum";
    QTest::newRow("word joiner escaped") << QString::fromUtf8("pl\u2060um") << "pl\\u2060um";
    QTest::newRow("soft hyphen escaped") << QString::fromUtf8("pl\u00ADum") << "pl\\xadum";
    QTest::newRow("no-break space escaped") << QString::fromUtf8("pl\u00A0um") << "pl\\xa0um";
    QTest::newRow("narrow no-break space escaped") << QString::fromUtf8("pl\u202Fum") << "pl\\u202fum";
    // One character gives one escape with five digits, not two escapes for the halves of its
    // surrogate pair.
    QTest::newRow("format character outside the first plane escaped")
        << QString::fromUtf8("plum\U0001D173") << "plum\\u1d173";
    // Here the joiner makes one picture out of two. Escaping it would break the emoji apart,
    // although the same character is escaped in the rows below.
    QTest::newRow("joiner in an emoji kept") << QString::fromUtf8("\U0001F469\u200D\U0001F4BB")
                                             << QString::fromUtf8("\U0001F469\u200D\U0001F4BB");
    // Inside this word the non-joiner changes how the letters beside it are drawn, so a reader
    // does see it. The isolating marks are there because the word runs right to left.
    QTest::newRow("non-joiner inside a Persian word kept")
        << QString::fromUtf8("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645")
        << QString::fromUtf8("\u2068\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u2069");
    // A joiner needs a character on both sides to have an effect. At the start, at the end or next
    // to another joiner it would be invisible, so these three rows expect an escape.
    QTest::newRow("joiner at the start escaped") << QString::fromUtf8("\u200Dplum") << "\\u200dplum";
    QTest::newRow("joiner at the end escaped") << QString::fromUtf8("plum\u200D") << "plum\\u200d";
    QTest::newRow("two joiners escaped") << QString::fromUtf8("pl\u200D\u200Cum") << "pl\\u200d\\u200cum";
    // The tag characters spell a region after the black flag and end with U+E007F. Together they
    // are one flag, while a tag after an ordinary letter, as in the next row, shows nothing.
    QTest::newRow("tags of a flag kept")
        << QString::fromUtf8("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")
        << QString::fromUtf8("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F");
    QTest::newRow("stray tag escaped") << QString::fromUtf8("plum\U000E0067") << "plum\\ue0067";
}

// The word comes from the player's list: the loss message shows its characters in the order
// they stand, whatever they are.
void GameTest::outsideWordIsShownSafely()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QCOMPARE(playAgainPrompt(Outcome::Loss, word), "You lose, the word was " + shown + "\nDo you want to play again?");
    // The isolating marks are meant for a message box. Text for a terminal must come out without
    // the opening one, even for the right-to-left rows.
    QCOMPARE(forTerminal(outsideText(word)).contains(QChar(0x2068)), false);
}

void GameTest::invisibleCharacterIsEscaped_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("shown"); // the character in a message; empty: as it is

    // Spaces that read as a blank but are none.
    QTest::newRow("en quad") << 0x2000u << "\\u2000";
    QTest::newRow("en space") << 0x2002u << "\\u2002";
    QTest::newRow("em space") << 0x2003u << "\\u2003";
    QTest::newRow("thin space") << 0x2009u << "\\u2009";
    QTest::newRow("hair space") << 0x200Au << "\\u200a";
    QTest::newRow("ideographic space") << 0x3000u << "\\u3000";
    // Letters and symbols that show nothing.
    QTest::newRow("Hangul choseong filler") << 0x115Fu << "\\u115f";
    QTest::newRow("Hangul jungseong filler") << 0x1160u << "\\u1160";
    QTest::newRow("Hangul filler") << 0x3164u << "\\u3164";
    QTest::newRow("halfwidth Hangul filler") << 0xFFA0u << "\\uffa0";
    // The pattern without dots looks like a space. Its neighbour U+2801 has one dot and is
    // expected unchanged further down, so the rule cannot cover the whole Braille block.
    QTest::newRow("blank Braille pattern") << 0x2800u << "\\u2800";
    // Marks that change nothing a reader sees.
    QTest::newRow("combining grapheme joiner") << 0x034Fu << "\\u034f";
    QTest::newRow("variation selector 1") << 0xFE00u << "\\ufe00";
    QTest::newRow("variation selector 16") << 0xFE0Fu << "\\ufe0f";
    QTest::newRow("variation selector 17") << 0xE0100u << "\\ue0100";
    QTest::newRow("Khmer inherent vowel") << 0x17B4u << "\\u17b4";
    QTest::newRow("Mongolian free variation selector") << 0x180Bu << "\\u180b";
    // What a reader does see stays as it is.
    QTest::newRow("combining acute accent kept") << 0x0301u << "";
    QTest::newRow("Hangul syllable kept") << 0xD55Cu << "";
    QTest::newRow("Braille pattern with a dot kept") << 0x2801u << "";
    QTest::newRow("Latin letter kept") << uint('x') << "";
}

// Two words that differ only by such a character must not read alike, in a message (the word
// at the end of a game) nor in the reader's failures (a count that is not a number).
void GameTest::invisibleCharacterIsEscaped()
{
    QFETCH(uint, character);
    QFETCH(QString, shown);
    const char32_t c = character;
    // Goes through UCS-4 because rows such as U+E0100 do not fit in one QChar and become a
    // surrogate pair.
    const QString raw = QString::fromUcs4(&c, 1);
    if (shown.isEmpty())
        shown = raw;
    // The classification has to agree with the display: a character counts as invisible exactly
    // when the row expects an escape.
    QCOMPARE(isInvisible(c), shown != raw);

    QCOMPARE(playAgainPrompt(Outcome::Loss, "pl" + raw + "um"),
             "You lose, the word was pl" + shown + "um\nDo you want to play again?");

    // The list is right apart from the character after the 2, since two words do follow. A reader
    // that trimmed Unicode spaces would take "2" and U+3000 for the number 2 and not fail.
    QByteArray list = "2" + raw.toUtf8() + "\nplum\npear\n";
    // The buffer works on the byte array itself and not on a copy, so list has to live as long as
    // the reader uses it.
    QBuffer buffer(&list);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    WordListReader reader(buffer, QStringLiteral("engwoord.dat"));
    try {
        reader.readCount();
        QFAIL("the count was read as a number");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), "The word list \"engwoord.dat\" should begin with the number of words, but its "
                                  "first item is \"2" + shown + "\", not a number.");
    }
}

void GameTest::folderNameIsShownSafely_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain name") << "plums" << "plums";
    QTest::newRow("byte-order mark") << QChar(0xFEFF) + QStringLiteral("plums") << "\\ufeffplums";
    QTest::newRow("zero width space") << QString::fromUtf8("plu\u200Bms") << "plu\\u200bms";
    QTest::newRow("no-break space") << QString::fromUtf8("my\u00A0plums") << "my\\xa0plums";
}

// A folder called "\ufeffplums" and one called "plums" must not read alike in the message
// that names the folder the list was looked for in.
void GameTest::folderNameIsShownSafely()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(folder));
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before the check, which leaves the function when it fails.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(folder)));
    const QString message = cannotOpen(QStringLiteral("engwoord.dat"), QStringLiteral("No such file or directory"));
    QDir::setCurrent(before);
    // The separator in front and the quote behind pin down the complete name. Without them "plums"
    // would also be found in a name that has something invisible before it.
    QVERIFY2(message.contains(QDir::toNativeSeparators("/") + shown + "\": "), qPrintable(message));
}

void GameTest::yesClosesFilesResetsWrongCountAndReloads()
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // With one word in the list the choice can only fall on "banana", so the test does not depend
    // on chance.
    QVERIFY(writeWordList("1\nbanana\n"));

    ScriptedHost host;
    Session session(host);
    host.session = &session;
    QCOMPARE(chooseGameWord(session), QStringLiteral("banana"));
    QVERIFY(session.channels.isOpen(1));
    // Both counters get a value other than 0, to show that a new game resets the wrong letters and
    // leaves the click count as it was.
    session.module1.WrongCount = 7;
    session.module1.ClickCount = 22;
    host.answers = {true};

    EndGame(session, Outcome::Win);
    // The flag starts as false, so this means something only together with the last check below,
    // which proves that the reload took place.
    QVERIFY(!host.wasFileOpenAtReload);
    QCOMPARE(session.module1.WrongCount, qint16(0));
    QCOMPARE(session.module1.ClickCount, qint16(22));
    QCOMPARE(host.calls.last(), QStringLiteral("reload wrong=0"));
}

// The end of the game comes first, as with a yes. After the no come the farewell cue, the farewell
// text and the end, in that order and without a reload.
void GameTest::noPlaysFarewellTellsAndEnds()
{
    ScriptedHost host;
    Session session(host);
    host.session = &session;
    host.answers = {false};
    EndGame(session, Outcome::Loss);
    QCOMPARE(host.calls, QStringList({
        "cue af.wav",
        "ask You lose!|You lose, the word was banana\nDo you want to play again?",
        "cue einde.wav",
        QStringLiteral("tell See you|Thanks for playing,\nAny comments: e-mail: %1\nhomepage: %2")
            .arg(QLatin1StringView(ContactEmail), QLatin1StringView(HomePage)),
        "end",
    }));
}

// Makes a main() with a QCoreApplication, so these tests need no display. The .moc file below is
// included because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
