#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the two answer sounds of data/Sounds with sox: a rising two-note chime (E5, then B5 with
# its octave) for a right answer, and a soft falling pair of triangle tones (G4, then D#4) for a
# wrong one. 22 050 Hz, 16-bit mono PCM, under half a second each.
set -eu
out="$(cd "$(dirname "$0")/../data/Sounds" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
tone() { sox -n -r 22050 -b 16 -c 1 "$tmp/$1.wav" synth "$2" $3 fade q 0.005 "$2" "$4" vol 0.5; }
tone a 0.14 "sine 659.25 sine 1318.5 remix 1-2" 0.09
tone b 0.30 "sine 987.77 sine 1975.5 remix 1-2" 0.25
tone c 0.16 "triangle 392" 0.06
tone d 0.32 "triangle 311.13" 0.26
sox "$tmp/a.wav" "$tmp/b.wav" "$out/right.wav" norm -3
sox "$tmp/c.wav" "$tmp/d.wav" "$out/wrong.wav" norm -4
