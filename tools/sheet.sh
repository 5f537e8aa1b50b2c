#!/usr/bin/env bash
# Draws contact sheets of the game's pictures, icons at 48 and 96 pixels and larger pictures at a size to judge them,
# into build/PRESET/sheets/. Icons of the interface are drawn on a card and on the three colours of buttons, what shows
# in battle on its grounds, and the item frame in the six colours of quality. Says which pictures SDL2_image would
# draw wrongly.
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
sheet() {  # NAME SIZE GROUNDS FOLDER, of assets/ or of what the build made (the portraits and the maps)
    local folder=assets/$4
    [[ -d $folder ]] || folder=$build/generated/$4
    "$build/kelvarin-sheet" --assets assets --size "$2" --grounds "$3" -o "$sheets/$1-$2.png" "$folder" || status=1
}
for size in 48 96; do
    sheet UI $size "$buttons" Textures/UI
    sheet Race $size "$card" Textures/Race
    sheet Item $size "$card" Textures/Item
    sheet Role $size "$card" Prefabs/UI/Role
    sheet Skill $size "$card" Textures/SkillIcon
done
sheet Scene 640 "$card" Textures/Scene

# What shows in battle, on a meadow and a dusk ground as well as on a card.
battle="$card,#7FA65A,#4A4660"
for size in 48 96; do
    sheet BattleUI $size "$battle" Textures/BattleUI
done
sheet Effect 160 "$battle" Textures/Effect
sheet Throw 96 "$battle" Textures/Throw
sheet Grave 96 "$battle" Textures/Grave
sheet BattleBackground 400 "$card" Textures/BattleBackground
sheet City 160 "#E9D8AE" Textures/City
sheet World 128 "#E9D8AE" Textures/World
sheet Map 800 "$card" Textures/Map
# The item frame is recoloured by quality; the six colours are read from where the game keeps them.
qualities=(普通 高级 稀有 珍贵 绝世 传说)
palettes=()
for level in 1 2 3 4 5 6; do
    colour=$(sed -n "s/.*colorHtml$level = \"\(#[0-9A-Fa-f]*\)\".*/\1/p" src/framework/ColorManager.h)
    palettes+=(--palette "${qualities[level - 1]}:frame=$colour")
done
for size in 48 96; do
    "$build/kelvarin-sheet" --assets assets --size $size --grounds "$card,#F6E7C6" --columns 6 "${palettes[@]}" \
        -o "$sheets/MuItem-$size.png" assets/Textures/MuItem || status=1
done
# Every role's model as the battle draws it, in Idle, Move, Atk and Skill: sheets/Models-1.png and on.
cmake --build "$build" --target kelvarin-tests
SDL_VIDEODRIVER=offscreen "$build/kelvarin-tests" --gtest_filter='ModelSheet.*' --gtest_brief=1 || status=1

# Every window and dialog at its fullest in the three window sizes, as the screens test opens them: six shards of the
# test at once write shots/screens/SIZE/, and each size becomes sheets/Screens-SIZE.png.
shots=$build/shots/screens
rm -rf "$shots"
shards=6
for ((shard = 0; shard < shards; ++shard)); do
    KELVARIN_SHOTS=1 GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard SDL_VIDEODRIVER=offscreen \
        "$build/kelvarin-tests" --gtest_filter='Screens/*' --gtest_brief=1 > /dev/null &
done
for ((shard = 0; shard < shards; ++shard)); do wait -n || status=1; done
for size in 1080x1920 1080x2400 1200x1600; do
    "$build/kelvarin-sheet" --size 360 --columns 8 -o "$sheets/Screens-$size.png" "$shots/$size" || status=1
done
exit $status
