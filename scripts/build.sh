#!/usr/bin/env bash
# Builds everything into build/ (game, sound player, settings tool, tests).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUHAMO_WERROR="${KUHAMO_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
