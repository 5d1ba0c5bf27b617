<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CueOutput</name>
    <message>
        <source>No sound server to play the cues to (%1); they stay silent until there is one.</source>
        <extracomment>%1 is the sound system&apos;s own reason, such as &quot;Connection refused&quot;.</extracomment>
        <translation>Kein Soundserver zum Abspielen der Klänge (%1); sie bleiben stumm, bis einer da ist.</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You have guessed the word, it was %1
Do you want to play again?</source>
        <translation>Du hast das Wort erraten, es war %1
Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>You lose, the word was %1
Do you want to play again?</source>
        <translation>Du hast verloren, das Wort war %1
Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>Thanks for playing,
Any comments: e-mail: %1
homepage: %2</source>
        <extracomment>The farewell message; %1 is the maker&apos;s e-mail address, %2 the maker&apos;s home page.</extracomment>
        <translation>Danke fürs Spielen!
Anmerkungen? E-Mail: %1
Homepage: %2</translation>
    </message>
    <message>
        <source>See you</source>
        <extracomment>The title of the farewell message.</extracomment>
        <translation>Bis bald</translation>
    </message>
</context>
<context>
    <name>FileChannels</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: the working folder no longer exists.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Der Arbeitsordner existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the working folder: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot; or &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Die Datei „%1“ im Arbeitsordner kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the folder &quot;%2&quot;: %3</source>
        <extracomment>%1 is a file name, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>Die Datei „%1“ im Ordner „%2“ kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>File already open: channel %1 still holds &quot;%2&quot;.</source>
        <translation>Datei bereits geöffnet: Kanal %1 hat „%2“ noch offen.</translation>
    </message>
</context>
<context>
    <name>Gallows</name>
    <message>
        <source>There is no gallows stage %1.</source>
        <translation>Eine Galgenstufe %1 gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>There is not enough memory for the game to go on.</source>
        <translation>Für das Spiel ist nicht mehr genug Speicher frei.</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message numerus="yes">
        <source>The word &quot;%1&quot; chosen from the word list has %n character(s); a word may have at most %2.</source>
        <translation>
            <numerusform>Das aus der Wortliste gewählte Wort „%1“ hat %n Zeichen; ein Wort darf höchstens %2 haben.</numerusform>
            <numerusform>Das aus der Wortliste gewählte Wort „%1“ hat %n Zeichen; ein Wort darf höchstens %2 haben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Subscript out of range: position %1 is outside 0 to %2.</source>
        <translation>Index außerhalb des gültigen Bereichs: Position %1 liegt nicht zwischen 0 und %2.</translation>
    </message>
    <message>
        <source>Overflow: the count of wrong letters passed 32767.</source>
        <translation>Überlauf: Die Zahl der falschen Buchstaben hat 32767 überschritten.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>Es ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>Es ist eine benannte Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>Es ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>Es ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message numerus="yes">
        <source>%n of %1 pieces, the man is hanged</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands when the game is lost; %n is the number of pieces shown, %1 the number of pieces in all (10).</extracomment>
        <translation>
            <numerusform>%n von %1 Teilen, der Mann hängt</numerusform>
            <numerusform>%n von %1 Teilen, der Mann hängt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 pieces</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands; %n is the number of pieces shown, %1 the number of pieces in all (10). English says &quot;1 of 10 pieces&quot;.</extracomment>
        <translation>
            <numerusform>%n von %1 Teilen</numerusform>
            <numerusform>%n von %1 Teilen</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Spoken by a screen reader for a letter of the word that is not uncovered yet.</extracomment>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>Word, %n letter(s): %1</source>
        <extracomment>Spoken by a screen reader for the masked word; %n is its number of letters, %1 the letters one by one, with the word for &quot;blank&quot; where a letter is not uncovered yet.</extracomment>
        <translation>
            <numerusform>Wort, %n Buchstabe: %1</numerusform>
            <numerusform>Wort, %n Buchstaben: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Gallows: %1</source>
        <extracomment>Spoken by a screen reader for the gallows picture; %1 says how much of it stands (&quot;3 of 10 pieces&quot;).</extracomment>
        <translation>Galgen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n in the word</source>
        <extracomment>Spoken by a screen reader after a letter that is in the word; %1 is the letter, %n how often the word holds it.</extracomment>
        <translation>
            <numerusform>%1: %n-mal im Wort</numerusform>
            <numerusform>%1: %n-mal im Wort</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the word, %2</source>
        <extracomment>Spoken by a screen reader after a letter that is not in the word; %1 is the letter, %2 how much of the gallows stands now (&quot;4 of 10 pieces&quot;).</extracomment>
        <translation>%1: nicht im Wort, %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Printed when the game starts without a screen to show its window on; %1 is the window system&apos;s reason.</extracomment>
        <translation>kann kein Fenster öffnen: %1</translation>
    </message>
</context>
<context>
    <name>Vorlap</name>
    <message>
        <source>Ground plank</source>
        <translation>Bodenbrett</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Podest</translation>
    </message>
    <message>
        <source>Cover over the hanged man</source>
        <translation>Abdeckung über dem gehängten Mann</translation>
    </message>
    <message>
        <source>Rope piece</source>
        <translation>Seilstück</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Querbalken</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pfosten</translation>
    </message>
    <message>
        <source>Hanged man</source>
        <translation>Gehängter Mann</translation>
    </message>
    <message>
        <source>Word</source>
        <extracomment>The caption of the frame around the masked word; it must fit on the frame&apos;s top edge, about 190 pixels wide, beside the word.</extracomment>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>The caption of the frame around the 26 letter buttons; it must fit on the frame&apos;s top edge.</extracomment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Secret word</source>
        <extracomment>What a screen reader calls the hidden field that holds the secret word.</extracomment>
        <translation>Geheimes Wort</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>What a screen reader calls a letter button; %1 is its letter, A to Z.</extracomment>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the Help menu&apos;s.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s command that ends the game; &amp; marks its access key.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the File menu&apos;s.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <extracomment>The Help menu&apos;s command that shows a one-line help; &amp; marks its access key, which must differ from About&apos;s.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The Help menu&apos;s command that shows the about window; &amp; marks its access key, which must differ from Help&apos;s.</extracomment>
        <translation>Ü&amp;ber Tobrelo</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of the question File &gt; Quit asks.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the help message.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>You have to find the word on the dots by clicking the letters.</source>
        <translation>Finde das Wort hinter den Punkten, indem du auf die Buchstaben klickst.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Cannot read the word list &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Die Wortliste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The count at the start of the word list &quot;%1&quot; opens a double quote that is never closed.</source>
        <translation>Die Anzahl am Anfang der Wortliste „%1“ öffnet ein doppeltes Anführungszeichen, das nirgends geschlossen wird.</translation>
    </message>
    <message>
        <source>Word %1 of the word list &quot;%2&quot; opens a double quote that is never closed.</source>
        <extracomment>%1 is the word&apos;s number in the list, %2 the list&apos;s file name.</extracomment>
        <translation>Wort %1 der Wortliste „%2“ öffnet ein doppeltes Anführungszeichen, das nirgends geschlossen wird.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is empty: it should begin with the number of words.</source>
        <translation>Die Wortliste „%1“ ist leer: Am Anfang sollte die Anzahl der Wörter stehen.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item, &quot;%2&quot;, is longer than any number.</source>
        <translation>Die Wortliste „%1“ sollte mit der Anzahl der Wörter beginnen, aber ihr erster Eintrag, „%2“, ist länger als jede Zahl.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item is &quot;%2&quot;, not a number.</source>
        <translation>Die Wortliste „%1“ sollte mit der Anzahl der Wörter beginnen, aber ihr erster Eintrag ist „%2“, keine Zahl.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, which is not a whole number.</source>
        <extracomment>%2 is the count as the list writes it.</extracomment>
        <translation>Die Anzahl der Wörter in „%1“ ist %2, und das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2; it must be at least 1.</source>
        <translation>Die Anzahl der Wörter in „%1“ ist %2; sie muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, more than the largest possible list of %3 words.</source>
        <extracomment>%3 is 2147483647.</extracomment>
        <translation>Die Anzahl der Wörter in „%1“ ist %2, mehr als die größtmögliche Liste von %3 Wörtern.</translation>
    </message>
    <message numerus="yes">
        <source>The word list &quot;%1&quot; ends after %n word(s), but it says it holds %2.</source>
        <extracomment>%1 is the list&apos;s file name, %n the words it holds, %2 the count it begins with.</extracomment>
        <translation>
            <numerusform>Die Wortliste „%1“ endet nach %n Wort, gibt aber an, %2 zu enthalten.</numerusform>
            <numerusform>Die Wortliste „%1“ endet nach %n Wörtern, gibt aber an, %2 zu enthalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordsCheck</name>
    <message>
        <source>a blank</source>
        <extracomment>How a problem names a blank in a word: &quot;a blank is never uncovered by the letter buttons&quot;.</extracomment>
        <translation>ein Leerzeichen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more empty item(s)</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln weiterer leerer Eintrag</numerusform>
            <numerusform>%Ln weitere leere Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) that can never be completed</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln weiteres Wort, das nie ganz aufgedeckt werden kann</numerusform>
            <numerusform>%Ln weitere Wörter, die nie ganz aufgedeckt werden können</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) too long for the game</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln weiteres Wort, das für das Spiel zu lang ist</numerusform>
            <numerusform>%Ln weitere Wörter, die für das Spiel zu lang sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>the word is empty, so no letter ever completes it: a game with it cannot be won</source>
        <translation>Das Wort ist leer, also kann kein Buchstabe es je vervollständigen: Mit diesem Wort ist das Spiel nicht zu gewinnen</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <extracomment>%1 lists the first ten characters of a word that no letter button uncovers.</extracomment>
        <translation>%1 und weitere</translation>
    </message>
    <message numerus="yes">
        <source>%1 (of its first %n character(s))</source>
        <extracomment>%1 lists the characters that no letter button uncovers, among the first %n characters of a very long word.</extracomment>
        <translation>
            <numerusform>%1 (im ersten %n Zeichen)</numerusform>
            <numerusform>%1 (in den ersten %n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names one character, such as &quot;Q&quot; or a blank.</extracomment>
        <translation>Die Buchstabentasten decken %1 nie auf, also kann das Wort nie ganz aufgedeckt werden</translation>
    </message>
    <message>
        <source>%1 are never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names several characters, such as &quot;Q&quot;, &quot;Ä&quot;, a blank.</extracomment>
        <translation>Die Buchstabentasten decken %1 nie auf, also kann das Wort nie ganz aufgedeckt werden</translation>
    </message>
    <message>
        <source>%1 (the buttons give lower-case letters)</source>
        <extracomment>%1 is the problem of a word with capital letters.</extracomment>
        <translation>%1 (die Tasten liefern Kleinbuchstaben)</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), more than %1: the game stops with an error when it chooses this word</source>
        <extracomment>%n is the word&apos;s length, %1 the longest word the game holds (15).</extracomment>
        <translation>
            <numerusform>%n Zeichen, mehr als %1: Das Spiel bricht mit einem Fehler ab, wenn es dieses Wort wählt</numerusform>
            <numerusform>%n Zeichen, mehr als %1: Das Spiel bricht mit einem Fehler ab, wenn es dieses Wort wählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The game fails at every start.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Das Spiel bricht bei jedem Start mit einem Fehler ab.</translation>
    </message>
    <message>
        <source>%1 It comes after the counted words, so the game never reads it.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Dieses Wort steht hinter den gezählten Wörtern, also liest das Spiel es nie.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a word of the list in quotes, %2 its problem.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the count says %1, but the list ends after %2: the game fails at every start</source>
        <extracomment>%1 and %2 are numbers of words (&quot;5 words&quot;, &quot;1 word&quot;).</extracomment>
        <translation>Die Anzahl gibt %1 an, aber die Liste enthält nur %2: Das Spiel bricht bei jedem Start mit einem Fehler ab</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: word %3 (item %4) is never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;2 words&quot;); %3 is the number of the word past the count, %4 its item number.</extracomment>
        <translation>Die Anzahl gibt %1 an, aber die Liste enthält %2: Wort %3 (Eintrag %4) wird nie verwendet</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: words %3 to %4 (items %5 to %6) are never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;3 words&quot;); %3 to %4 are the words past the count, %5 to %6 their item numbers.</extracomment>
        <translation>Die Anzahl gibt %1 an, aber die Liste enthält %2: Die Wörter %3 bis %4 (Einträge %5 bis %6) werden nie verwendet</translation>
    </message>
</context>
<context>
    <name>WordsTool</name>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: ... and %2</source>
        <translation>%1: ... und %2</translation>
    </message>
    <message>
        <source>%1: item %2: %3</source>
        <extracomment>One problem of a list: %1 is the list&apos;s file name, %2 the item&apos;s number, %3 the problem.</extracomment>
        <translation>%1: Eintrag %2: %3</translation>
    </message>
    <message>
        <source>%1: %2, no problems</source>
        <extracomment>The last line for a list without problems: %1 is the file name, %2 its number of words (&quot;5 words&quot;).</extracomment>
        <translation>%1: %2, keine Probleme</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>The last line: %1 is the file name, %2 its number of words (&quot;5 words&quot;), %3 of problems (&quot;2 problems&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: tobrelo-words [FILE]
       tobrelo-words --help | --version
Checks a Tobrelo word list (default: engwoord.dat in the working directory) the way the
game reads it, and lists every problem with its item number (the count is item 1).
Exit status: 0 no problems, 1 problems listed, 2 the list cannot be read or has no
usable count, 3 the output cannot be written.
</source>
        <extracomment>tobrelo-words --help. Keep the command, its options, FILE and engwoord.dat as they are, and the lines within 90 characters.</extracomment>
        <translation>Aufruf: tobrelo-words [FILE]
        tobrelo-words --help | --version
Prüft eine Tobrelo-Wortliste (Vorgabe: engwoord.dat im Arbeitsordner) so, wie das Spiel
sie liest, und nennt jedes Problem mit seiner Eintragsnummer (die Anzahl ist Eintrag 1).
Exit-Status: 0 keine Probleme, 1 Probleme aufgelistet, 2 die Liste ist nicht lesbar oder
hat keine brauchbare Anzahl, 3 die Ausgabe kann nicht geschrieben werden.
</translation>
    </message>
    <message>
        <source>cannot write the report to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>der Bericht kann nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the report to standard output</source>
        <translation>der Bericht kann nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
</context>
<context>
    <name>zabout</name>
    <message>
        <source>About</source>
        <extracomment>The about window&apos;s title.</extracomment>
        <translation>Über Tobrelo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The about window&apos;s version label, in the bottom right corner: keep it as short as &quot;Version 2.0&quot;. %1 is the version.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Or visit: %1</source>
        <extracomment>%1 is the maker&apos;s home page; the line must fit the about window&apos;s width.</extracomment>
        <translation>Oder besuche: %1</translation>
    </message>
    <message>
        <source>Any comments: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address; the line must end left of the Close button.</extracomment>
        <translation>Anmerkungen: %1</translation>
    </message>
    <message>
        <source>Presents:</source>
        <extracomment>Between the maker&apos;s name and the product&apos;s, in large letters: the line must end left of the fist picture, about 260 pixels wide.</extracomment>
        <translation>stellt vor:</translation>
    </message>
    <message>
        <source>Fist</source>
        <extracomment>What a screen reader calls the picture of a fist in the about window.</extracomment>
        <translation>Faust</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The about window&apos;s button, 49 pixels wide: the word must fit it.</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
