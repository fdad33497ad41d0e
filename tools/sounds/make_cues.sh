#!/bin/sh
# Makes the short signal sounds of the competition screens' cues (assets/sounds): a bite, a fish
# at the boat, a strained line, a fish gone, a broken line, a spear's hit; a lure left on the far
# bank, a lure snagged on the bottom, a lure lost, the whole line lost, a briefcase on the hook. Plain tones and noise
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
# A lure on the far bank: a thud on dry land, then two notes down, "oh no".
sox -n -r $RATE -c 1 "$work/thud.wav" synth 0.06 brownnoise gain -3 lowpass 500 fade q 0.002 0.06 0.05
tone ohno1 0.12 triangle 587
tone ohno2 0.2 triangle 392
sox "$work/thud.wav" "$work/ohno1.wav" "$work/ohno2.wav" "$work/bank.wav"
# A lure snagged on the bottom: a dull clonk, then a tone that sinks to the depths.
sox -n -r $RATE -c 1 "$work/clonk.wav" synth 0.08 sine 220-110 fade q 0.002 0.08 0.06
sox -n -r $RATE -c 1 "$work/sink.wav" synth 0.3 triangle 440-130 fade q 0.005 0.3 0.15
sox "$work/clonk.wav" "$work/sink.wav" "$work/snag.wav"
# A lure lost: two plain notes down.
tone lost1 0.1 sine 660
tone lost2 0.2 sine 440
sox "$work/lost1.wav" "$work/lost2.wav" "$work/lost.wav"
# The whole line gone: the reel's whirr running out, then a low note.
sox -n -r $RATE -c 1 "$work/whirr.wav" synth 0.25 square 300-900 synth 0.25 sine amod 60 60 gain -8 \
    lowpass 2500 fade q 0.005 0.25 0.05
tone low 0.18 sine 196
sox "$work/whirr.wav" "$work/low.wav" "$work/line.wav"
# A briefcase: the clasps' two clicks and a bright bell, something worth a look.
sox -n -r $RATE -c 1 "$work/click.wav" synth 0.03 whitenoise gain -3 highpass 2500 fade q 0.001 0.03 0.025
sox -n -r $RATE -c 1 "$work/gap.wav" trim 0 0.04
tone bell1 0.1 sine 1175
tone bell2 0.2 sine 1568
sox "$work/click.wav" "$work/gap.wav" "$work/click.wav" "$work/bell1.wav" "$work/bell2.wav" "$work/case.wav"

finish tarppi.wav "$work/bite.wav"
finish veneella.wav "$work/boat.wav"
finish kiristys.wav "$work/strain.wav"
finish karkasi.wav "$work/gone.wav"
finish katkesi.wav "$work/broke.wav"
finish osui.wav "$work/hit.wav"
finish rannalle.wav "$work/bank.wav"
finish pohjaan.wav "$work/snag.wav"
finish viehemeni.wav "$work/lost.wav"
finish siimameni.wav "$work/line.wav"
finish salkku.wav "$work/case.wav"

echo "make_cues.sh: wrote 11 cue sounds to $out"
