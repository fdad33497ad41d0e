#!/usr/bin/env bash
# Installs what is missing, builds the game (not the tests), and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/deps.sh"
"$here/build.sh" kuhamo mk asetukset
exec "$here/../build/bin/kuhamo"
