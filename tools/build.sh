#!/usr/bin/env bash
# Configures a preset and builds one target of it.
#   tools/build.sh PRESET TARGET [cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
target=$2
shift 2

cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null
cmake --build --preset "$preset" --target "$target"
