<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CueOutput</name>
    <message>
        <source>No sound server to play the cues to (%1); they stay silent until there is one.</source>
        <extracomment>%1 is the sound system&apos;s own reason, such as &quot;Connection refused&quot;.</extracomment>
        <translation>Geen geluidsserver om de geluiden op af te spelen (%1); ze blijven stil tot er een is.</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>You have guessed the word, it was %1
Do you want to play again?</source>
        <translation>Je hebt het woord geraden, het was %1
Wil je nog een keer spelen?</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Je hebt verloren!</translation>
    </message>
    <message>
        <source>You lose, the word was %1
Do you want to play again?</source>
        <translation>Je hebt verloren, het woord was %1
Wil je nog een keer spelen?</translation>
    </message>
    <message>
        <source>Thanks for playing,
Any comments: e-mail: %1
homepage: %2</source>
        <extracomment>The farewell message; %1 is the maker&apos;s e-mail address, %2 the maker&apos;s home page.</extracomment>
        <translation>Bedankt voor het spelen!
Opmerkingen? E-mail: %1
Website: %2</translation>
    </message>
    <message>
        <source>See you</source>
        <extracomment>The title of the farewell message.</extracomment>
        <translation>Tot ziens</translation>
    </message>
</context>
<context>
    <name>FileChannels</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: the working folder no longer exists.</source>
        <translation>Kan het bestand &quot;%1&quot; niet openen: de werkmap bestaat niet meer.</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the working folder: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot; or &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Kan het bestand &quot;%1&quot; in de werkmap niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the folder &quot;%2&quot;: %3</source>
        <extracomment>%1 is a file name, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>Kan het bestand &quot;%1&quot; in de map &quot;%2&quot; niet openen: %3</translation>
    </message>
    <message>
        <source>File already open: channel %1 still holds &quot;%2&quot;.</source>
        <translation>Bestand al geopend: kanaal %1 heeft &quot;%2&quot; nog open.</translation>
    </message>
</context>
<context>
    <name>Gallows</name>
    <message>
        <source>There is no gallows stage %1.</source>
        <translation>De galg heeft geen stadium %1.</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>There is not enough memory for the game to go on.</source>
        <translation>Er is niet genoeg geheugen om het spel voort te zetten.</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message numerus="yes">
        <source>The word &quot;%1&quot; chosen from the word list has %n character(s); a word may have at most %2.</source>
        <translation>
            <numerusform>Het woord &quot;%1&quot; dat uit de woordenlijst is gekozen, heeft %n teken; een woord mag er hoogstens %2 hebben.</numerusform>
            <numerusform>Het woord &quot;%1&quot; dat uit de woordenlijst is gekozen, heeft %n tekens; een woord mag er hoogstens %2 hebben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Subscript out of range: position %1 is outside 0 to %2.</source>
        <translation>Index buiten bereik: positie %1 ligt niet tussen 0 en %2.</translation>
    </message>
    <message>
        <source>Overflow: the count of wrong letters passed 32767.</source>
        <translation>Overloop: het aantal foute letters is groter geworden dan 32767.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>het is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>het is een named pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message numerus="yes">
        <source>%n of %1 pieces, the man is hanged</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands when the game is lost; %n is the number of pieces shown, %1 the number of pieces in all (10).</extracomment>
        <translation>
            <numerusform>%n van %1 delen, de man hangt</numerusform>
            <numerusform>%n van %1 delen, de man hangt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 pieces</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands; %n is the number of pieces shown, %1 the number of pieces in all (10). English says &quot;1 of 10 pieces&quot;.</extracomment>
        <translation>
            <numerusform>%n van %1 delen</numerusform>
            <numerusform>%n van %1 delen</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Spoken by a screen reader for a letter of the word that is not uncovered yet.</extracomment>
        <translation>leeg</translation>
    </message>
    <message numerus="yes">
        <source>Word, %n letter(s): %1</source>
        <extracomment>Spoken by a screen reader for the masked word; %n is its number of letters, %1 the letters one by one, with the word for &quot;blank&quot; where a letter is not uncovered yet.</extracomment>
        <translation>
            <numerusform>Woord, %n letter: %1</numerusform>
            <numerusform>Woord, %n letters: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Gallows: %1</source>
        <extracomment>Spoken by a screen reader for the gallows picture; %1 says how much of it stands (&quot;3 of 10 pieces&quot;).</extracomment>
        <translation>Galg: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n in the word</source>
        <extracomment>Spoken by a screen reader after a letter that is in the word; %1 is the letter, %n how often the word holds it.</extracomment>
        <translation>
            <numerusform>%1: %n keer in het woord</numerusform>
            <numerusform>%1: %n keer in het woord</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the word, %2</source>
        <extracomment>Spoken by a screen reader after a letter that is not in the word; %1 is the letter, %2 how much of the gallows stands now (&quot;4 of 10 pieces&quot;).</extracomment>
        <translation>%1: niet in het woord, %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Printed when the game starts without a screen to show its window on; %1 is the window system&apos;s reason.</extracomment>
        <translation>kan geen venster openen: %1</translation>
    </message>
</context>
<context>
    <name>Vorlap</name>
    <message>
        <source>Ground plank</source>
        <translation>Grondplank</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Cover over the hanged man</source>
        <translation>Afdekking over de gehangen man</translation>
    </message>
    <message>
        <source>Rope piece</source>
        <translation>Stuk touw</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Dwarsbalk</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Paal</translation>
    </message>
    <message>
        <source>Hanged man</source>
        <translation>Gehangen man</translation>
    </message>
    <message>
        <source>Word</source>
        <extracomment>The caption of the frame around the masked word; it must fit on the frame&apos;s top edge, about 190 pixels wide, beside the word.</extracomment>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>The caption of the frame around the 26 letter buttons; it must fit on the frame&apos;s top edge.</extracomment>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Secret word</source>
        <extracomment>What a screen reader calls the hidden field that holds the secret word.</extracomment>
        <translation>Geheim woord</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>What a screen reader calls a letter button; %1 is its letter, A to Z.</extracomment>
        <translation>Letter %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the Help menu&apos;s.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s command that ends the game; &amp; marks its access key.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the File menu&apos;s.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <extracomment>The Help menu&apos;s command that shows a one-line help; &amp; marks its access key, which must differ from About&apos;s.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The Help menu&apos;s command that shows the about window; &amp; marks its access key, which must differ from Help&apos;s.</extracomment>
        <translation>&amp;Over Tobrelo</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of the question File &gt; Quit asks.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Wil je echt stoppen?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the help message.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>You have to find the word on the dots by clicking the letters.</source>
        <translation>Zoek het woord achter de puntjes door op de letters te klikken.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Cannot read the word list &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Kan de woordenlijst &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>The count at the start of the word list &quot;%1&quot; opens a double quote that is never closed.</source>
        <translation>Het aantal aan het begin van de woordenlijst &quot;%1&quot; opent een dubbel aanhalingsteken dat nergens wordt gesloten.</translation>
    </message>
    <message>
        <source>Word %1 of the word list &quot;%2&quot; opens a double quote that is never closed.</source>
        <extracomment>%1 is the word&apos;s number in the list, %2 the list&apos;s file name.</extracomment>
        <translation>Woord %1 van de woordenlijst &quot;%2&quot; opent een dubbel aanhalingsteken dat nergens wordt gesloten.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is empty: it should begin with the number of words.</source>
        <translation>De woordenlijst &quot;%1&quot; is leeg: aan het begin hoort het aantal woorden te staan.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item, &quot;%2&quot;, is longer than any number.</source>
        <translation>De woordenlijst &quot;%1&quot; hoort te beginnen met het aantal woorden, maar het eerste item, &quot;%2&quot;, is langer dan welk getal ook.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item is &quot;%2&quot;, not a number.</source>
        <translation>De woordenlijst &quot;%1&quot; hoort te beginnen met het aantal woorden, maar het eerste item is &quot;%2&quot;, geen getal.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, which is not a whole number.</source>
        <extracomment>%2 is the count as the list writes it.</extracomment>
        <translation>Het aantal woorden in &quot;%1&quot; is %2, en dat is geen geheel getal.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2; it must be at least 1.</source>
        <translation>Het aantal woorden in &quot;%1&quot; is %2; dat moet minstens 1 zijn.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, more than the largest possible list of %3 words.</source>
        <extracomment>%3 is 2147483647.</extracomment>
        <translation>Het aantal woorden in &quot;%1&quot; is %2, meer dan de grootst mogelijke lijst van %3 woorden.</translation>
    </message>
    <message numerus="yes">
        <source>The word list &quot;%1&quot; ends after %n word(s), but it says it holds %2.</source>
        <extracomment>%1 is the list&apos;s file name, %n the words it holds, %2 the count it begins with.</extracomment>
        <translation>
            <numerusform>De woordenlijst &quot;%1&quot; houdt op na %n woord, maar zegt er %2 te bevatten.</numerusform>
            <numerusform>De woordenlijst &quot;%1&quot; houdt op na %n woorden, maar zegt er %2 te bevatten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordsCheck</name>
    <message>
        <source>a blank</source>
        <extracomment>How a problem names a blank in a word: &quot;a blank is never uncovered by the letter buttons&quot;.</extracomment>
        <translation>een spatie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more empty item(s)</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>nog %Ln leeg item</numerusform>
            <numerusform>nog %Ln lege items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) that can never be completed</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>nog %Ln woord dat nooit helemaal zichtbaar kan worden</numerusform>
            <numerusform>nog %Ln woorden die nooit helemaal zichtbaar kunnen worden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) too long for the game</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>nog %Ln woord dat te lang is voor het spel</numerusform>
            <numerusform>nog %Ln woorden die te lang zijn voor het spel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n woord</numerusform>
            <numerusform>%n woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>the word is empty, so no letter ever completes it: a game with it cannot be won</source>
        <translation>het woord is leeg, dus geen letter maakt het ooit compleet: met dit woord is het spel niet te winnen</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <extracomment>%1 lists the first ten characters of a word that no letter button uncovers.</extracomment>
        <translation>%1 en andere</translation>
    </message>
    <message numerus="yes">
        <source>%1 (of its first %n character(s))</source>
        <extracomment>%1 lists the characters that no letter button uncovers, among the first %n characters of a very long word.</extracomment>
        <translation>
            <numerusform>%1 (in het eerste %n teken)</numerusform>
            <numerusform>%1 (in de eerste %n tekens)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names one character, such as &quot;Q&quot; or a blank.</extracomment>
        <translation>de letterknoppen maken %1 nooit zichtbaar, dus het woord kan nooit helemaal zichtbaar worden</translation>
    </message>
    <message>
        <source>%1 are never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names several characters, such as &quot;Q&quot;, &quot;Ä&quot;, a blank.</extracomment>
        <translation>de letterknoppen maken %1 nooit zichtbaar, dus het woord kan nooit helemaal zichtbaar worden</translation>
    </message>
    <message>
        <source>%1 (the buttons give lower-case letters)</source>
        <extracomment>%1 is the problem of a word with capital letters.</extracomment>
        <translation>%1 (de knoppen geven kleine letters)</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), more than %1: the game stops with an error when it chooses this word</source>
        <extracomment>%n is the word&apos;s length, %1 the longest word the game holds (15).</extracomment>
        <translation>
            <numerusform>%n teken, meer dan %1: het spel stopt met een fout als het dit woord kiest</numerusform>
            <numerusform>%n tekens, meer dan %1: het spel stopt met een fout als het dit woord kiest</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The game fails at every start.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Het spel stopt bij elke start met een fout.</translation>
    </message>
    <message>
        <source>%1 It comes after the counted words, so the game never reads it.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Dit woord staat na de getelde woorden, dus het spel leest het nooit.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a word of the list in quotes, %2 its problem.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the count says %1, but the list ends after %2: the game fails at every start</source>
        <extracomment>%1 and %2 are numbers of words (&quot;5 words&quot;, &quot;1 word&quot;).</extracomment>
        <translation>het opgegeven aantal is %1, maar de lijst houdt op na %2: het spel stopt bij elke start met een fout</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: word %3 (item %4) is never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;2 words&quot;); %3 is the number of the word past the count, %4 its item number.</extracomment>
        <translation>het opgegeven aantal is %1, maar de lijst bevat %2: woord %3 (item %4) wordt nooit gebruikt</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: words %3 to %4 (items %5 to %6) are never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;3 words&quot;); %3 to %4 are the words past the count, %5 to %6 their item numbers.</extracomment>
        <translation>het opgegeven aantal is %1, maar de lijst bevat %2: woorden %3 tot en met %4 (items %5 tot en met %6) worden nooit gebruikt</translation>
    </message>
</context>
<context>
    <name>WordsTool</name>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>kan &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>%1: ... and %2</source>
        <translation>%1: ... en %2</translation>
    </message>
    <message>
        <source>%1: item %2: %3</source>
        <extracomment>One problem of a list: %1 is the list&apos;s file name, %2 the item&apos;s number, %3 the problem.</extracomment>
        <translation>%1: item %2: %3</translation>
    </message>
    <message>
        <source>%1: %2, no problems</source>
        <extracomment>The last line for a list without problems: %1 is the file name, %2 its number of words (&quot;5 words&quot;).</extracomment>
        <translation>%1: %2, geen problemen</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>The last line: %1 is the file name, %2 its number of words (&quot;5 words&quot;), %3 of problems (&quot;2 problems&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n probleem</numerusform>
            <numerusform>%n problemen</numerusform>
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
        <translation>gebruik: tobrelo-words [FILE]
         tobrelo-words --help | --version
Controleert een Tobrelo-woordenlijst (standaard: engwoord.dat in de werkmap) zoals het
spel hem leest, en noemt elk probleem met het nummer van het item (het aantal is item 1).
Afsluitstatus: 0 geen problemen, 1 problemen gevonden, 2 de lijst is onleesbaar of heeft
geen bruikbaar aantal, 3 de uitvoer kan niet worden geschreven.
</translation>
    </message>
    <message>
        <source>cannot write the report to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>kan het verslag niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
    <message>
        <source>cannot write the report to standard output</source>
        <translation>kan het verslag niet naar de standaarduitvoer schrijven</translation>
    </message>
</context>
<context>
    <name>zabout</name>
    <message>
        <source>About</source>
        <extracomment>The about window&apos;s title.</extracomment>
        <translation>Over Tobrelo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The about window&apos;s version label, in the bottom right corner: keep it as short as &quot;Version 2.0&quot;. %1 is the version.</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Or visit: %1</source>
        <extracomment>%1 is the maker&apos;s home page; the line must fit the about window&apos;s width.</extracomment>
        <translation>Of kijk op: %1</translation>
    </message>
    <message>
        <source>Any comments: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address; the line must end left of the Close button.</extracomment>
        <translation>Opmerkingen: %1</translation>
    </message>
    <message>
        <source>Presents:</source>
        <extracomment>Between the maker&apos;s name and the product&apos;s, in large letters: the line must end left of the fist picture, about 260 pixels wide.</extracomment>
        <translation>brengt u:</translation>
    </message>
    <message>
        <source>Fist</source>
        <extracomment>What a screen reader calls the picture of a fist in the about window.</extracomment>
        <translation>Vuist</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The about window&apos;s button, 49 pixels wide: the word must fit it.</extracomment>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
