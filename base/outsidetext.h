// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Text that comes from outside the program (a word list, a folder name) is shown only through
// these helpers: a control character must not reach a terminal or cut a message short, and a
// direction mark must not turn the message around it.

// Whether a reader could miss the character or take it for a plain blank: the control and
// format characters (direction marks, byte-order marks, zero width spaces, soft hyphens), the
// line and paragraph separators, every space but U+0020 (no-break, em, thin, ideographic, ...),
// what Unicode calls default-ignorable (the grapheme joiner, the Hangul fillers, the variation
// selectors, the Khmer inherent vowels), the blank Braille pattern, and a lone surrogate.
// Decided by the character's Unicode category and properties, so that a character of a kind
// already covered needs no new line here.
bool isInvisible(char32_t c);

// The characters isInvisible() names written out as escapes: "\0", "\t", "\n", "\r", "\x1b",
// "\xa0", "\u202e", "\ufeff", "\u3164". Joiners between two visible characters and the tags of a
// flag stay, since they are part of how a word or an emoji is written. Everything else stays as
// it is.
QString escapeControls(QStringView text);

// The text between the isolates U+2068 and U+2069, so that its direction cannot reach the
// words around it, when it holds right-to-left characters; otherwise unchanged, since only
// those can turn a left-to-right message around.
QString isolated(const QString &text);

// Outside text of any length for a message: cut to its first 40 characters and "…", escaped
// and isolated. A message box then never has to lay out a whole file.
QString forMessage(QStringView text);

// Outside text that is shown whole (a folder, a file name): escaped and isolated.
QString outsideText(QStringView text);

// A message for standard error: the isolates that the messages put in are dropped, since a
// terminal lays out no directions. Every isolate from outside was escaped, so none is lost.
QString forTerminal(QString message);
