#!/usr/bin/env bash
# Builds the fuzz targets and runs each of them at once, niced, for SECONDS (60 by default).
#   tools/fuzz.sh [SECONDS] [FOLDER]
# FOLDER (build/fuzz/runs by default) keeps each target's corpus, log and findings from one run to the next. The
# seeds in tests/fuzz/seeds/ start every run. Prints a line for each target and exits with 1 when any found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
folder=$(realpath -m "${2:-build/fuzz/runs}")

tools/setup.sh fuzz
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
tools/build.sh fuzz fuzz-targets

# The longest input that each target is given, in bytes: saves and the cloud's replies are some kilobytes.
declare -A longest=([save]=65536 [replies]=32768 [gift-code]=256 [text]=2048)
# Seeds beyond tests/fuzz/seeds/TARGET.
declare -A more_seeds=([save]=tests/scenarios/saves)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 SDL_VIDEODRIVER=offscreen

pids=()
for target in "${!longest[@]}"; do
    run=$folder/$target
    mkdir -p "$run/corpus" "$run/findings"
    nice build/fuzz/fuzz-"$target" -max_total_time="$seconds" -max_len="${longest[$target]}" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$run/findings/" "$run/corpus" "tests/fuzz/seeds/$target" ${more_seeds[$target]:-} \
        >"$run/log" 2>&1 &
    pids+=("$!:$target")
done

failed=0
for entry in "${pids[@]}"; do
    pid=${entry%%:*}
    target=${entry#*:}
    run=$folder/$target
    status=0
    wait "$pid" || status=$?
    executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$run/log" | grep -o '[0-9]*$' || echo 0)
    coverage=$(grep -E '^#[0-9]+' "$run/log" | grep -o 'cov: [0-9]* ft: [0-9]*' | tail -n 1)
    corpus=$(find "$run/corpus" -type f | wc -l)
    if ((status == 0)); then
        echo "$target: ${executions} executions, ${coverage:-no coverage}, corpus ${corpus}, no finding"
    else
        failed=1
        echo "$target: FOUND A FAULT after ${executions} executions; see $run/log and $run/findings/"
    fi
done
exit "$failed"
