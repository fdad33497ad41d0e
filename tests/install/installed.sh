#!/usr/bin/env bash
# Checks the game as installed: installed.sh <source dir> <build dir> <scratch dir> tree|game|mk
#   tree  installs into <scratch>/prefix and checks that every piece is in its place
#   game  starts the installed game from an unrelated folder, headless, and checks what it did
#   mk    the installed sound player finds its own sounds, and a copy without them finds none
#   languages  the menu entries and the AppStream data carry every language of the list
#   wayland  under a headless Wayland compositor of its own, the installed game plays both competition
#            screens (KUHAMO_SELF_CHECK) and the settings tool starts; skipped (77) without weston
#   package  builds the Debian package and checks what a distribution checks (lintian when present)
set -uo pipefail
source=$1 build=$2 scratch=$(realpath -m "$3") what=$4
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

case $what in
tree)
    rm -rf "$scratch" && mkdir -p "$scratch" || fail "cannot make $scratch"
    cmake --install "$build" --prefix "$prefix" --strip >/dev/null || fail "cmake --install failed"
    for f in games/kuhamo games/asetukset libexec/kuhamo/mk \
             share/applications/fi.kuhamo.Kuhamo.desktop \
             share/applications/fi.kuhamo.Kuhamo.Asetukset.desktop \
             share/metainfo/fi.kuhamo.Kuhamo.metainfo.xml \
             share/icons/hicolor/scalable/apps/fi.kuhamo.Kuhamo.svg \
             share/man/man6/kuhamo.6.gz share/man/man6/asetukset.6.gz \
             share/doc/kuhamo/copyright; do
        [ -f "$prefix/$f" ] || fail "$f is not installed"
    done
    for f in games/kuhamo games/asetukset libexec/kuhamo/mk; do
        [ -x "$prefix/$f" ] || fail "$f is not executable"
        # Nothing of the machine that built it: neither the source nor the build folder.
        for path in "$(realpath "$source")" "$(realpath "$build")"; do
            ! grep -qaF "$path" "$prefix/$f" || fail "$f holds the build path $path"
        done
    done
    # The sound player is the game's own business, and the Debian changelog the package's.
    [ ! -e "$prefix/bin" ] || fail "something was installed in bin: $(ls "$prefix/bin")"
    [ ! -e "$prefix/share/doc/kuhamo/changelog.Debian.gz" ] || fail "a plain install got the Debian changelog"
    # The menu entries name the programs where they are, whatever the prefix.
    grep -qx "Exec=$prefix/games/kuhamo" "$prefix/share/applications/fi.kuhamo.Kuhamo.desktop" \
        || fail "the game's menu entry does not start $prefix/games/kuhamo"
    grep -qx "Exec=$prefix/games/asetukset" "$prefix/share/applications/fi.kuhamo.Kuhamo.Asetukset.desktop" \
        || fail "the settings tool's menu entry does not start $prefix/games/asetukset"
    zcat "$prefix/share/man/man6/kuhamo.6.gz" | grep -q '^\.TH KUHAMO 6' || fail "kuhamo.6.gz is no manual page"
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
        find /proc/[0-9]*/exe -maxdepth 0 -lname "$prefix/libexec/kuhamo/mk" 2>/dev/null | cut -d/ -f3
    }
    cleanup() { for pid in $(players); do kill "$pid" 2>/dev/null; done; }
    trap cleanup EXIT

    # A decoy player in the working folder, which is also first on PATH: never to be used.
    printf '#!/bin/sh\n: > "%s"\n' "$run/decoy-started" > "$run/elsewhere/mk"
    chmod +x "$run/elsewhere/mk"
    cd "$run/elsewhere" || fail "cannot enter $run/elsewhere"
    PATH=".:$PATH" "$prefix/games/kuhamo" &
    game=$!
    # The music player lives only as long as its game, so it is looked at while the game runs
    # (waited for up to a minute: a busy machine starts both slowly).
    pids=
    for _ in $(seq 600); do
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
    [ -n "$pids" ] || fail "the music is not playing from the installed $prefix/libexec/kuhamo/mk"
    for pid in $pids; do
        [ "$(readlink "/proc/$pid/cwd")" = "$(realpath "$folder")" ] \
            || fail "the sound player does not run in the game folder"
    done

    # The game killed outright takes its music with it.
    kill -9 "$game"
    wait "$game" 2>/dev/null
    for _ in $(seq 600); do
        [ -z "$(players)" ] && break
        sleep 0.1
    done
    [ -z "$(players)" ] || fail "the music still plays a minute after its game was killed"

    # A game with no player beside it looks on PATH, but a relative entry there is the
    # current folder, and that one is not the game's.
    mkdir -p "$run/lone" "$run/nothing" && cp "$prefix/games/kuhamo" "$run/lone/" || fail "cannot copy kuhamo"
    timeout 3 env PATH=".:$run/nothing" "$run/lone/kuhamo"
    [ -e "$run/decoy-started" ] && fail "a game without mk beside it started the mk of its working folder"
    exit 0
    ;;

wayland)
    command -v weston >/dev/null 2>&1 || { echo "weston is not installed: skipped"; exit 77; }
    run=$scratch/wayland
    rm -rf "$run" && mkdir -p "$run/home" "$run/elsewhere" "$run/runtime" && chmod 700 "$run/runtime"
    export HOME=$run/home XDG_DATA_HOME=$run/home/.local/share XDG_CONFIG_HOME=$run/home/.config \
           XDG_CACHE_HOME=$run/home/.cache XDG_RUNTIME_DIR=$run/runtime SDL_AUDIODRIVER=dummy
    unset DISPLAY WAYLAND_DISPLAY
    socket=kuhamo-check
    players() {
        find /proc/[0-9]*/exe -maxdepth 0 -lname "$prefix/libexec/kuhamo/mk" 2>/dev/null | cut -d/ -f3
    }
    weston --backend=headless-backend.so --socket="$socket" --use-pixman --width=1920 --height=1080 \
           --idle-time=0 --no-config >"$run/weston.log" 2>&1 &
    compositor=$!
    cleanup() {
        kill "$compositor" 2>/dev/null
        wait "$compositor" 2>/dev/null
        for pid in $(players); do kill "$pid" 2>/dev/null; done
    }
    trap cleanup EXIT
    for _ in $(seq 100); do
        [ -S "$run/runtime/$socket" ] && break
        kill -0 "$compositor" 2>/dev/null || { cat "$run/weston.log"; fail "weston did not start"; }
        sleep 0.1
    done
    [ -S "$run/runtime/$socket" ] || { cat "$run/weston.log"; fail "weston made no socket"; }
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    cd "$run/elsewhere" || fail "cannot enter $run/elsewhere"

    KUHAMO_SELF_CHECK=1 timeout 240 "$prefix/games/kuhamo" >"$run/check.log" 2>&1
    status=$?
    cat "$run/check.log"
    [ $status -eq 0 ] || fail "the game's own check ended with status $status"
    expect() { grep -qE "$1" "$run/check.log" || fail "the game did not report: $2"; }
    expect '^platform wayland$' "that it runs on Qt's Wayland platform"
    expect '^kala [0-9]+x[0-9]+ at scale' "the trolling screen shown"
    expect '^pakki .* with kala$' "the tackle box shown as the trolling screen's own"
    expect '^message ".*" over kala$' "a message box over the trolling screen"
    expect '^kala plays$' "the trolling clock running"
    expect '^atrain [0-9]+x[0-9]+ at scale' "the spear screen shown"
    expect '^atrain plays$' "the spear clock running"
    expect '^ok$' "the end of its check"
    # On a 1920 × 1080 output each competition screen takes about four fifths of its width.
    for screen in kala atrain; do
        width=$(sed -nE "s/^$screen ([0-9]+)x[0-9]+ at scale.*/\1/p" "$run/check.log")
        [ "$width" -ge 1400 ] && [ "$width" -le 1700 ] || fail "$screen is $width pixels wide on a 1920 pixel output"
    done

    # The settings tool runs there too, until it is stopped.
    timeout 3 "$prefix/games/asetukset" >"$run/asetukset.log" 2>&1
    [ $? -eq 124 ] || { cat "$run/asetukset.log"; fail "the settings tool did not keep running under Wayland"; }
    ;;

languages)
    # Every language of i18n/languages.txt. The menu entries: Finnish, the game's own language, is
    # the untranslated text, each with every other language's. The AppStream data: English
    # untranslated, as software centres expect, each with every other language's, all listed.
    codes=$(sed -n 's/^\([a-z][a-z]*\) .*/\1/p' "$source/i18n/languages.txt")
    own=$(echo "$codes" | head -n 1)
    [ -n "$own" ] || fail "i18n/languages.txt lists no language"
    for entry in fi.kuhamo.Kuhamo fi.kuhamo.Kuhamo.Asetukset; do
        file=$prefix/share/applications/$entry.desktop
        keys=$(sed -nE 's/^(Name|GenericName|Comment|Keywords)=.*/\1/p' "$file")
        [ -n "$keys" ] || fail "$entry.desktop has no texts"
        for code in $codes; do
            [ "$code" = "$own" ] && continue
            for key in $keys; do
                grep -qE "^$key\[$code\]=[^ ]" "$file" || fail "$entry.desktop has no $key[$code]"
            done
        done
    done
    meta=$prefix/share/metainfo/fi.kuhamo.Kuhamo.metainfo.xml
    count() { grep -o "$1" "$meta" | wc -l; }
    for code in $codes; do
        grep -q "<lang>$code</lang>" "$meta" || fail "the metainfo does not list $code among the languages"
        [ "$code" = en ] && continue
        for tag in summary p li keyword; do
            english=$(count "<$tag>") translated=$(count "<$tag xml:lang=\"$code\">")
            [ "$translated" -eq "$english" ] \
                || fail "the metainfo has $english untranslated <$tag> but $translated in $code"
        done
    done
    [ "$(count '<p>')" -gt 0 ] || fail "the metainfo has no description"
    ;;

mk)
    run=$scratch/mk
    rm -rf "$run" && mkdir -p "$run/empty" "$run/lonely/bin" || fail "cannot make $run"
    cp "$prefix/libexec/kuhamo/mk" "$run/lonely/bin/" || fail "cannot copy mk"
    cd "$run/empty" || fail "cannot enter $run/empty"
    export SDL_AUDIODRIVER=dummy
    "$prefix/libexec/kuhamo/mk" heitto.wav -2 -3 -0 -100 || fail "the installed mk did not play its own heitto.wav"
    # Without share/kuhamo/sounds beside it the player has nothing to play, even on a machine
    # that also holds the source tree.
    err=$("$run/lonely/bin/mk" heitto.wav -2 -3 -0 -100 2>&1) && fail "a lone mk played a sound it does not have"
    [[ $err == *"no sound file"* ]] || fail "a lone mk failed for another reason: $err"
    ;;

package)
    out=$scratch/package
    rm -rf "$out" && mkdir -p "$out" || fail "cannot make $out"
    (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack failed"; }
    debs=("$out"/kuhamo_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single kuhamo_*.deb: ${debs[*]}"
    deb=${debs[0]}

    files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
    for f in usr/games/kuhamo usr/games/asetukset usr/libexec/kuhamo/mk \
             usr/share/kuhamo/sounds/Blues.it usr/share/applications/fi.kuhamo.Kuhamo.desktop \
             usr/share/man/man6/kuhamo.6.gz usr/share/man/man6/asetukset.6.gz \
             usr/share/doc/kuhamo/copyright usr/share/doc/kuhamo/changelog.Debian.gz; do
        grep -qx "\./$f" <<<"$files" || fail "the package lacks /$f"
    done
    ! grep -q '^\./usr/bin/' <<<"$files" || fail "the package installs into /usr/bin"
    # The libraries as dpkg-shlibdeps finds them, and the font named by hand.
    depends=$(dpkg-deb -f "$deb" Depends)
    for d in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6 libsdl2-2.0-0 libopenmpt0 fonts-comic-neue; do
        [[ ", $depends," == *", $d "* || ", $depends," == *", $d,"* ]] || fail "Depends lacks $d: $depends"
    done
    [[ $(dpkg-deb -f "$deb" Maintainer) == *"<"*"@"*">" ]] || fail "the maintainer has no address"

    root=$out/root
    dpkg-deb -x "$deb" "$root" || fail "cannot unpack $deb"
    for f in usr/games/kuhamo usr/games/asetukset usr/libexec/kuhamo/mk; do
        [[ $(file -b "$root/$f") == *", stripped"* ]] || fail "/$f is not stripped"
        [[ $(readelf -d "$root/$f") == *BIND_NOW* ]] || fail "/$f is not linked with -z now"
        [[ $(readelf -lW "$root/$f") == *GNU_RELRO* ]] || fail "/$f is not linked with -z relro"
        [[ $(readelf --dyn-syms -W "$root/$f") == *__stack_chk_fail* ]] || fail "/$f is built without the stack protector"
        for path in "$(realpath "$source")" "$(realpath "$build")"; do
            ! grep -qaF "$path" "$root/$f" || fail "/$f holds the build path $path"
        done
    done

    if command -v lintian >/dev/null 2>&1; then
        lintian --fail-on error,warning --suppress-tags-from-file "$source/tests/install/lintian-not-ours" \
            "$deb" || fail "lintian finds faults in the package"
    else
        echo "lintian is not installed: the package was not checked by it"
    fi
    ;;

*)
    fail "unknown check $what"
    ;;
esac
