#!/usr/bin/env bash
# Installs what is missing, builds the game and the tests, and runs the whole suite headless;
# fails on any failure. Each test has a home folder of its own (tests/sandbox.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/deps.sh"
BUILD_TESTING=ON "$here/build.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$here/../build" --output-on-failure -j2
