#!/bin/sh
# Makes the short signal sounds of the competition screens' cues (assets/sounds): a bite, a fish
# at the boat, a strained line, a fish gone, a broken line, a spear's hit. Plain tones and noise
# made with sox; the results are committed, so only whoever changes one needs it:  apt-get install sox
#
#   tools/sounds/make_cues.sh [output folder]     (default: assets/sounds of this repository)
#
# Mono, 22050 Hz, 8-bit like the other effects, and short: a cue must not talk over the game.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../assets/sounds}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v sox >/dev/null || { echo "make_cues.sh: sox is not installed" >&2; exit 1; }

RATE=22050
# tone NAME SECONDS SYNTH...: one note with a soft start and a fading end
tone() {
    name=$1 len=$2
    shift 2
    sox -n -r $RATE -c 1 "$work/$name.wav" synth "$len" "$@" fade q 0.005 "$len" "$(echo "$len * 0.6" | bc -l)"
}
finish() {
    name=$1
    shift
    sox "$@" -r $RATE -c 1 -b 8 -e unsigned-integer "$out/$name" gain -n -2
}

# A bite: two quick rising plinks, like a bell on the rod's tip.
tone plink1 0.09 sine 1320
tone plink2 0.16 sine 1760
sox "$work/plink1.wav" "$work/plink2.wav" "$work/bite.wav"
# At the boat: three notes up, time to lift.
tone up1 0.08 triangle 660
tone up2 0.08 triangle 880
tone up3 0.16 triangle 1100
sox "$work/up1.wav" "$work/up2.wav" "$work/up3.wav" "$work/boat.wav"
# A strained line: a tight, wobbling whine.
sox -n -r $RATE -c 1 "$work/strain.wav" synth 0.32 sawtooth 520-700 synth 0.32 sine amod 24 40 \
    lowpass 2200 fade q 0.01 0.32 0.1 gain -4
# A fish gone: a falling tone.
sox -n -r $RATE -c 1 "$work/gone.wav" synth 0.38 sine 760-240 fade q 0.005 0.38 0.2
# A broken line: a snap, then the falling tone.
sox -n -r $RATE -c 1 "$work/snap.wav" synth 0.05 whitenoise highpass 1800 fade q 0.001 0.05 0.04
sox "$work/snap.wav" "$work/gone.wav" "$work/broke.wav"
# A spear's hit: a dull knock and a bright ping.
sox -n -r $RATE -c 1 "$work/knock.wav" synth 0.07 sine 180-90 fade q 0.002 0.07 0.05
tone ping 0.16 sine 1480
sox "$work/knock.wav" "$work/ping.wav" "$work/hit.wav"

finish tarppi.wav "$work/bite.wav"
finish veneella.wav "$work/boat.wav"
finish kiristys.wav "$work/strain.wav"
finish karkasi.wav "$work/gone.wav"
finish katkesi.wav "$work/broke.wav"
finish osui.wav "$work/hit.wav"

echo "make_cues.sh: wrote 6 cue sounds to $out"
