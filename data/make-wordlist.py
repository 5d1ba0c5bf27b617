#!/usr/bin/env python3
"""Build engwoord.dat, the word list Tobrelo picks its hangman words from.

What it does
  Reads two word lists shipped by Debian packages and writes engwoord.dat
  beside this script: the number of words alone on the first line, then one
  word per line, all lines ending in CR LF.

  Source words:  /usr/share/dict/american-english-small
                 (package "wamerican-small", the small SCOWL-based American
                 English list of /usr/share/dict; its entries are common words).
  Commonness:    /usr/lib/python3/dist-packages/diceware/wordlists/wordlist_en_eff.txt
                 (package "diceware"; the EFF long list of 7776 familiar,
                 easy-to-spell English words, with offensive words removed).

  A word is kept when it
    - is 4 to 12 letters long, only lower-case a to z (this drops capitalised
      entries and proper nouns, words with apostrophes and accented words),
    - appears in both lists,
    - is not a plain inflected form of another word of the small list
      (a plural in -s/-es, a past tense in -ed, a participle in -ing,
      an adverb in -ly), so that the list holds mostly base forms.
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
COMMON = "/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_en_eff.txt"  # package diceware

WORD = re.compile(r"^[a-z]{4,12}$")


def read_words(path):
    """Return the set of entries of a word list, one per line.

    The EFF list has "11111<TAB>word" lines; only the last field is taken.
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

    for path, pkg in ((SOURCE, "wamerican-small"), (COMMON, "diceware")):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: apt-get install -y {pkg}")

    source = read_words(SOURCE)
    common = read_words(COMMON)

    words = sorted(
        w for w in source & common
        if WORD.match(w) and not is_inflection(w, source)
    )

    with open(out, "w", encoding="ascii", newline="") as f:
        f.write(f"{len(words)}\r\n")
        for w in words:
            f.write(f"{w}\r\n")
    print(f"{out}: {len(words)} words")


if __name__ == "__main__":
    main()
