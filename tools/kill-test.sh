#!/usr/bin/env bash
# Kills the real game without warning at random moments of play, and runs it on a full and on a read-only data folder.
# After each, the next start has to find the last save that was written before, whole, and play on from it.
#   tools/kill-test.sh [BUILD_FOLDER] [--kills N] [--seed N]
# BUILD_FOLDER is build/release by default. The full and the read-only folder are small file systems mounted over the
# data folder, which needs root; without it they are skipped. Exits 0 when all held, 77 when there is no Xvfb, and 1
# otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build=$root/build/release
kills=6
seed=1
while (($#)); do
    case $1 in
        --kills) kills=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        *) build=$1; shift ;;
    esac
done

server=
source "$root/tools/window-lib.sh"
need_tools xdotool python3
RANDOM=$seed
save=$work/data/PAVKO.kx

# What a start must find again: the progress that a little walking cannot change.
progress() {
    python3 - "$1" <<'PYTHON'
import json, sys
save = json.load(open(sys.argv[1], encoding="utf-8"))
print(json.dumps([save["builts"], save["roleIds"], save["playerLevels"], save["playerAttrs"]]))
PYTHON
}
# When the save was last written, and whether one such time is not before another.
modified() { stat -c %.9Y "$save"; }
not_before() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Starts the game on the data folder, enters it from the title screen, and waits until it is on the map.
enter() {
    start_game
    wait_for 20 "the title screen" logged "the title screen is open"
    sleep 1
    # shellcheck disable=SC2086
    click_design $saved_title
    wait_for 5 "entering the game" logged "the title screen leads into the game"
    sleep 2
}

# A walk this way or that, for up to two seconds.
walk() {
    drag_design 540 1300 $((440 + RANDOM % 200)) $((1200 + RANDOM % 200)) "$((RANDOM % 2)).$((RANDOM % 10))"
}

# Ends the game as closing its window would, and fails on an error in its log other than the ones allowed.
quit() {
    kill -TERM "$game"
    wait_for 10 "the game's end" logged "the game ends after"
    wait "$game" || true
    local errors
    errors=$(grep "ERROR" "$work/log" | grep -v -- "${1:-^$}" || true)
    [[ -z $errors ]] || fail "the game logged an error: $errors"
}

start_x
learn_places
# With a save the title has one button more, so its first one stands elsewhere.
saved_title=$("$build/kelvarin-scenario" "$root/tests/window/saved-title.scenario" | awk '{ print $3, $4 }')
start_game
wait_for 20 "the title screen" logged "the title screen is open"
sleep 1
screenshot title
begin_new_game

# Killed at random moments: while walking, between autosaves and in the middle of one.
cut=0
for ((round = 1; round <= kills; ++round)); do
    walk
    before=$(progress "$save")
    written=$(modified)
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    # A write that the kill cut short leaves its temporary file; the save beside it is whole.
    [[ ! -e $save.tmp ]] || { rm "$save.tmp"; ((++cut)); }
    after=$(progress "$save") || fail "the save does not read after kill $round"
    [[ $after == "$before" ]] || fail "kill $round lost progress: $before became $after"
    not_before "$(modified)" "$written" || fail "kill $round went back to an older save"
    enter
    walk
    quit
    echo "kill $round: the next start played on from the last save before it"
    enter
done
quit
echo "$kills kills, $cut of them in the middle of a write"

mkdir -p "$work/probe"
if ((EUID != 0)) || ! mount -t tmpfs -o size=4m tmpfs "$work/probe" 2>/dev/null; then
    echo "the full and the read-only data folder are skipped: mounting needs root"
    exit 0
fi
umount "$work/probe"

# The same data on a small file system of its own, mounted over the data folder.
cp -a "$work/data" "$work/kept"
mount -t tmpfs -o size=512k tmpfs "$work/data"
on_finish+=("umount '$work/data'")
cp -a "$work/kept/." "$work/data/"
before=$(progress "$save")

# Full: every write fails, and the save that was there stays as it was.
dd if=/dev/zero of="$work/data/filler" bs=4k 2>/dev/null || true
enter
walk
walk
quit "cannot write"
grep -q "cannot write" "$work/log" || fail "the game never found that it could not write"
cmp -s "$save" "$work/kept/PAVKO.kx" || fail "a full data folder changed the save"
echo "full: the game played on, its saves failed and the save on disk is the one from before"

# Room again: the game saves as before.
rm "$work/data/filler"
written=$(modified)
enter
walk
wait_for 10 "a save once there is room" test "$(modified)" != "$written"
quit
[[ $(progress "$save") == "$before" ]] || fail "the save after the full folder lost progress"

# Read-only: the same, and nothing is written at all.
cp "$save" "$work/kept/PAVKO.kx"
mount -o remount,ro "$work/data"
enter
walk
walk
quit "cannot write"
mount -o remount,rw "$work/data"
cmp -s "$save" "$work/kept/PAVKO.kx" || fail "a read-only data folder changed the save"
enter
quit
[[ $(progress "$save") == "$before" ]] || fail "the save after the read-only folder lost progress"
echo "read-only: the game played on and the save on disk is the one from before"
