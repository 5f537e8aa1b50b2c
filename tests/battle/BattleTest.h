#pragma once

#include "battle/Battle.h"
#include "battle/BattleManager.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "support/RulesTest.h"

namespace kelvarin {

/// One row of the role table, with plain numbers: no growth by level, a melee reach of one unit, and the test model.
struct UnitRow {
    int roleId = 0;
    int hp = 1000;
    int atk = 100;
    int def = 0;
    /// Hundredths, as in the table.
    int speed = 100;
    int atkSpeed = 100;
    int atkRange = 100;
    int throwId = 0;
    AtkType atkType = AtkType::混乱攻击;
    DefType defType = DefType::无甲;
    RaceType raceType = RaceType::人类;
    /// "1@2" as in the table.
    std::string skills;
    int renkou = 1;
    int experience = 10;
    bool isHero = false;
    int damageFrame = 6;
    int skillFrame = 6;
    std::string model = "测试";
};

/// A battlefield over the test tables, with its screen, and a player who has only the hero.
class BattleTest : public RulesTest {
public:
    BattleTest();

    /// Replaces the role table with these rows, and 22, the hero, if they lack it.
    void SetRoles(std::vector<UnitRow> rows);
    /// Replaces the skill table.
    void SetSkills(const std::string& rows) { ReplaceTable("Skill", rows); }

    /// A fight with nobody in it yet, of this type.
    void Begin(BattleType type = BattleType::挑战, int battleItemId = 5);
    /// A unit that stands at `position` and does nothing until the frames run.
    BattleRole& Spawn(int roleId, Camp camp, Vec2 position, int level = 1);
    /// Measures the distances as the next frame would, without running it.
    void Measure();
    /// Runs frames at sixty a second.
    static void Frames(int count);
    /// Runs until the fight is decided, at most this long.
    bool FightOut(float seconds);

    static std::string PassiveSkill(int skillId, const std::string& passives);

    Battle* battle = nullptr;
};

}  // namespace kelvarin
