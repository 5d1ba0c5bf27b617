#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the three cues that packaging/windows/test-wine.sh recorded from a null sink's
monitor against their files, and prints one line for each:

    sound: win cue applaus.wav: recorded 1.15 s, peak 20000 of 32767, its end heard; ...

The length runs from the first to the last sample above 1 % of full scale. The recordings are
OUT/win-cue.raw, OUT/loss-cue.raw and OUT/farewell-cue.raw (raw 16-bit little-endian stereo at
44100 Hz); the cue files are in FOLDER.

Usage: measure-cues.py OUT FOLDER
"""
import array
import math
import sys
import wave


def measure(samples, channels, rate, full_scale):
    loud = [i for i, s in enumerate(samples) if abs(s) > full_scale / 100]
    length = (loud[-1] - loud[0] + 1) / channels / rate if loud else 0.0
    return length, max((abs(s) for s in samples), default=0)


def envelope(samples, channels, rate):
    """The peak of every 10 ms."""
    n = rate // 100 * channels
    return [max(map(abs, samples[i:i + n])) for i in range(0, len(samples) - n + 1, n)]


def end_heard(file_envelope, recorded_envelope):
    """Whether the recording ends as the file does: the 200 ms up to the last 10 ms above 3 %
    of full scale, 10 ms by 10 ms, within a factor of 1.4 (the median of 20), allowing the
    two 20 ms apart (Wine may lose the last few milliseconds of a sound, under 1 % of full
    scale). A cue stopped 100 ms or more early ends loud, and misses by a factor of 2 or so."""
    def last_loud(e):
        return max((i for i, v in enumerate(e) if v > 983), default=-1)
    f, r = last_loud(file_envelope), last_loud(recorded_envelope)
    if f < 22 or r < 22:
        return False
    def miss(shift):
        misses = sorted(abs(math.log2(max(file_envelope[f - k], 1)
                                      / max(recorded_envelope[min(r + shift - k, len(recorded_envelope) - 1)], 1)))
                        for k in range(20))
        return misses[10]
    return min(miss(shift) for shift in range(-2, 3)) <= 0.5


def main(out, folder):
    for name, cue in (("win", "applaus.wav"), ("loss", "af.wav"), ("farewell", "einde.wav")):
        with wave.open(f"{folder}/{cue}") as w:
            assert w.getsampwidth() == 2
            data = array.array("h", w.readframes(w.getnframes()))
            file_length, file_peak = measure(data, w.getnchannels(), w.getframerate(), 32768)
            file_envelope = envelope(data, w.getnchannels(), w.getframerate())
        with open(f"{out}/{name}-cue.raw", "rb") as recording:
            raw = recording.read()
        recorded = array.array("h", raw[:len(raw) // 2 * 2])
        length, peak = measure(recorded, 2, 44100, 32768)
        end = "its end heard" if end_heard(file_envelope, envelope(recorded, 2, 44100)) else "its end cut off"
        print(f"sound: {name} cue {cue}: recorded {length:.2f} s, peak {peak} of 32767, {end};"
              f" the file {file_length:.2f} s, peak {file_peak}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} OUT FOLDER")
    main(sys.argv[1], sys.argv[2])
