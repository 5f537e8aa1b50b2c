#!/usr/bin/env bash
# Plays tests/scenarios/readme.scenario at 540x960 and keeps its four pictures in docs/screenshots/, for the README.
#   tools/screenshots.sh [PRESET]    release by default
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
tools/build.sh "$preset" kelvarin-scenario -DKELVARIN_TESTS=ON
mkdir -p docs/screenshots
"build/$preset/kelvarin-scenario" --size 540x960 --shots docs/screenshots tests/scenarios/readme.scenario
