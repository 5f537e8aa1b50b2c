#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh" game
"$root/tools/build.sh" release kelvarin
exec "$root/build/release/kelvarin" "$@"
