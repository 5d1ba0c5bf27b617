#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the fuzzer's seed corpus: small word lists of the kinds players really make. Each file
# starts with four bytes: the first is the most bytes one read hands over (0: all asked for),
# the other three make the draw r (00000000: r = 0, the first word; ffffffff: r just below 1,
# the last word, 255 bytes a read; 00000080: r = 0.5), then comes the list itself.
set -euo pipefail
cd "$(dirname "$0")/corpus"

seed() { printf '%b' "$2$3" > "$1"; }
first='\x00\x00\x00\x00'
last='\xff\xff\xff\xff'
middle='\x00\x00\x00\x80'
byteByByte='\x01\x00\x00\x80'
threeAtATime='\x03\xff\xff\xff'
# The long file: the first line once, the rest over and over, 9 MiB in all.
long='\xfe\x00\x00\x00'

seed crlf-lines            "$first"  '3\r\nplum\r\npear\r\nfig\r\n'
seed lf-lines              "$last"   '4\nplum\npear\nfig\nkiwi\n'
seed cr-lines              "$middle" '3\rplum\rpear\rfig'
seed commas                "$last"   '5,plum,pear,fig,kiwi,lime'
seed quotes                "$middle" '3\n"plum","a, b"\n"two\nlines"\n'
seed byte-order-mark       "$first"  '\xef\xbb\xbf2\r\nplum\r\npear\r\n'
seed largest-count         "$last"   '2147483647\nplum\npear\n'
seed count-beyond-32-bits  "$first"  '2147483648\nplum\n'
seed empty-quoted-word     "$first"  '2\n""\npear\n'
seed windows-1252          "$last"   '2\ncaf\xe9\n\x93quoted\x94\n'
seed utf-8                 "$last"   '2\ncaf\xc3\xa9\nna\xc3\xafve\n'
seed sign-fraction-blanks  "$last"   '+2.0 \n  plum  \n\tpear\n'
seed unterminated-quote    "$last"   '2\nplum\n"pear\n'
seed sixteen-letters       "$first"  '1\nabcdefghijklmnop\n'
seed negative-count        "$first"  '-1\nplum'
seed blank-lines-and-empty "$middle" '3\n\n\r\nplum,,\npear\n'
seed mark-byte-by-byte     "$byteByByte"   '\xef\xbb\xbf3\r\nplum\r\npear\r\nfig\r\n'
seed quotes-three-a-read   "$threeAtATime" '4\r\n"a, b",plum\r\n"c\r\nd"\r\nfig\r\n'
seed long-without-separators "$long"  'ab\x00'
seed long-drawn-word        "$long"   '1\n\xc3\xa9'
seed long-word-passed       "$long"   '3\nplum\nx'
seed long-open-quote        "$long"   '2\n"ab'
seed long-blanks-after-count "$long"  '1 '
seed word-of-41-characters  "$first"  '1\nabcdefghijklmnopqrstuvwxyzabcdefghijklmno\n'
seed eight-emoji            "$first"  '1\n\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\n'
