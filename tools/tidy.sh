#!/usr/bin/env bash
# Runs the checks of .clang-tidy over src/, bench/ and tests/, and fails on any finding.
#   tools/tidy.sh [PRESET]    release by default
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
# A folder that is only configured, never built: clang cannot read the precompiled header that GCC makes in a built
# one, and here it reads the header's text instead. The configuring also writes the generated headers.
database=build/$preset-tidy
cmake --preset "$preset" -B "$database" -DKELVARIN_TESTS=ON --log-level=WARNING >/dev/null

# The compiler's own warnings are the build's business: those that only GCC knows are not errors here, and neither
# are clang's.
run-clang-tidy -quiet -j "$(nproc)" -p "$database" \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error \
    "^$PWD/(src|bench|tests)/"
