# What the tests of the real game in a real window share: a work folder, the X server, the game's start and end, and
# the mouse in design pixels. Sourced by tools/window-test.sh and tools/kill-test.sh, with `build` set.

work=$(mktemp -d)
shots=${shots:-$work/shots}
mkdir -p "$shots"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    for hook in "${on_finish[@]}"; do eval "$hook" || true; done
    rm -rf "$work"
}
on_finish=()
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "--- the game's log:" >&2
    cat "$work/log" >&2 || true
    exit 1
}

# Skips the test (exit 77) where there is no X server to play in, and fails where one of the tools it names is missing.
need_tools() {
    if ! command -v Xvfb >/dev/null; then
        echo "skipped: Xvfb is not installed (tools/setup.sh tests installs it)"
        exit 77
    fi
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup.sh tests installs it)"
    done
}

# Waits up to SECONDS for COMMAND to succeed, and fails with WHAT otherwise.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local tries=$((seconds * 10))
    until "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || fail "$what did not happen within $seconds s"
        sleep 0.1
    done
}

logged() { grep -qF -- "$1" "$work/log"; }

# Moves the mouse to a point given in design pixels from the top left, as the game lays out its 1080 wide portrait
# screen in the window: scaled to fit and centred.
move_design() {
    local x=$1 y=$2 width height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH
    height=$HEIGHT
    read -r px py < <(awk -v x="$x" -v y="$y" -v w="$width" -v h="$height" 'BEGIN {
        s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        tall = int(h / s + 0.5); if (tall < 1920) tall = 1920; if (tall > 2640) tall = 2640
        printf "%d %d\n", int((w - 1080 * s) / 2 + 0.5) + x * s, int((h - tall * s) / 2 + 0.5) + y * s }')
    xdotool mousemove --window "$window" "$px" "$py"
}

click_design() {
    move_design "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}

# Holds the button down from one point to another for SECONDS, as a finger steers the hero.
drag_design() {
    move_design "$1" "$2"
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        move_design "$(($1 + ($3 - $1) * step / 5))" "$(($2 + ($4 - $2) * step / 5))"
        sleep 0.02
    done
    sleep "$5"
    xdotool mouseup 1
}

# Where each control stands, as the scenario runner finds them when it plays the same steps: `click PATH`.
declare -A places
click() {
    [[ -n ${places[$1]:-} ]] || fail "no place is known for $1"
    # shellcheck disable=SC2086
    click_design ${places[$1]}
}

# Whether the save file holds this: a Python expression over `save`, such as 'save["builts"] == [1]'.
saved() {
    python3 - "$work/data/PAVKO.kx" "$1" <<'PYTHON'
import json, sys
save = json.load(open(sys.argv[1], encoding="utf-8"))
sys.exit(0 if eval(sys.argv[2]) else 1)
PYTHON
}

# Writes NAME.xwd of the whole screen, and NAME.png beside it when Python is there to turn it into one.
screenshot() {
    xwd -root -silent -out "$shots/$1.xwd"
    command -v python3 >/dev/null || return 0
    python3 - "$shots/$1.xwd" "$shots/$1.png" <<'PYTHON'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
size, width, height, bpl, colours = header[0], header[4], header[5], header[12], header[19]
pixels = data[size + colours * 12:]
rows = b"".join(b"\0" + b"".join(bytes((p[2], p[1], p[0])) for p in
        (pixels[y * bpl + x * 4:y * bpl + x * 4 + 4] for x in range(width))) for y in range(height))
chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
open(sys.argv[2], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PYTHON
}

# Starts the X server, 540 by 960.
start_x() {
    Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 10 "the X server's start" test -s "$work/display"
    export DISPLAY=:$(cat "$work/display")
}

# Starts the game on the data folder, its log in $work/log, and waits for its window: `game` and `window` are set.
start_game() {
    started_ns=$(date +%s%N)
    SDL_VIDEODRIVER=x11 "$build/kelvarin" --data-dir "$work/data" --size 540x960 ${server:+--server "$server"} \
        >"$work/log" 2>&1 &
    game=$!
    pids+=("$game")
    wait_for 20 "the game's window" xdotool search --pid "$game" --name .
    window=$(xdotool search --pid "$game" --name . | head -1)
}

# Learns where each control stands from the scenario runner, which plays the first minutes with the same steps.
learn_places() {
    while read -r _ path x y; do places[$path]="$x $y"; done < <("$build/kelvarin-scenario" \
        "$root/tests/window/first-minutes.scenario" || fail "the runner could not find the controls")
}

# The new game from the title screen: the story, fast, then the hero's five points, up to its first save.
begin_new_game() {
    click WindowLayer/Menu/Buttons/EnterGame
    wait_for 5 "entering the game" logged "the title screen leads into the game"
    # The story types itself out; a build with the sanitizers on a busy machine needs the longer waits.
    sleep 4
    screenshot story
    click PromptLayer/GameStartDialog/Content/Button
    sleep 6
    click PromptLayer/GameStartDialog/Content/NextButton
    for attribute in Liliang Liliang Minjie Zhili Zhili; do
        click "PromptLayer/GameStartDialog/RoleContent/AttrBox/$attribute/IconAdd"
    done
    screenshot hero
    click PromptLayer/GameStartDialog/RoleContent/Btn
    sleep 0.5
    click PromptLayer/ConfirmDialog/Content/Yes
    wait_for 10 "the new game's save" test -s "$work/data/PAVKO.kx"
}
