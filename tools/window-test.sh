#!/usr/bin/env bash
# Plays the real game in a real window, under Xvfb, with the mouse as a player would, and checks what it did.
#   tools/window-test.sh [BUILD_FOLDER] [--server URL] [--longest-frame MILLISECONDS] [--shots DIR] [--long]
# It plays a new game into the camp and builds there; --long goes on into the first fight.
# BUILD_FOLDER is build/release by default. Without --server the game talks to a server on this machine that takes
# every request and never answers, so that the game is seen to play on while its requests hang.
# Exits 0 when all held, 77 when there is no Xvfb (tools/setup.sh tests installs it), and 1 otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build=$root/build/release
server=
longest_frame=5000
shots=
long=
while (($#)); do
    case $1 in
        --long) long=1; shift ;;
        --server) server=$2; shift 2 ;;
        --longest-frame) longest_frame=$2; shift 2 ;;
        --shots) shots=$2; shift 2 ;;
        *) build=$1; shift ;;
    esac
done

source "$root/tools/window-lib.sh"
need_tools xdotool xwd

# A server that takes every connection and never answers.
if [[ -z $server ]]; then
    perl -MIO::Socket::INET -e '
        my $socket = IO::Socket::INET->new(Listen => 64, LocalAddr => "127.0.0.1", LocalPort => 0) or die "$!";
        open(my $port, ">", $ARGV[0]) or die "$!"; print $port $socket->sockport; close($port);
        sleep 600;' "$work/port" &
    pids+=($!)
    wait_for 5 "the silent server's start" test -s "$work/port"
    server=http://127.0.0.1:$(cat "$work/port")
fi

start_x
start_game
wait_for 20 "the title screen" logged "the title screen is open"
title_ms=$((($(date +%s%N) - started_ns) / 1000000))
sleep 1
screenshot title

if [[ ! -e $build/assets/Scenes/Main.xml ]]; then
    click_design 540 1392  # 进入游戏, the first of the title's buttons when there is no save
    wait_for 5 "entering the game" logged "the title screen leads into the game"
else
    learn_places

    begin_new_game
    saved 'save["playerAttrs"][0]["playerAttr"]["liliang"] == 2' || fail "the points were not spent as clicked"

    # A walk up the road into the camp, and its first building.
    drag_design 540 1200 640 1100 4
    wait_for 10 "the walk into the camp" saved 'save["enteredCity"] == [1]'
    screenshot camp
    click WindowLayer/City/Content/ScrollView/Viewport/Content/建造/Button
    click WindowLayer/City/Window/BuildWindow/Content/ScrollView/Viewport/Content/[0]/BuildBtn
    click PromptLayer/Dialog/Content/Btn
    sleep 1.5
    click WindowLayer/City/Window/BuildWindow/Content/CloseBtn
    wait_for 8 "the campfire in the save" saved 'save["builts"] == [1]'

    if [[ -n $long ]]; then
        # The first exploration's first fight, which the hero wins alone.
        click WindowLayer/City/Content/ScrollView/Viewport/Content/探索/Button
        click WindowLayer/City/Window/TansuoWindow/Content/ScrollView/Viewport/Content/[0]/Btn
        click PromptLayer/ConfirmDialog/Content/Yes
        sleep 1
        click GameLayer/TansuoCanvas/Content/Btn
        sleep 40
        screenshot won
        click GameLayer/BattleCanvas/Win/Content/CloseBtn
        sleep 1
        screenshot next-step
    fi
    sleep 1
    screenshot game
fi

kill -TERM "$game"
wait_for 10 "the game's end" logged "the game ends after"
errors=$(grep "ERROR" "$work/log" || true)
if [[ ! -e $build/assets/Scenes/Main.xml ]]; then
    echo "the main scene is not in this build yet: only the way into it was checked"
    errors=$(grep -v "Scenes/Main is missing" <<<"$errors" || true)
fi
[[ -z $errors ]] || fail "the game logged an error"

rate=$(sed -n 's/.*: \([0-9.]*\) a second$/\1/p' "$work/log")
longest=$(sed -n 's/.*the longest frame took \([0-9]*\) ms$/\1/p' "$work/log")
echo "the title screen was up $title_ms ms after the start (to within a tenth of a second)"
echo "with a server that never answers: $rate frames a second, the longest $longest ms; screenshots in $shots"
[[ -n $longest ]] && ((longest < longest_frame)) || fail "a frame took ${longest:-an unknown number of} ms"
