<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CueOutput</name>
    <message>
        <source>No sound server to play the cues to (%1); they stay silent until there is one.</source>
        <extracomment>%1 is the sound system&apos;s own reason, such as &quot;Connection refused&quot;.</extracomment>
        <translation>No hay ningún servidor de sonido para reproducir los sonidos del juego (%1); no se oirán hasta que haya uno.</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You have guessed the word, it was %1
Do you want to play again?</source>
        <translation>Has adivinado la palabra, era %1
¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>¡Has perdido!</translation>
    </message>
    <message>
        <source>You lose, the word was %1
Do you want to play again?</source>
        <translation>Has perdido, la palabra era %1
¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <source>Thanks for playing,
Any comments: e-mail: %1
homepage: %2</source>
        <extracomment>The farewell message; %1 is the maker&apos;s e-mail address, %2 the maker&apos;s home page.</extracomment>
        <translation>¡Gracias por jugar!
¿Comentarios? Correo: %1
Página web: %2</translation>
    </message>
    <message>
        <source>See you</source>
        <extracomment>The title of the farewell message.</extracomment>
        <translation>Hasta pronto</translation>
    </message>
</context>
<context>
    <name>FileChannels</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: the working folder no longer exists.</source>
        <translation>No se puede abrir el archivo «%1»: la carpeta de trabajo ya no existe.</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the working folder: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot; or &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>No se puede abrir el archivo «%1» en la carpeta de trabajo: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot; in the folder &quot;%2&quot;: %3</source>
        <extracomment>%1 is a file name, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede abrir el archivo «%1» en la carpeta «%2»: %3</translation>
    </message>
    <message>
        <source>File already open: channel %1 still holds &quot;%2&quot;.</source>
        <translation>Archivo ya abierto: el canal %1 todavía tiene abierto «%2».</translation>
    </message>
</context>
<context>
    <name>Gallows</name>
    <message>
        <source>There is no gallows stage %1.</source>
        <translation>La horca no tiene fase %1.</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>There is not enough memory for the game to go on.</source>
        <translation>No queda memoria suficiente para que el juego continúe.</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message numerus="yes">
        <source>The word &quot;%1&quot; chosen from the word list has %n character(s); a word may have at most %2.</source>
        <translation>
            <numerusform>La palabra «%1» elegida de la lista tiene %n carácter; una palabra puede tener como máximo %2.</numerusform>
            <numerusform>La palabra «%1» elegida de la lista tiene %n caracteres; una palabra puede tener como máximo %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Subscript out of range: position %1 is outside 0 to %2.</source>
        <translation>Subíndice fuera de rango: la posición %1 no está entre 0 y %2.</translation>
    </message>
    <message>
        <source>Overflow: the count of wrong letters passed 32767.</source>
        <translation>Desbordamiento: el número de letras falladas ha superado 32767.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message numerus="yes">
        <source>%n of %1 pieces, the man is hanged</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands when the game is lost; %n is the number of pieces shown, %1 the number of pieces in all (10).</extracomment>
        <translation>
            <numerusform>%n de %1 piezas, el hombre está ahorcado</numerusform>
            <numerusform>%n de %1 piezas, el hombre está ahorcado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 pieces</source>
        <extracomment>Spoken by a screen reader: how much of the gallows stands; %n is the number of pieces shown, %1 the number of pieces in all (10). English says &quot;1 of 10 pieces&quot;.</extracomment>
        <translation>
            <numerusform>%n de %1 piezas</numerusform>
            <numerusform>%n de %1 piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Spoken by a screen reader for a letter of the word that is not uncovered yet.</extracomment>
        <translation>hueco</translation>
    </message>
    <message numerus="yes">
        <source>Word, %n letter(s): %1</source>
        <extracomment>Spoken by a screen reader for the masked word; %n is its number of letters, %1 the letters one by one, with the word for &quot;blank&quot; where a letter is not uncovered yet.</extracomment>
        <translation>
            <numerusform>Palabra, %n letra: %1</numerusform>
            <numerusform>Palabra, %n letras: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Gallows: %1</source>
        <extracomment>Spoken by a screen reader for the gallows picture; %1 says how much of it stands (&quot;3 of 10 pieces&quot;).</extracomment>
        <translation>Horca: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n in the word</source>
        <extracomment>Spoken by a screen reader after a letter that is in the word; %1 is the letter, %n how often the word holds it.</extracomment>
        <translation>
            <numerusform>%1: %n vez en la palabra</numerusform>
            <numerusform>%1: %n veces en la palabra</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the word, %2</source>
        <extracomment>Spoken by a screen reader after a letter that is not in the word; %1 is the letter, %2 how much of the gallows stands now (&quot;4 of 10 pieces&quot;).</extracomment>
        <translation>%1: no está en la palabra, %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Printed when the game starts without a screen to show its window on; %1 is the window system&apos;s reason.</extracomment>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
</context>
<context>
    <name>Vorlap</name>
    <message>
        <source>Ground plank</source>
        <translation>Tablón del suelo</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Cover over the hanged man</source>
        <translation>Tapa sobre el ahorcado</translation>
    </message>
    <message>
        <source>Rope piece</source>
        <translation>Trozo de cuerda</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Hanged man</source>
        <translation>Ahorcado</translation>
    </message>
    <message>
        <source>Word</source>
        <extracomment>The caption of the frame around the masked word; it must fit on the frame&apos;s top edge, about 190 pixels wide, beside the word.</extracomment>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>The caption of the frame around the 26 letter buttons; it must fit on the frame&apos;s top edge.</extracomment>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Secret word</source>
        <extracomment>What a screen reader calls the hidden field that holds the secret word.</extracomment>
        <translation>Palabra secreta</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>What a screen reader calls a letter button; %1 is its letter, A to Z.</extracomment>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the Help menu&apos;s.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s command that ends the game; &amp; marks its access key.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu of the menu bar; &amp; marks its access key, which must differ from the File menu&apos;s.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <extracomment>The Help menu&apos;s command that shows a one-line help; &amp; marks its access key, which must differ from About&apos;s.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The Help menu&apos;s command that shows the about window; &amp; marks its access key, which must differ from Help&apos;s.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of the question File &gt; Quit asks.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the help message.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>You have to find the word on the dots by clicking the letters.</source>
        <translation>Adivina la palabra oculta tras los puntos pulsando las letras.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Cannot read the word list &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>No se puede leer la lista de palabras «%1»: %2</translation>
    </message>
    <message>
        <source>The count at the start of the word list &quot;%1&quot; opens a double quote that is never closed.</source>
        <translation>El número al principio de la lista de palabras «%1» abre unas comillas que nunca se cierran.</translation>
    </message>
    <message>
        <source>Word %1 of the word list &quot;%2&quot; opens a double quote that is never closed.</source>
        <extracomment>%1 is the word&apos;s number in the list, %2 the list&apos;s file name.</extracomment>
        <translation>La palabra %1 de la lista de palabras «%2» abre unas comillas que nunca se cierran.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is empty: it should begin with the number of words.</source>
        <translation>La lista de palabras «%1» está vacía: debe empezar por el número de palabras.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item, &quot;%2&quot;, is longer than any number.</source>
        <translation>La lista de palabras «%1» debe empezar por el número de palabras, pero su primer elemento, «%2», es demasiado largo para ser un número.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; should begin with the number of words, but its first item is &quot;%2&quot;, not a number.</source>
        <translation>La lista de palabras «%1» debe empezar por el número de palabras, pero su primer elemento es «%2», que no es un número.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, which is not a whole number.</source>
        <extracomment>%2 is the count as the list writes it.</extracomment>
        <translation>El número de palabras de «%1» es %2, que no es un número entero.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2; it must be at least 1.</source>
        <translation>El número de palabras de «%1» es %2; debe ser al menos 1.</translation>
    </message>
    <message>
        <source>The number of words in &quot;%1&quot; is %2, more than the largest possible list of %3 words.</source>
        <extracomment>%3 is 2147483647.</extracomment>
        <translation>El número de palabras de «%1» es %2, más que la lista más larga posible, de %3 palabras.</translation>
    </message>
    <message numerus="yes">
        <source>The word list &quot;%1&quot; ends after %n word(s), but it says it holds %2.</source>
        <extracomment>%1 is the list&apos;s file name, %n the words it holds, %2 the count it begins with.</extracomment>
        <translation>
            <numerusform>La lista de palabras «%1» termina tras %n palabra, pero dice que contiene %2.</numerusform>
            <numerusform>La lista de palabras «%1» termina tras %n palabras, pero dice que contiene %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordsCheck</name>
    <message>
        <source>a blank</source>
        <extracomment>How a problem names a blank in a word: &quot;a blank is never uncovered by the letter buttons&quot;.</extracomment>
        <translation>un espacio</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more empty item(s)</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln elemento vacío más</numerusform>
            <numerusform>%Ln elementos vacíos más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) that can never be completed</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln palabra más que nunca se puede completar</numerusform>
            <numerusform>%Ln palabras más que nunca se pueden completar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more word(s) too long for the game</source>
        <extracomment>Counts the problems not listed one by one, after &quot;list.dat: ... and &quot;; %Ln is their number.</extracomment>
        <translation>
            <numerusform>%Ln palabra más demasiado larga para el juego</numerusform>
            <numerusform>%Ln palabras más demasiado largas para el juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>the word is empty, so no letter ever completes it: a game with it cannot be won</source>
        <translation>la palabra está vacía, así que ninguna letra la completa: una partida con ella no se puede ganar</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <extracomment>%1 lists the first ten characters of a word that no letter button uncovers.</extracomment>
        <translation>%1 y otros</translation>
    </message>
    <message numerus="yes">
        <source>%1 (of its first %n character(s))</source>
        <extracomment>%1 lists the characters that no letter button uncovers, among the first %n characters of a very long word.</extracomment>
        <translation>
            <numerusform>%1 (de %n solo carácter leído)</numerusform>
            <numerusform>%1 (entre sus %n primeros caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names one character, such as &quot;Q&quot; or a blank.</extracomment>
        <translation>%1 nunca se descubre con los botones de letras, así que la palabra nunca se puede completar</translation>
    </message>
    <message>
        <source>%1 are never uncovered by the letter buttons, so the word can never be completed</source>
        <extracomment>%1 names several characters, such as &quot;Q&quot;, &quot;Ä&quot;, a blank.</extracomment>
        <translation>%1 nunca se descubren con los botones de letras, así que la palabra nunca se puede completar</translation>
    </message>
    <message>
        <source>%1 (the buttons give lower-case letters)</source>
        <extracomment>%1 is the problem of a word with capital letters.</extracomment>
        <translation>%1 (los botones dan letras minúsculas)</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), more than %1: the game stops with an error when it chooses this word</source>
        <extracomment>%n is the word&apos;s length, %1 the longest word the game holds (15).</extracomment>
        <translation>
            <numerusform>%n carácter, más de %1: el juego se detiene con un error cuando elige esta palabra</numerusform>
            <numerusform>%n caracteres, más de %1: el juego se detiene con un error cuando elige esta palabra</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The game fails at every start.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 El juego falla cada vez que se inicia.</translation>
    </message>
    <message>
        <source>%1 It comes after the counted words, so the game never reads it.</source>
        <extracomment>%1 is the reader&apos;s message about a double quote that is never closed.</extracomment>
        <translation>%1 Está después de las palabras contadas, así que el juego nunca la lee.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a word of the list in quotes, %2 its problem.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the count says %1, but the list ends after %2: the game fails at every start</source>
        <extracomment>%1 and %2 are numbers of words (&quot;5 words&quot;, &quot;1 word&quot;).</extracomment>
        <translation>el número inicial indica %1, pero la lista termina tras %2: el juego falla cada vez que se inicia</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: word %3 (item %4) is never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;2 words&quot;); %3 is the number of the word past the count, %4 its item number.</extracomment>
        <translation>el número inicial indica %1, pero la lista contiene %2: la palabra %3 (elemento %4) nunca se usa</translation>
    </message>
    <message>
        <source>the count says %1, but the list holds %2: words %3 to %4 (items %5 to %6) are never used</source>
        <extracomment>%1 and %2 are numbers of words (&quot;1 word&quot;, &quot;3 words&quot;); %3 to %4 are the words past the count, %5 to %6 their item numbers.</extracomment>
        <translation>el número inicial indica %1, pero la lista contiene %2: las palabras %3 a %4 (elementos %5 a %6) nunca se usan</translation>
    </message>
</context>
<context>
    <name>WordsTool</name>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>no se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>%1: ... and %2</source>
        <translation>%1: ... y %2</translation>
    </message>
    <message>
        <source>%1: item %2: %3</source>
        <extracomment>One problem of a list: %1 is the list&apos;s file name, %2 the item&apos;s number, %3 the problem.</extracomment>
        <translation>%1: elemento %2: %3</translation>
    </message>
    <message>
        <source>%1: %2, no problems</source>
        <extracomment>The last line for a list without problems: %1 is the file name, %2 its number of words (&quot;5 words&quot;).</extracomment>
        <translation>%1: %2, sin problemas</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>The last line: %1 is the file name, %2 its number of words (&quot;5 words&quot;), %3 of problems (&quot;2 problems&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot write the report to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>no se puede escribir el informe en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot write the report to standard output</source>
        <translation>no se puede escribir el informe en la salida estándar</translation>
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
        <translation>uso: tobrelo-words [FILE]
     tobrelo-words --help | --version
Comprueba una lista de palabras de Tobrelo (por omisión: engwoord.dat en la carpeta de
trabajo) tal como la lee el juego y muestra cada problema con su número de elemento (el
número inicial es el elemento 1). Código de salida: 0 sin problemas, 1 hay problemas, 2 la
lista no se puede leer o no tiene un número de palabras utilizable, 3 no se puede escribir
la salida.
</translation>
    </message>
</context>
<context>
    <name>zabout</name>
    <message>
        <source>About</source>
        <extracomment>The about window&apos;s title.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The about window&apos;s version label, in the bottom right corner: keep it as short as &quot;Version 2.0&quot;. %1 is the version.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Or visit: %1</source>
        <extracomment>%1 is the maker&apos;s home page; the line must fit the about window&apos;s width.</extracomment>
        <translation>O visita: %1</translation>
    </message>
    <message>
        <source>Any comments: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address; the line must end left of the Close button.</extracomment>
        <translation>¿Comentarios? %1</translation>
    </message>
    <message>
        <source>Presents:</source>
        <extracomment>Between the maker&apos;s name and the product&apos;s, in large letters: the line must end left of the fist picture, about 260 pixels wide.</extracomment>
        <translation>Presenta:</translation>
    </message>
    <message>
        <source>Fist</source>
        <extracomment>What a screen reader calls the picture of a fist in the about window.</extracomment>
        <translation>Puño</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The about window&apos;s button, 49 pixels wide: the word must fit it.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
