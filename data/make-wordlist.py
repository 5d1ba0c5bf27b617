#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build engwoord.dat, the word list Tobrelo picks its hangman words from.

What it does
  Reads two word lists shipped by Debian packages and writes engwoord.dat
  beside this script: the number of words alone on the first line, then one
  word per line, all lines ending in CR LF.

  Source words:  /usr/share/dict/american-english-small
                 (package "wamerican-small", the small SCOWL-based American
                 English list of /usr/share/dict; its entries are common words.
                 SCOWL's permissive notice travels with the result).
  Word kinds:    wordlist_en_nouns.txt and wordlist_en_adjectives.txt in
                 /usr/lib/python3/dist-packages/diceware/wordlists/
                 (package "diceware"; the NaturalLanguagePasswords lists of
                 English nouns and adjectives, GPL-3+, the game's own licence).
                 Nouns and adjectives make good words to guess.

  The EFF long list in the same package is not used: it is published under
  CC BY 3.0, which does not let a list drawn from it be passed on under the
  GPL as the rest of the game is.

  A word is kept when it
    - is 4 to 12 letters long, only lower-case a to z (this drops capitalised
      entries and proper nouns, words with apostrophes and accented words),
    - appears in the small list and in the nouns or the adjectives,
    - is not a plain inflected form of another word of the small list
      (a plural in -s/-es/-ies, a past tense in -ed, a participle in -ing,
      an adverb in -ly), so that the list holds mostly base forms,
    - is not one of UNSUITABLE below: words a family game should not ask
      children to spell out letter by letter.
  The result is sorted and free of duplicates. Nothing random is used:
  rerunning with the same package versions gives the same file, byte for byte.

How to rerun
  apt-get install -y wamerican-small diceware
  python3 data/make-wordlist.py            # writes data/engwoord.dat
  python3 data/make-wordlist.py OUT.dat    # or writes another file

Only the Python 3 standard library is used.
"""

import os
import re
import sys

SOURCE = "/usr/share/dict/american-english-small"   # package wamerican-small
KINDS_DIR = "/usr/lib/python3/dist-packages/diceware/wordlists"  # package diceware
KINDS = [os.path.join(KINDS_DIR, name)
         for name in ("wordlist_en_nouns.txt", "wordlist_en_adjectives.txt")]

# Sex, drink, drugs, tobacco, gambling, swearing, insults and weapons of mass harm: out of a
# game anyone may play, and out of its content rating.
UNSUITABLE = frozenset("""
    addict alcohol anthrax bawdy beer bikini booty booze bourbon brandy breast
    brewery casino champagne cigar cleavage cocaine damn dope drug drunkard
    fetish foxy hangover harem heathen hell hick infidel junky kink kinky
    lager lewd liquor lunatic lust maniac naked napalm nude nudity obscene
    obscenity orgasm orgies ovaries ovum panty sensual sexy sleazy slur smut
    stripper sucker tavern teat thug tipsy virgin vodka vulgar weirdo
    whiskey whisky wine
""".split())

WORD = re.compile(r"^[a-z]{4,12}$")


def read_words(path):
    """Return the set of entries of a word list, one per line.

    Only the last blank-separated field of a line is taken.
    """
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if fields:
                words.add(fields[-1])
    return words


def is_inflection(word, lexicon):
    """True when word is a regular inflected form of a word in lexicon."""
    def known(*stems):
        return any(len(s) >= 3 and s in lexicon for s in stems)

    if word.endswith("ies") and known(word[:-3] + "y"):
        return True
    if word.endswith("es") and known(word[:-2]):
        return True
    if word.endswith("s") and not word.endswith("ss") and known(word[:-1]):
        return True
    if word.endswith("ed") and known(word[:-2], word[:-1], word[:-3]):
        return True
    if word.endswith("ing") and known(word[:-3], word[:-3] + "e", word[:-4]):
        return True
    if word.endswith("ly") and known(word[:-2]):
        return True
    return False


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "engwoord.dat")

    for path, pkg in [(SOURCE, "wamerican-small")] + [(k, "diceware") for k in KINDS]:
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: apt-get install -y {pkg}")

    source = read_words(SOURCE)
    kinds = set().union(*(read_words(k) for k in KINDS))

    words = sorted(
        w for w in source & kinds
        if WORD.match(w) and w not in UNSUITABLE and not is_inflection(w, source)
    )

    with open(out, "w", encoding="ascii", newline="") as f:
        f.write(f"{len(words)}\r\n")
        for w in words:
            f.write(f"{w}\r\n")
    print(f"{out}: {len(words)} words")


if __name__ == "__main__":
    main()
