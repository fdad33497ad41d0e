#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite headless; fails on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/deps.sh"
KUHAMO_WERROR=ON "$here/build.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$here/../build" --output-on-failure -j2
