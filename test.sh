#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display.
#   ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ "${1:-}" == release || "${1:-}" == sanitize ]]; then
    preset=$1
    shift
fi

tools/setup.sh tests
tools/build.sh "$preset" all -DKELVARIN_TESTS=ON
ctest --preset "$preset" --parallel "$(nproc)" "$@"
