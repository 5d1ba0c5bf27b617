#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the cue fuzzer's seed corpus: small WAV files in the layouts audio editors and tools
# write (metadata chunks before and between, "data" before "fmt ", odd lengths with their pad
# byte, WAVE_FORMAT_EXTENSIBLE) and every sample format the reader takes, each a few frames.
set -euo pipefail
cd "$(dirname "$0")"
rm -rf wav-corpus
mkdir wav-corpus
cd wav-corpus

le16() { printf '%b' "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# chunk ID FILE: the chunk with the bytes of FILE as its body, and a pad byte if they are odd.
chunk() {
    local size
    size=$(stat -c %s "$2")
    printf '%s' "$1"
    le32 "$size"
    cat "$2"
    if [ $((size % 2)) -eq 1 ]; then printf '\0'; fi
}
# fmt TAG CHANNELS RATE BITS [VALID]: a fmt chunk's body; tag 65534 adds the extension, whose
# sub-format is PCM for integer bits and float for 32/64-bit float given as VALID=f.
fmt() {
    local tag=$1 channels=$2 rate=$3 bits=$4 align=$(($2 * $4 / 8))
    le16 "$tag"; le16 "$channels"; le32 "$rate"; le32 $((rate * align)); le16 "$align"; le16 "$bits"
    if [ "$tag" -eq 65534 ]; then
        le16 22; le16 "$bits"; le32 3
        if [ "${5:-}" = f ]; then le16 3; else le16 1; fi
        printf '\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71'
    fi
}
# riff NAME CHUNK-FILES...: the file NAME of those chunks.
riff() {
    local name=$1 body
    shift
    body=$(mktemp)
    { printf WAVE; cat "$@"; } >"$body"
    { printf RIFF; le32 "$(stat -c %s "$body")"; cat "$body"; } >"$name"
    rm -f "$body"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A few frames of a ramp, as bytes: enough to render, small enough to mutate.
printf '\x00\x00\x00\x10\x00\x20\x00\x30\xff\x7f\x00\x80\x01\x00' >"$tmp/s16"
printf '\x00\x40\x80\xc0\xff\x01\x7f' >"$tmp/u8"
printf '\x00\x00\x00\x00\x00\x3f\x00\x00\x80\xbf\x00\x00\xc0\x7f' >"$tmp/f32"
printf '\x00\x00\x00\x00\x00\x00\xe0\x3f\x00\x00\x00\x00\x00\x00\xf0\xbf' >"$tmp/f64"
printf '\x00\x00\x80\xff\xff\x7f\x00\x01\x00\x12\x34\x56' >"$tmp/s24"
printf 'INFOINAM\x09\x00\x00\x00Applause\x00\x00' >"$tmp/info"
printf 'abc' >"$tmp/odd"

seed() { # seed NAME FMT-ARGS... -- SAMPLES-FILE [ORDER]
    local name=$1; shift
    local args=()
    while [ "$1" != -- ]; do args+=("$1"); shift; done
    shift
    fmt "${args[@]}" >"$tmp/fmt"
    chunk 'fmt ' "$tmp/fmt" >"$tmp/fmt.chunk"
    chunk data "$1" >"$tmp/data.chunk"
    chunk LIST "$tmp/info" >"$tmp/list.chunk"
    chunk junk "$tmp/odd" >"$tmp/junk.chunk"
    case "${2:-plain}" in
        plain) riff "$name" "$tmp/fmt.chunk" "$tmp/data.chunk" ;;
        list-first) riff "$name" "$tmp/list.chunk" "$tmp/fmt.chunk" "$tmp/data.chunk" ;;
        junk-between) riff "$name" "$tmp/fmt.chunk" "$tmp/junk.chunk" "$tmp/data.chunk" ;;
        data-first) riff "$name" "$tmp/data.chunk" "$tmp/fmt.chunk" "$tmp/list.chunk" ;;
    esac
}

seed pcm16-mono            1 1 44100 16 -- "$tmp/s16"
seed pcm16-stereo-48000    1 2 48000 16 -- "$tmp/s16"
seed pcm8-odd-data         1 1 22050 8  -- "$tmp/u8" junk-between
seed pcm24-stereo          1 2 48000 24 -- "$tmp/s24"
seed pcm32-mono            1 1 96000 32 -- "$tmp/s16"
seed float32-list-first    3 1 44100 32 -- "$tmp/f32" list-first
seed float64-data-first    3 1 8000 64  -- "$tmp/f64" data-first
seed extensible-pcm16      65534 2 44100 16 -- "$tmp/s16"
seed extensible-float32    65534 1 48000 32 f -- "$tmp/f32"
seed six-channels          1 6 44100 16 -- "$tmp/s24"
seed mu-law                7 1 8000 8 -- "$tmp/u8"
