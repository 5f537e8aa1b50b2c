#include <fstream>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Drawing.h"
#include "app/Application.h"
#include "battle/Battle.h"
#include "data/player/GameManager.h"
#include "engine/Engine.h"
#include "support/Games.h"
#include "support/TempFolder.h"

namespace kelvarin {
namespace {

constexpr float frameTime = 1.0f / 60;

/// Footmen, archers and healers who cannot fall: their skills, halos and shots go on for as long as one likes.
constexpr std::string_view roles = R"(header
201,步兵,,0,100000000,120,100,6,6,11@13@16,100,5,0,1,80,0,0,0,0,0,,0,0,0,1,0@0@0@0@0,0@0@0@0@0,0@0@0@0@0,10,剑士
202,弓手,,4,100000000,100,120,6,6,12@14,80,2,1,1,300,1,0,0,0,0,,0,0,0,1,0@0@0@0@0,0@0@0@0@0,0@0@0@0@0,10,弓手
203,法师,,5,100000000,90,80,6,6,15@14,60,1,2,0,250,3,0,0,0,0,,0,0,0,1,0@0@0@0@0,0@0@0@0@0,0@0@0@0@0,10,法师
22,勇者,,0,1000,100,100,6,6,,100,0,0,0,100,0,1,0,0,0,,0,0,0,0,0@0@0@0@0,0@0@0@0@0,0@0@0@0@0,0,勇者
)";

constexpr std::string_view skills = R"(header
11,斩,,图,0,0@80@2@50@1@150@300@0@30@8$20$200,0
12,轰,,图,0,2@60@2@30@2@300@400@1@0@,0
13,振,,图,5,0@6@0@500@0@4$20$300,0
14,旗,,图,6,200@0@0@0@红旗@0@0$10#7$5@@0,0
15,疗,,图,1,100@5@20@3@300@200@0@0@,0
16,勇,,图,4,14#20#0#0##@18#10#0#0##,0
)";

/// A fight of `count` units, played long enough that every pool holds what it needs. The units wear the game's own
/// models; `showDamage` puts up the damage numbers, as a player who has them on sees.
struct Field {
    TempFolder dataFolder;
    TempFolder assets;
    std::unique_ptr<Application> application;
    Battle* battle = nullptr;

    explicit Field(int count, bool showDamage = false) {
        std::filesystem::copy(Games::TestTables(), assets.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(assets.Path() / "Datas/Csv/Role.csv") << roles;
        std::ofstream(assets.Path() / "Datas/Csv/Skill.csv") << skills;
        application = std::make_unique<Application>(Options{.dataFolder = dataFolder.Path(), .seed = 1}, assets.Path());
        Games::StartRules();
        Games::BeginNew();
        battle = &Games::MakeBattle();
        Game().player->isXiuxi = true;
        Game().showDamage = showDamage;
        for (int i = 0; i < count / 2; ++i) Game().roleIds.push_back(201 + i % 3);
        battle->BattleBegin({.battleType = BattleType::挑战,
                             .battleItemId = 5,
                             .armies = {{.roleId = 201, .count = count / 4, .level = 1},
                                        {.roleId = 202, .count = count / 8, .level = 1},
                                        {.roleId = 203, .count = count / 2 - count / 4 - count / 8, .level = 1}}});
        for (int frame = 0; frame < 3600; ++frame) Engine::Get().Step(frameTime);
    }
};

void BattleFrame(benchmark::State& state) {
    const Field field(static_cast<int>(state.range(0)));
    // Counted apart from the timed loop, whose own bookkeeping allocates now and then.
    constexpr int countedFrames = 2000;
    const long before = Allocations();
    for (int frame = 0; frame < countedFrames; ++frame) Engine::Get().Step(frameTime);
    state.counters["allocs"] = static_cast<double>(Allocations() - before) / countedFrames;

    for (auto _ : state) Engine::Get().Step(frameTime);
    state.counters["throws"] = static_cast<double>(field.battle->FlyingThrowCount());
    state.counters["units"] =
        static_cast<double>(field.battle->Units(Camp::我方).size() + field.battle->Units(Camp::敌方).size());
}
BENCHMARK(BattleFrame)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

/// That fight drawn, with its bars, buff icons and damage numbers, and watched long enough that what it shows has been
/// rasterised.
struct DrawnField {
    Field field;
    Drawing drawing;

    explicit DrawnField(int count) : field(count, true) {
        for (int frame = 0; frame < 600; ++frame) {
            Engine::Get().Step(frameTime);
            drawing.renderer.Prepare();
        }
    }
};

/// One whole frame as the player sees it: the fight stepped, then drawn.
void DrawnBattleFrame(benchmark::State& state) {
    DrawnField drawn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Engine::Get().Step(frameTime);
        drawn.drawing.renderer.Draw();
    }
    drawn.drawing.Report(state);
}
BENCHMARK(DrawnBattleFrame)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The same frame up to its vertex lists, which is all of the drawing's cost that is the game's own.
void PrepareBattleFrame(benchmark::State& state) {
    DrawnField drawn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Engine::Get().Step(frameTime);
        benchmark::DoNotOptimize(drawn.drawing.renderer.Prepare().vertices.data());
    }
    state.counters["quads"] = static_cast<double>(drawn.drawing.renderer.Prepare().vertices.size()) / 4;
}
BENCHMARK(PrepareBattleFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

/// The least that drawing that frame's quads can cost: all of them at once, made beforehand.
void DrawFloor(benchmark::State& state) {
    DrawnField drawn(static_cast<int>(state.range(0)));
    Renderer& renderer = drawn.drawing.renderer;
    const DrawList floor = ByTexture(renderer.Prepare(), drawn.drawing.display.PixelSize());
    for (auto _ : state) renderer.Draw(floor);
    drawn.drawing.Report(state);
    state.counters["quads"] = static_cast<double>(floor.vertices.size()) / 4;
}
BENCHMARK(DrawFloor)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The least that measuring every pair of units can cost.
void DistanceFloor(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Vec2> positions(count);
    for (size_t i = 0; i < count; ++i)
        positions[i] = {static_cast<float>(i % 17) * 0.3f, static_cast<float>(i) * 0.02f};
    std::vector<float> distances(count * count);
    for (auto _ : state) {
        for (size_t a = 0; a < count; ++a) {
            for (size_t b = 0; b < count; ++b) {
                const Vec2 d = positions[b] - positions[a];
                distances[a * count + b] = d.x * d.x + d.y * d.y;
            }
        }
        benchmark::DoNotOptimize(distances.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DistanceFloor)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvarin
