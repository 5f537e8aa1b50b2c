#!/usr/bin/env bash
# Draws contact sheets of the game's pictures, at 48 and 96 pixels, into build/PRESET/sheets/. Icons of the interface
# are drawn on a card and on the three colours of buttons. Says which pictures SDL2_image would draw wrongly.
#   tools/sheet.sh [PRESET|BUILD_FOLDER]    release by default
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-release}
if [[ -f "$target/CMakeCache.txt" ]]; then
    build=$target
    cmake --build "$build" --target kelvarin-sheet
else
    build=build/$target
    tools/build.sh "$target" kelvarin-sheet -DKELVARIN_TESTS=ON
fi

sheets=$build/sheets
card="#FFF8E7"
buttons="$card,#6DBE45,#4C8FDB,#F2A93B"
status=0
sheet() {  # NAME SIZE GROUNDS FOLDER
    "$build/kelvarin-sheet" --assets assets --size "$2" --grounds "$3" -o "$sheets/$1-$2.png" "assets/$4" || status=1
}
for size in 48 96; do
    sheet UI $size "$buttons" Textures/UI
    sheet Race $size "$card" Textures/Race
    sheet Item $size "$card" Textures/Item
    sheet Role $size "$card" Prefabs/UI/Role
    sheet Skill $size "$card" Textures/SkillIcon
done
sheet Scene 640 "$card" Textures/Scene
# Every role's model as the battle draws it, in Idle, Move, Atk and Skill: sheets/Models-1.png and on.
cmake --build "$build" --target kelvarin-tests
SDL_VIDEODRIVER=offscreen "$build/kelvarin-tests" --gtest_filter='ModelSheet.*' --gtest_brief=1 || status=1
exit $status
