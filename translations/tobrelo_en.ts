<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GameStart</name>
    <message numerus="yes">
        <source>The word &quot;%1&quot; chosen from the word list has %n character(s); a word may have at most %2.</source>
        <translation>
            <numerusform>The word &quot;%1&quot; chosen from the word list has %n character; a word may have at most %2.</numerusform>
            <numerusform>The word &quot;%1&quot; chosen from the word list has %n characters; a word may have at most %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message numerus="yes">
        <source>%n of %1 pieces, the man is hanged</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands when the game is lost; %n is the number of pieces shown, %1 the number of pieces in all (10).</extracomment>
        <translation>
            <numerusform>%n of %1 pieces, the man is hanged</numerusform>
            <numerusform>%n of %1 pieces, the man is hanged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 pieces</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands; %n is the number of pieces shown, %1 the number of pieces in all (10). English says &quot;1 of 10 pieces&quot;.</extracomment>
        <translation>
            <numerusform>%n of %1 pieces</numerusform>
            <numerusform>%n of %1 pieces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Word, %n letter(s): %1</source>
        <extracomment>Spoken by a screen reader for the masked word; %n is its number of letters, %1 the letters one by one, with the word for &quot;blank&quot; where a letter is not uncovered yet.</extracomment>
        <translation>
            <numerusform>Word, %n letter: %1</numerusform>
            <numerusform>Word, %n letters: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n in the word</source>
        <extracomment>Spoken by a screen reader after a letter that is in the word; %1 is the letter, %n how often the word holds it.</extracomment>
        <translation>
            <numerusform>%1: %n in the word</numerusform>
            <numerusform>%1: %n in the word</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message numerus="yes">
        <source>The word list &quot;%1&quot; ends after %n word(s), but it says it holds %2.</source>
        <extracomment>%1 is the list&apos;s file name, %n the words it holds, %2 the count it begins with.</extracomment>
        <translation>
            <numerusform>The word list &quot;%1&quot; ends after %n word, but it says it holds %2.</numerusform>
            <numerusform>The word list &quot;%1&quot; ends after %n words, but it says it holds %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordsCheck</name>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (of its first %n character(s))</source>
        <extracomment>%1 lists the characters that no letter button uncovers, among the first %n characters of a very long word.</extracomment>
        <translation>
            <numerusform>%1 (of its first %n character)</numerusform>
            <numerusform>%1 (of its first %n characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), more than %1: the game stops with an error when it chooses this word</source>
        <extracomment>%n is the word&apos;s length, %1 the longest word the game holds (15).</extracomment>
        <translation>
            <numerusform>%n character, more than %1: the game stops with an error when it chooses this word</numerusform>
            <numerusform>%n characters, more than %1: the game stops with an error when it chooses this word</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more empty item(s)</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln more empty item</numerusform>
            <numerusform>%Ln more empty items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) that can never be completed</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln more word that can never be completed</numerusform>
            <numerusform>%Ln more words that can never be completed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) too long for the game</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln more word too long for the game</numerusform>
            <numerusform>%Ln more words too long for the game</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordsTool</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
</context>
</TS>
