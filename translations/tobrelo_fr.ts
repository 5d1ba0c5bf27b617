<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CueOutput</name>
    <message>
        <source>No sound server to play the cues to (%1); they stay silent until there is one.</source>
        <extracomment>%1 is the sound system&apos;s own reason, such as &quot;Connection refused&quot;.</extracomment>
        <translation>Aucun serveur de son pour jouer les sons du jeu (%1)&#xa0;; ils resteront muets tant qu&apos;il n&apos;y en aura pas.</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You have guessed the word, it was %1
Do you want to play again?</source>
        <translation>Vous avez trouvé le mot, c&apos;était %1
Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Perdu&#xa0;!</translation>
    </message>
    <message>
        <source>You lose, the word was %1
Do you want to play again?</source>
        <translation>Perdu, le mot était %1
Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Thanks for playing,
Any comments: e-mail: %1
homepage: %2</source>
        <extracomment>The farewell message; %1 is the maker&apos;s e-mail address, %2 the maker&apos;s home page.</extracomment>
        <translation>Merci d&apos;avoir joué&#xa0;!
Des remarques&#xa0;? E-mail&#xa0;: %1
Site web&#xa0;: %2</translation>
    </message>
    <message>
        <source>See you</source>
        <extracomment>The title of the farewell message.</extracomment>
        <translation>À bientôt</translation>
    </message>
</context>
<context>
    <name>FileChannels</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: the working folder no longer exists.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: le dossier de travail n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the working folder: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot; or &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» dans le dossier de travail&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the folder &quot;%2&quot;: %3</source>
        <extracomment>%1 is a file name, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» dans le dossier «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>File already open: channel %1 still holds &quot;%2&quot;.</source>
        <translation>Fichier déjà ouvert&#xa0;: le canal %1 contient encore «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Gallows</name>
    <message>
        <source>There is no gallows stage %1.</source>
        <translation>La potence n&apos;a pas d&apos;étape %1.</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>There is not enough memory for the game to go on.</source>
        <translation>Il n&apos;y a plus assez de mémoire pour que le jeu continue.</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message numerus="yes">
        <source>The word &quot;%1&quot; chosen from the word list has %n character(s); a word may have at most %2.</source>
        <translation>
            <numerusform>Le mot «&#xa0;%1&#xa0;» choisi dans la liste de mots a %n caractère&#xa0;; un mot peut en avoir %2 au plus.</numerusform>
            <numerusform>Le mot «&#xa0;%1&#xa0;» choisi dans la liste de mots a %n caractères&#xa0;; un mot peut en avoir %2 au plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Subscript out of range: position %1 is outside 0 to %2.</source>
        <translation>Indice hors limites&#xa0;: la position %1 n&apos;est pas comprise entre 0 et %2.</translation>
    </message>
    <message>
        <source>Overflow: the count of wrong letters passed 32767.</source>
        <translation>Dépassement de capacité&#xa0;: le nombre de lettres fausses a dépassé 32767.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message numerus="yes">
        <source>%n of %1 pieces, the man is hanged</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands when the game is lost; %n is the number of pieces shown, %1 the number of pieces in all (10).</extracomment>
        <translation>
            <numerusform>%n pièce sur %1, le bonhomme est pendu</numerusform>
            <numerusform>%n pièces sur %1, le bonhomme est pendu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 pieces</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands; %n is the number of pieces shown, %1 the number of pieces in all (10). English says &quot;1 of 10 pieces&quot;.</extracomment>
        <translation>
            <numerusform>%n pièce sur %1</numerusform>
            <numerusform>%n pièces sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Spoken by a screen reader for a letter of the word that is not uncovered yet.</extracomment>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>Word, %n letter(s): %1</source>
        <extracomment>Spoken by a screen reader for the masked word; %n is its number of letters, %1 the letters one by one, with the word for &quot;blank&quot; where a letter is not uncovered yet.</extracomment>
        <translation>
            <numerusform>Mot, %n lettre&#xa0;: %1</numerusform>
            <numerusform>Mot, %n lettres&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Gallows: %1</source>
        <extracomment>Spoken by a screen reader for the gallows picture; %1 says how much of it stands (&quot;3 of 10 pieces&quot;).</extracomment>
        <translation>Potence&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n in the word</source>
        <extracomment>Spoken by a screen reader after a letter that is in the word; %1 is the letter, %n how often the word holds it.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n fois dans le mot</numerusform>
            <numerusform>%1&#xa0;: %n fois dans le mot</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the word, %2</source>
        <extracomment>Spoken by a screen reader after a letter that is not in the word; %1 is the letter, %2 how much of the gallows stands now (&quot;4 of 10 pieces&quot;).</extracomment>
        <translation>%1&#xa0;: pas dans le mot, %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Printed when the game starts without a screen to show its window on; %1 is the window system&apos;s reason.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Vorlap</name>
    <message>
        <source>Ground plank</source>
        <translation>Planche au sol</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Cover over the hanged man</source>
        <translation>Cache sur le pendu</translation>
    </message>
    <message>
        <source>Rope piece</source>
        <translation>Bout de corde</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Poutre</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Poteau</translation>
    </message>
    <message>
        <source>Hanged man</source>
        <translation>Pendu</translation>
    </message>
    <message>
        <source>Word</source>
        <extracomment>The caption of the frame around the masked word; it must fit on the frame&apos;s top edge, about 190 pixels wide, beside the word.</extracomment>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>The caption of the frame around the 26 letter buttons; it must fit on the frame&apos;s top edge.</extracomment>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Secret word</source>
        <extracomment>What a screen reader calls the hidden field that holds the secret word.</extracomment>
        <translation>Mot secret</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>What a screen reader calls a letter button; %1 is its letter, A to Z.</extracomment>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the Help menu&apos;s.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s command that ends the game; &amp; marks its access key.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the File menu&apos;s.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <extracomment>The Help menu&apos;s command that shows a one-line help; &amp; marks its access key, which must differ from About&apos;s.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The Help menu&apos;s command that shows the about window; &amp; marks its access key, which must differ from Help&apos;s.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of the question File &gt; Quit asks.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the help message.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>You have to find the word on the dots by clicking the letters.</source>
        <translation>Trouvez le mot caché sous les points en cliquant sur les lettres.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Cannot read the word list &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossible de lire la liste de mots «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The count at the start of the word list &quot;%1&quot; opens a double quote that is never closed.</source>
        <translation>Le nombre au début de la liste de mots «&#xa0;%1&#xa0;» ouvre des guillemets qui ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>Word %1 of the word list &quot;%2&quot; opens a double quote that is never closed.</source>
        <extracomment>%1 is the word&apos;s number in the list, %2 the list&apos;s file name.</extracomment>
        <translation>Le mot %1 de la liste de mots «&#xa0;%2&#xa0;» ouvre des guillemets qui ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is empty: it should begin with the number of words.</source>
        <translation>La liste de mots «&#xa0;%1&#xa0;» est vide&#xa0;: elle doit commencer par le nombre de mots.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item, &quot;%2&quot;, is longer than any number.</source>
        <translation>La liste de mots «&#xa0;%1&#xa0;» doit commencer par le nombre de mots, mais son premier élément, «&#xa0;%2&#xa0;», est trop long pour être un nombre.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item is &quot;%2&quot;, not a number.</source>
        <translation>La liste de mots «&#xa0;%1&#xa0;» doit commencer par le nombre de mots, mais son premier élément est «&#xa0;%2&#xa0;», qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, which is not a whole number.</source>
        <extracomment>%2 is the count as the list writes it.</extracomment>
        <translation>Le nombre de mots de «&#xa0;%1&#xa0;» est %2, qui n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2; it must be at least 1.</source>
        <translation>Le nombre de mots de «&#xa0;%1&#xa0;» est %2&#xa0;; il doit valoir au moins 1.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, more than the largest possible list of %3 words.</source>
        <extracomment>%3 is 2147483647.</extracomment>
        <translation>Le nombre de mots de «&#xa0;%1&#xa0;» est %2, soit plus que la plus longue liste possible, de %3 mots.</translation>
    </message>
    <message numerus="yes">
        <source>The word list &quot;%1&quot; ends after %n word(s), but it says it holds %2.</source>
        <extracomment>%1 is the list&apos;s file name, %n the words it holds, %2 the count it begins with.</extracomment>
        <translation>
            <numerusform>La liste de mots «&#xa0;%1&#xa0;» s&apos;arrête après %n mot, mais elle annonce en contenir %2.</numerusform>
            <numerusform>La liste de mots «&#xa0;%1&#xa0;» s&apos;arrête après %n mots, mais elle annonce en contenir %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordsCheck</name>
    <message>
        <source>a blank</source>
        <extracomment>How a problem names a blank in a word: &quot;a blank is never uncovered by the letter buttons&quot;.</extracomment>
        <translation>un espace</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more empty item(s)</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln autre élément vide</numerusform>
            <numerusform>%Ln autres éléments vides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) that can never be completed</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln autre mot qui ne peut jamais être complété</numerusform>
            <numerusform>%Ln autres mots qui ne peuvent jamais être complétés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) too long for the game</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln autre mot trop long pour le jeu</numerusform>
            <numerusform>%Ln autres mots trop longs pour le jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>the word is empty, so no letter ever completes it: a game with it cannot be won</source>
        <translation>le mot est vide, aucune lettre ne peut donc le compléter&#xa0;: une partie avec ce mot ne peut pas être gagnée</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <extracomment>%1 lists the first ten characters of a word that no letter button uncovers.</extracomment>
        <translation>%1 et d&apos;autres</translation>
    </message>
    <message numerus="yes">
        <source>%1 (of its first %n character(s))</source>
        <extracomment>%1 lists the characters that no letter button uncovers, among the first %n characters of a very long word.</extracomment>
        <translation>
            <numerusform>%1 (sur %n seul caractère lu)</numerusform>
            <numerusform>%1 (parmi ses %n premiers caractères)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names one character, such as &quot;Q&quot; or a blank.</extracomment>
        <translation>%1 n&apos;est jamais dévoilé par les boutons de lettres, le mot ne peut donc jamais être complété</translation>
    </message>
    <message>
        <source>%1 are never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names several characters, such as &quot;Q&quot;, &quot;Ä&quot;, a blank.</extracomment>
        <translation>%1 ne sont jamais dévoilés par les boutons de lettres, le mot ne peut donc jamais être complété</translation>
    </message>
    <message>
        <source>%1 (the buttons give lower-case letters)</source>
        <extracomment>%1 is the problem of a word with capital letters.</extracomment>
        <translation>%1 (les boutons donnent des minuscules)</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), more than %1: the game stops with an error when it chooses this word</source>
        <extracomment>%n is the word&apos;s length, %1 the longest word the game holds (15).</extracomment>
        <translation>
            <numerusform>%n caractère, plus que %1&#xa0;: le jeu s&apos;arrête sur une erreur quand il choisit ce mot</numerusform>
            <numerusform>%n caractères, plus que %1&#xa0;: le jeu s&apos;arrête sur une erreur quand il choisit ce mot</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The game fails at every start.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Le jeu échoue à chaque démarrage.</translation>
    </message>
    <message>
        <source>%1 It comes after the counted words, so the game never reads it.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Il vient après les mots comptés, le jeu ne le lit donc jamais.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a word of the list in quotes, %2 its problem.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the count says %1, but the list ends after %2: the game fails at every start</source>
        <extracomment>%1 and %2 are numbers of words (&quot;5 words&quot;, &quot;1 word&quot;).</extracomment>
        <translation>le nombre en tête annonce %1, mais la liste s&apos;arrête après %2&#xa0;: le jeu échoue à chaque démarrage</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: word %3 (item %4) is never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;2 words&quot;); %3 is the number of the word past the count, %4 its item number.</extracomment>
        <translation>le nombre en tête annonce %1, mais la liste contient %2&#xa0;: le mot %3 (élément %4) n&apos;est jamais utilisé</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: words %3 to %4 (items %5 to %6) are never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;3 words&quot;); %3 to %4 are the words past the count, %5 to %6 their item numbers.</extracomment>
        <translation>le nombre en tête annonce %1, mais la liste contient %2&#xa0;: les mots %3 à %4 (éléments %5 à %6) ne sont jamais utilisés</translation>
    </message>
</context>
<context>
    <name>WordsTool</name>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: ... and %2</source>
        <translation>%1&#xa0;: ... et %2</translation>
    </message>
    <message>
        <source>%1: item %2: %3</source>
        <extracomment>One problem of a list: %1 is the list&apos;s file name, %2 the item&apos;s number, %3 the problem.</extracomment>
        <translation>%1&#xa0;: élément %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2, no problems</source>
        <extracomment>The last line for a list without problems: %1 is the file name, %2 its number of words (&quot;5 words&quot;).</extracomment>
        <translation>%1&#xa0;: %2, aucun problème</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>The last line: %1 is the file name, %2 its number of words (&quot;5 words&quot;), %3 of problems (&quot;2 problems&quot;).</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot write the report to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>impossible d&apos;écrire le rapport sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the report to standard output</source>
        <translation>impossible d&apos;écrire le rapport sur la sortie standard</translation>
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
        <translation>usage&#xa0;: tobrelo-words [FILE]
        tobrelo-words --help | --version
Vérifie une liste de mots de Tobrelo (par défaut&#xa0;: engwoord.dat du dossier de travail)
comme le jeu la lit, et liste chaque problème avec son numéro d&apos;élément (le nombre de
mots en tête est l&apos;élément 1). Code de sortie&#xa0;: 0 aucun problème, 1 problèmes listés,
2 la liste est illisible ou n&apos;a pas de nombre de mots utilisable, 3 la sortie ne peut
pas être écrite.
</translation>
    </message>
</context>
<context>
    <name>zabout</name>
    <message>
        <source>About</source>
        <extracomment>The about window&apos;s title.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The about window&apos;s version label, in the bottom right corner: keep it as short as &quot;Version 2.0&quot;. %1 is the version.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Or visit: %1</source>
        <extracomment>%1 is the maker&apos;s home page; the line must fit the about window&apos;s width.</extracomment>
        <translation>Ou visitez&#xa0;: %1</translation>
    </message>
    <message>
        <source>Any comments: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address; the line must end left of the Close button.</extracomment>
        <translation>Vos remarques&#xa0;: %1</translation>
    </message>
    <message>
        <source>Presents:</source>
        <extracomment>Between the maker&apos;s name and the product&apos;s, in large letters: the line must end left of the fist picture, about 260 pixels wide.</extracomment>
        <translation>Présente&#xa0;:</translation>
    </message>
    <message>
        <source>Fist</source>
        <extracomment>What a screen reader calls the picture of a fist in the about window.</extracomment>
        <translation>Poing</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The about window&apos;s button, 49 pixels wide: the word must fit it.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
