#!/bin/sh
# Makes the game's sound effects (assets/sounds/*.wav): the angler's remarks with espeak-ng's
# Finnish voice, and the whoosh, splash, cough and the like with sox. The results are committed,
# so only whoever changes a sound needs these tools:  apt-get install espeak-ng sox
#
#   tools/sounds/make_effects.sh [output folder]     (default: assets/sounds of this repository)
#
# All files are mono, 22050 Hz, 8-bit: small, and plenty for a voice and a splash.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../assets/sounds}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "make_effects.sh: $tool is not installed" >&2; exit 1; }
done

RATE=22050
# The angler: a low-voiced Finnish man.
VOICE="-v fi+m3 -s 175 -p 30 -a 120"

# say NAME "text": a spoken remark as $work/NAME.wav (16-bit, not yet finished)
say() {
    espeak-ng $VOICE -w "$work/raw_$1.wav" "$2"
    # trim the voice's leading and trailing silence
    sox "$work/raw_$1.wav" -r $RATE -c 1 "$work/$1.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.05 0.1
}

# finish NAME INPUT...: mixes/concatenates nothing itself; normalises INPUT into the final file.
finish() {
    name=$1
    shift
    sox "$@" -r $RATE -c 1 -b 8 -e unsigned-integer "$out/$name" gain -3 highpass 60 gain -n -1
}

# --- noises ---------------------------------------------------------------

# The cast: a rod swishing through the air, then the reel's line running out.
sox -n -r $RATE -c 1 "$work/swish.wav" synth 0.35 pinknoise synth 0.35 sine amod 3 0 \
    bandpass 1800 1.2q fade q 0.12 0.35 0.2 gain -3
sox -n -r $RATE -c 1 "$work/zing.wav" synth 0.5 square 1400 synth 0.5 sine amod 55 50 \
    gain -14 lowpass 3000 fade q 0.02 0.5 0.3
sox "$work/swish.wav" "$work/zing.wav" "$work/cast.wav"

# The lure hits the water: a falling bloop over a short wet burst.
sox -n -r $RATE -c 1 "$work/bloop.wav" synth 0.18 sine 700-140 fade q 0.003 0.18 0.12
sox -n -r $RATE -c 1 "$work/splash.wav" synth 0.45 whitenoise gain -6 lowpass 2500 highpass 300 \
    fade q 0.004 0.45 0.4
sox -m "$work/bloop.wav" "$work/splash.wav" "$work/plop.wav"

# A smoker's cough: three rough bursts.
for i in 1 2 3; do
    sox -n -r $RATE -c 1 "$work/cough$i.wav" synth 0.2 pinknoise synth 0.2 sawtooth amod 110 \
        gain -6 bandpass 700 0.8q overdrive 12 fade q 0.01 0.2 0.14 pad 0 0.09
done

# A long, wobbling raspberry.
sox -n -r $RATE -c 1 "$work/prrt.wav" synth 0.9 sawtooth 75-58 synth 0.9 sine fmod 9 \
    synth 0.9 sine amod 18 60 gain -4 lowpass 900 overdrive 8 fade q 0.03 0.9 0.25

# --- words (kept mild: the angler only mutters) -----------------------------

say hyva "Jes!"
say pahus "Voi pahus."
say jaihan "No jäihän se pohjaan."
say hitsi "Voi hitsi, viehe meni!"
say tupakki "Pitääpä sytyttää tupakki."
say terva "Tervaskanto, sanon minä."
say kroh "Köh."
say meinaakko "Meinaakko nykäistä?"
say kalevi "Kalevi! Missä kahvi?"
say anteeksi "Hups. Anteeksi."
say simona "Simona, katso tätä!"
say kalasoppa "Tänään syödään kalasoppaa!"
say perakarry "Kuka vei peräkärryn?"
say menee "No niin, se meni taas."
say tallatulee "Tällä tulee kalaa!"

# --- the files the game plays -------------------------------------------------

finish heitto.wav "$work/cast.wav" "$work/hyva.wav"
finish vittu.wav "$work/swish.wav" "$work/pahus.wav"
finish blumps.wav "$work/plop.wav"
finish jäähä.wav "$work/jaihan.wav"
finish vittujee.wav "$work/hitsi.wav"
finish tupakin.wav "$work/tupakki.wav"
finish terva.wav "$work/terva.wav"
finish yskä.wav "$work/cough1.wav" "$work/cough2.wav" "$work/kroh.wav" "$work/cough3.wav"
finish meinaakko.wav "$work/meinaakko.wav"
finish kalevi.wav "$work/kalevi.wav"
finish pieru.wav "$work/prrt.wav" "$work/anteeksi.wav"
finish simona.wav "$work/simona.wav"
finish kalasoppa.wav "$work/kalasoppa.wav"
finish peräkärry.wav "$work/perakarry.wav"
finish menee.wav "$work/menee.wav"
finish tällätulee.wav "$work/tallatulee.wav"

echo "make_effects.sh: wrote 16 effects to $out"
