/*
 * Draws fights and result windows with the real models and saves the pictures. The constructor
 * fills the role and skill tables, Army sets up rows of units, and each test runs a number of
 * frames before Shoot saves what is on the screen. Few things are asserted: that a fight is still
 * going or still crowded, and that the texts of the result windows fit.
 */
#include "battle/BattleTest.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/skills/Skill.h"
#include "support/Shots.h"

namespace kelvarin {
namespace {

/// Fights with the real models, drawn: each test leaves a picture in shots/battle beside the executable, for the eye.
class BattleShotsTest : public BattleTest {
public:
    BattleShotsTest() {
        SetRoles({{.roleId = 1, .hp = 3000, .atk = 40, .def = 5, .speed = 110, .model = "剑士"},
                  {.roleId = 2, .hp = 2000, .atk = 35, .atkRange = 300, .throwId = 1, .model = "弓手"},
                  {.roleId = 3, .hp = 1800, .atk = 45, .atkRange = 250, .throwId = 12, .skills = "1", .model = "法师"},
                  {.roleId = 4, .hp = 5000, .atk = 60, .def = 10, .speed = 90, .model = "骑士"},
                  {.roleId = 5, .hp = 2500, .atk = 35, .speed = 150, .raceType = RaceType::野兽, .model = "狼"},
                  {.roleId = 6, .hp = 2500, .atk = 30, .speed = 80, .raceType = RaceType::异类, .model = "史莱姆"},
                  {.roleId = 7, .hp = 9000, .atk = 80, .def = 10, .raceType = RaceType::魔族, .model = "恶魔"},
                  {.roleId = 8, .hp = 2200, .atk = 40, .raceType = RaceType::异类, .model = "骷髅"},
                  {.roleId = 22, .hp = 4000, .atk = 50, .isHero = true, .model = "勇者"}});
        // Skill 1 belongs to role 3. The loop below adds skills 101 to 108 for the effects 1 to 8,
        // and EveryEffect casts them by these numbers, so the two must change together.
        std::string skills = "1,火球,测试,图,0,2@80@2@40@2@300@300@0@0@,0\n";
        // One hurting skill for each effect, to see them all at once.
        for (int effect = 1; effect <= 8; ++effect)
            skills += fmt::format("{0},效果{0},测试,图,0,3@1@0@0@{1}@300@300@0@0@,0\n", 100 + effect, effect);
        SetSkills(skills);
        Shots::DressItems(assetFolder.Path(), {{"石", "血精石"}, {"符文", "强化符文"}});
        Game().showDamage = true;
    }

    static void Shoot(const std::string& name) { Shots::Save("battle", name); }

    // Places `each` rounds of the given roles, nine units to a row. Four roles in twelve rounds
    // are 48 units: five full rows and three in a sixth. Our rows go up from 1.2 and end at 3.7,
    // the enemy's go down from 6.8 and end at 4.3, so armies of this size start without
    // overlapping.
    void Army(Camp camp, std::initializer_list<int> roleIds, int each) {
        const float top = camp == Camp::我方 ? 1.2f : 6.8f;
        int placed = 0;
        for (int i = 0; i < each; ++i) {
            // The roles are the inner loop, so the kinds stand mixed in a row and not in blocks.
            for (const int roleId : roleIds) {
                const float x = 0.5f + static_cast<float>(placed % 9) * 0.55f;
                const int row = placed / 9;
                const float y = top + static_cast<float>(row) * 0.5f * (camp == Camp::我方 ? 1.0f : -1.0f);
                Spawn(roleId, camp, {x, y}, 10);
                ++placed;
            }
        }
    }
};

TEST_F(BattleShotsTest, ASmallFight) {
    Begin();
    Army(Camp::我方, {22, 1, 2, 3}, 1);
    Army(Camp::敌方, {5, 6, 8, 7}, 1);
    Frames(150);
    EXPECT_FALSE(battle->IsOver());
    Shoot("small");
}

TEST_F(BattleShotsTest, ACrowdedFight) {
    Begin();
    Army(Camp::我方, {1, 2, 3, 4}, 12);
    Army(Camp::敌方, {5, 6, 8, 7}, 12);
    Frames(200);
    // Of the 48 units on our side, no more than seven may have gone after these 200 frames, or the
    // picture is no longer a crowd.
    EXPECT_GT(battle->activeActors.size(), 40u);
    Shoot("crowded");
}

TEST_F(BattleShotsTest, EveryEffect) {
    Begin();
    std::vector<BattleRole*> targets;
    // Eight pairs in two rows of four: the targets stand at x 0.9, 2.2, 3.5 and 4.8, first at y 3
    // and then at 5.5, each with its caster one unit below.
    for (int effect = 0; effect < 8; ++effect) {
        const int row = effect / 4;
        const Vec2 at{0.9f + static_cast<float>(effect % 4) * 1.3f, 3 + static_cast<float>(row) * 2.5f};
        BattleRole& caster = Spawn(1, Camp::我方, at - Vec2{0, 1});
        BattleRole& target = Spawn(6, Camp::敌方, at);
        // Stunned, neither side acts by itself, so the picture shows only the skills cast by hand
        // below.
        for (BattleRole* role : {&caster, &target}) role->AddBuff({BuffType::晕眩, 1, 100});
        targets.push_back(&target);
    }
    // No frame has run since the units were spawned, so the distances have to be measured before a
    // skill is cast.
    Measure();
    for (int effect = 0; effect < 8; ++effect) {
        // The casters are found by the order in which they were spawned. This holds because
        // Begin() lets nobody else join our side.
        BattleRole& caster = *battle->Units(Camp::我方)[static_cast<size_t>(effect)];
        RealeaseSkill(101 + effect, caster, targets[static_cast<size_t>(effect)], false);
    }
    // Only a few frames, so that the effects are still to be seen.
    Frames(4);
    Shoot("effects");
}

TEST_F(BattleShotsTest, TheResultWindows) {
    Begin();
    Army(Camp::我方, {22}, 1);
    Army(Camp::敌方, {6}, 1);
    BattleCanvasCtrl& canvas = battle->BattleCanvasCtrl();

    // The windows are shown directly, without a fight being decided. The counts run from 1 to
    // 15000, so short and long numbers are both checked for their fit.
    canvas.WinShow({{{.itemId = 20020, .itemType = ItemType::宝石, .count = 2},
                     {.itemId = 13, .itemType = ItemType::材料, .count = 1},
                     {.itemId = 30040, .itemType = ItemType::魂石, .count = 120},
                     {.itemId = 30000, .itemType = ItemType::资源, .count = 15000}}});
    // Half a second lets the window settle before it is measured and drawn.
    Frames(30);
    Shots::ExpectFits(canvas.At("Win"));
    Shoot("win");

    canvas.LoseShow();
    Frames(30);
    Shots::ExpectFits(canvas.At("Lose"));
    Shoot("lose");

    canvas.ZaizhanWinShow({.battleType = BattleType::再战, .battleItemId = 5, .armies = {{.roleId = 7, .level = 120}}});
    Frames(30);
    Shots::ExpectFits(canvas.At("ZaizhanWin"));
    Shoot("zaizhan");
}

}  // namespace
}  // namespace kelvarin
