#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make-cues.sh - synthesise the three sound cues that Tobrelo plays.
#
#   applaus.wav  applause when the player guesses the word: many overlapping
#                hand claps (short bursts of band-passed noise with a fast
#                exponential decay) at scattered times, layered, faded in/out.
#   af.wav       the "you lose" phrase: four descending brassy notes
#                ("wah wah wah waaah"); the last one is longer, wobbles
#                (vibrato) and bends down.
#   einde.wav    the goodbye chime when the program closes: two soft
#                bell-like tones a major third apart (E5 then C5), each made
#                of sine partials that die away exponentially.
#
# Everything is synthesised with SoX alone (package "sox"); no recordings
# are used. All three files are 16-bit signed PCM, mono, 44100 Hz,
# 1.9-2.1 seconds long, normalised to a peak of about -1 dBFS (no clipping).
#
# Rerun (from the top of the work tree, or from anywhere):
#     data/make-cues.sh
# The files are written beside this script. The "random" clap times come
# from a fixed linear congruential generator below, and SoX runs with -R
# (repeatable mode: fixed seeds for its noise and dither), so a rerun with
# the same SoX version gives identical files.

set -eu

OUT=$(cd "$(dirname "$0")" && pwd)
RATE=44100
TMP=$(mktemp -d "${TMPDIR:-/tmp}/tobrelo-cues.XXXXXX")
trap 'rm -rf "$TMP"' EXIT INT TERM

command -v sox >/dev/null 2>&1 || { echo "sox is missing: apt-get install -y sox" >&2; exit 1; }

# Intermediate files: 32-bit float, full precision between the steps (levels
# are kept below full scale, since SoX clips at 0 dBFS inside a chain).
F=(-r "$RATE" -c 1 -b 32 -e floating-point)
# Final files: 16-bit signed integer PCM.
FINAL=(-r "$RATE" -c 1 -b 16 -e signed-integer)
# Null input (silence of any length) at the working rate, for synth.
NUL=(-r "$RATE" -c 1 -n)

# Seconds with three decimals from a whole number of milliseconds.
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# Deterministic pseudo-random numbers: R becomes 0..999.
SEED=20240611
rnd() {
    SEED=$(( (SEED * 1103515245 + 12345) % 2147483648 ))
    R=$(( (SEED / 65536) % 1000 ))
}

# ---------------------------------------------------------------- applause
# Six clap colours: 1.1 s of white noise each (different stretches of one
# noise run, so no two claps share the same noise), band-passed around
# different centres.
sox -R "${NUL[@]}" "${F[@]}" "$TMP/noise.wav" synth 6.6 whitenoise gain -12
i=0
for centre in 900 1150 1400 1700 2100 2600; do
    sox -R "$TMP/noise.wav" "${F[@]}" "$TMP/colour$i.wav" trim "$(ms $((i * 1100)))" 1.1 \
        highpass 350 bandpass "$centre" 1.6o
    i=$((i + 1))
done

# Twenty clappers, each clapping about 4-5 times a second with some jitter
# and a varying strength. One clap is 110 ms cut from a random place of a
# colour: sharp attack, then -100 dB over 110 ms (a "logarithmic" fade in
# SoX is a straight line in dB, i.e. an exponential decay). Each clapper is
# one track of clap+silence segments.
CLAPPERS=20
LEN_MS=2300
c=0
while [ $c -lt $CLAPPERS ]; do
    rnd; period=$((190 + R * 90 / 1000))      # this clapper's tempo, ms
    rnd; t=$((R * 220 / 1000))                # first clap, ms
    sox -R "${NUL[@]}" "${F[@]}" "$TMP/p${c}_000.wav" trim 0 "$(ms $((t + 1)))"
    k=1
    while [ $t -lt $LEN_MS ]; do
        rnd; jitter=$((R * 70 / 1000 - 35))
        gap=$((period + jitter))
        rnd; colour=$((R % 6))
        rnd; vol=$((400 + R * 600 / 1000))    # 0.400 .. 0.999
        rnd; from=$((R * 980 / 1000))         # where in the colour, ms
        seg=$(printf '%s/p%d_%03d.wav' "$TMP" "$c" "$k")
        sox -R -v "0.$vol" "$TMP/colour$colour.wav" "$seg" \
            trim "$(ms $from)" 0.11 fade q 0.0015 fade l 0 0.11 0.11 \
            pad 0 "$(ms $((gap - 110)))"
        t=$((t + gap))
        k=$((k + 1))
    done
    sox -R "$TMP/p${c}_"*.wav "$TMP/track$c.wav" trim 0 "$(ms $LEN_MS)"
    c=$((c + 1))
done

# Mix the clappers, add a little room, shape the whole: quick swell at the
# start, long fade at the end.
sox -R -m "$TMP"/track*.wav "${F[@]}" "$TMP/crowd.wav"
# (-V1: SoX cannot foresee the length after reverb and would warn that
# the trim end lies past the expected end; the result is exact.)
sox -R -V1 "$TMP/crowd.wav" "${F[@]}" "$TMP/room.wav" \
    reverb 35 50 60 10 15 0 \
    trim 0 2.0 fade h 0.12 2.0 0.7
sox -R "$TMP/room.wav" "${FINAL[@]}" "$OUT/applaus.wav" highpass 200 gain -n -1

# ---------------------------------------------------------------- af
# One brassy "wah" note: a sawtooth that sags slightly in pitch. A dark
# (strongly low-passed) copy fades into a bright copy during the first
# 0.15 s, so the tone opens up like a muted trombone; then a soft envelope.
# note FILE SECONDS FROM_HZ TO_HZ SWEEP(: linear, + held then falling)
#      FADE_OUT
note() {
    sox -R "${NUL[@]}" "${F[@]}" "$TMP/saw.wav" synth "$2" sawtooth "$3$5$4" gain -16
    sox -R "$TMP/saw.wav" "${F[@]}" "$TMP/dark.wav" \
        lowpass 450 lowpass 450 fade t 0 "$2" "$(echo "$2" | awk '{print $1 - 0.15}')"
    sox -R "$TMP/saw.wav" "${F[@]}" "$TMP/bright.wav" \
        lowpass 1400 lowpass 2000 fade t 0.15
    sox -R -m -v 1.6 "$TMP/dark.wav" -v 1 "$TMP/bright.wav" "${F[@]}" "$1" \
        fade h 0.04 "$2" "$6"
}
note "$TMP/n1.wav" 0.30 293.66 289 : 0.10      # D4
note "$TMP/n2.wav" 0.30 277.18 273 : 0.10      # C#4
note "$TMP/n3.wav" 0.30 261.63 258 : 0.10      # C4
# Last note: B3 held, then falling (quadratic sweep) to about G#3, with a
# vibrato of about +-25 cents at 5 Hz made by alternating pitch bends.
note "$TMP/n4a.wav" 0.95 246.94 205 + 0.30
sox -R "$TMP/n4a.wav" "${F[@]}" "$TMP/n4.wav" bend \
    0.15,25,0.05 0,-50,0.1 0,50,0.1 0,-50,0.1 0,50,0.1 0,-50,0.1 0,50,0.1
for n in 1 2 3; do
    sox -R "$TMP/n$n.wav" "${F[@]}" "$TMP/g$n.wav" pad 0 0.05
done
sox -R "$TMP/g1.wav" "$TMP/g2.wav" "$TMP/g3.wav" "$TMP/n4.wav" "${F[@]}" "$TMP/phrase.wav" \
    pad 0 0.2
sox -R -V1 "$TMP/phrase.wav" "${FINAL[@]}" "$OUT/af.wav" gain -6 \
    reverb 20 50 40 trim 0 2.1 fade h 0 2.1 0.25 gain -n -1

# ---------------------------------------------------------------- einde
# One bell: partials at 1, 2, 3 and 4.2 times the pitch; higher partials
# are quieter and die away sooner (fade l = exponential decay to -100 dB).
# bell FILE HZ
bell() {
    sox -R "${NUL[@]}" "${F[@]}" "$TMP/b1.wav" synth 1.8 sine "$2" fade q 0.008 fade l 0 1.8 1.8
    sox -R "${NUL[@]}" "${F[@]}" "$TMP/b2.wav" synth 1.8 sine "$(echo "$2" | awk '{print $1*2}')" \
        fade q 0.006 fade l 0 1.3 1.3 pad 0 0.5
    sox -R "${NUL[@]}" "${F[@]}" "$TMP/b3.wav" synth 1.8 sine "$(echo "$2" | awk '{print $1*3}')" \
        fade q 0.005 fade l 0 0.8 0.8 pad 0 1.0
    sox -R "${NUL[@]}" "${F[@]}" "$TMP/b4.wav" synth 1.8 sine "$(echo "$2" | awk '{print $1*4.2}')" \
        fade q 0.004 fade l 0 0.5 0.5 pad 0 1.3
    sox -R -m -v 0.5 "$TMP/b1.wav" -v 0.22 "$TMP/b2.wav" \
        -v 0.1 "$TMP/b3.wav" -v 0.05 "$TMP/b4.wav" "${F[@]}" "$1"
}
bell "$TMP/e5.wav" 659.26       # E5
bell "$TMP/c5.wav" 523.25       # C5
sox -R "$TMP/c5.wav" "${F[@]}" "$TMP/c5late.wav" pad 0.45 0
sox -R -m -v 0.4 "$TMP/e5.wav" -v 0.5 "$TMP/c5late.wav" "${FINAL[@]}" "$OUT/einde.wav" \
    trim 0 1.9 fade h 0 1.9 0.35 gain -n -1

for f in applaus af einde; do
    echo "$OUT/$f.wav: $(soxi -D "$OUT/$f.wav") s"
done
