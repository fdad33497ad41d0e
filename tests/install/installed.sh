#!/usr/bin/env bash
# Checks the game as installed: installed.sh <source dir> <build dir> <scratch dir> tree|game|mk
#   tree  installs into <scratch>/prefix and checks that every piece is in its place
#   game  starts the installed game from an unrelated folder, headless, and checks what it did
#   mk    the installed sound player finds its own sounds, and a copy without them finds none
set -uo pipefail
source=$1 build=$2 scratch=$(realpath -m "$3") what=$4
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

case $what in
tree)
    rm -rf "$scratch" && mkdir -p "$scratch" || fail "cannot make $scratch"
    cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
    for f in bin/kuhamo bin/mk bin/asetukset \
             share/applications/fi.kuhamo.Kuhamo.desktop \
             share/applications/fi.kuhamo.Kuhamo.Asetukset.desktop \
             share/metainfo/fi.kuhamo.Kuhamo.metainfo.xml \
             share/icons/hicolor/scalable/apps/fi.kuhamo.Kuhamo.svg \
             share/doc/kuhamo/LICENSE; do
        [ -f "$prefix/$f" ] || fail "$f is not installed"
    done
    for f in kuhamo mk asetukset; do
        [ -x "$prefix/bin/$f" ] || fail "bin/$f is not executable"
    done
    missing=$(comm -23 <(ls "$source/assets/sounds" | sort) <(ls "$prefix/share/kuhamo/sounds" | sort))
    [ -z "$missing" ] || fail "sounds not installed: $missing"
    ;;

game)

    run=$scratch/game
    rm -rf "$run" && mkdir -p "$run/home" "$run/elsewhere" "$run/runtime" && chmod 700 "$run/runtime"
    folder=$run/home/.local/share/kuhamo
    export HOME=$run/home XDG_DATA_HOME=$run/home/.local/share XDG_CONFIG_HOME=$run/home/.config \
           XDG_CACHE_HOME=$run/home/.cache XDG_RUNTIME_DIR=$run/runtime \
           QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    # Whatever the game started from this prefix is ours to stop, by its process id.
    players() {
        find /proc/[0-9]*/exe -maxdepth 0 -lname "$prefix/bin/mk" 2>/dev/null | cut -d/ -f3
    }
    cleanup() { for pid in $(players); do kill "$pid" 2>/dev/null; done; }
    trap cleanup EXIT

    # A decoy player in the working folder, which is also first on PATH: never to be used.
    printf '#!/bin/sh\n: > "%s"\n' "$run/decoy-started" > "$run/elsewhere/mk"
    chmod +x "$run/elsewhere/mk"
    cd "$run/elsewhere" || fail "cannot enter $run/elsewhere"
    PATH=".:$PATH" "$prefix/bin/kuhamo" &
    game=$!
    # The music player lives only as long as its game, so it is looked at while the game runs.
    pids=
    for _ in $(seq 50); do
        pids=$(players)
        [ -n "$pids" ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself instead of running until stopped"

    for f in Sound.dat Enkat.dat Sanat.dat; do
        [ -s "$folder/$f" ] || fail "the game folder did not get its default $f"
    done
    [ ! -e "$run/decoy-started" ] || fail "the game started the mk of its working folder"
    [ -n "$pids" ] || fail "the music is not playing from the installed $prefix/bin/mk"
    for pid in $pids; do
        [ "$(readlink "/proc/$pid/cwd")" = "$(realpath "$folder")" ] \
            || fail "the sound player does not run in the game folder"
    done

    # The game killed outright takes its music with it.
    kill -9 "$game"
    wait "$game" 2>/dev/null
    for _ in $(seq 30); do
        [ -z "$(players)" ] && break
        sleep 0.1
    done
    [ -z "$(players)" ] || fail "the music still plays three seconds after its game was killed"

    # A game with no player beside it looks on PATH, but a relative entry there is the
    # current folder, and that one is not the game's.
    mkdir -p "$run/lone" "$run/nothing" && cp "$prefix/bin/kuhamo" "$run/lone/" || fail "cannot copy kuhamo"
    timeout 3 env PATH=".:$run/nothing" "$run/lone/kuhamo"
    [ -e "$run/decoy-started" ] && fail "a game without mk beside it started the mk of its working folder"
    exit 0
    ;;

mk)
    run=$scratch/mk
    rm -rf "$run" && mkdir -p "$run/empty" "$run/lonely/bin" || fail "cannot make $run"
    cp "$prefix/bin/mk" "$run/lonely/bin/" || fail "cannot copy mk"
    cd "$run/empty" || fail "cannot enter $run/empty"
    export SDL_AUDIODRIVER=dummy
    "$prefix/bin/mk" heitto.wav -2 -3 -0 -100 || fail "the installed mk did not play its own heitto.wav"
    # Without share/kuhamo/sounds beside it the player has nothing to play, even on a machine
    # that also holds the source tree.
    err=$("$run/lonely/bin/mk" heitto.wav -2 -3 -0 -100 2>&1) && fail "a lone mk played a sound it does not have"
    [[ $err == *"no sound file"* ]] || fail "a lone mk failed for another reason: $err"
    ;;

*)
    fail "unknown check $what"
    ;;
esac
