/*
 * Fights random armies under random skill and role tables and checks rules that hold in any
 * battle, not exact results. Each table seeds the generator anew, WriteTables turns its draws into
 * table text and rows, and a batch of fights follows, with ExpectSound run after each batch of
 * frames. Tables and armies draw from the same generator, so adding, dropping or moving one draw
 * changes everything drawn after it for that seed. The events heard are gathered over all fights
 * and judged once at the end.
 */
#include <random>

#include "battle/BattleTest.h"

namespace kelvarin {
namespace {

/// Writes tables of random roles with random skills and passives, and fights random armies of them.
class RandomFightsTest : public BattleTest {
protected:
    // Both ends are included, so Draw(0, 3) has four outcomes; low must not exceed high. The
    // sequence behind a seed can differ between standard libraries, and between compilers where
    // several draws are arguments of one call, since neither the distribution's method nor the
    // order of evaluation is fixed.
    int Draw(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    bool Chance(int percent) { return Draw(1, 100) <= percent; }

    // Joins `count` random triples, `within` between the numbers and `between` between the
    // triples: Buffs('#', '$', 2) may give "4$20$300#7$-5$60". A count of 0 gives an empty text
    // and draws nothing.
    std::string Buffs(char between, char within, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += between;
            text += fmt::format("{1}{0}{2}{0}{3}", within, Draw(0, 21), Draw(-20, 60), Draw(30, 400));
        }
        return text;
    }

    // Redraws until the skill is no summon when mayCall is false. This ends only if at least one
    // id from 1 to activeSkills is missing from _calls, and it is right only once all active
    // skills of the table have been written.
    int SkillFor(int activeSkills, bool mayCall) {
        int skillId = Draw(1, activeSkills);
        while (!mayCall && Contains(_calls, skillId)) skillId = Draw(1, activeSkills);
        return skillId;
    }

    // Builds one passive as six fields joined by '#'. Fields that a type does not use stay 0 or
    // empty but keep their place, so type 62 may read "62#120#35#0##".
    std::string Passive(int activeSkills, bool mayCall) {
        const int type = Draw(0, 111);
        int value = Draw(1, 100);
        int rate = Draw(0, 100);
        int skillId = 0;
        std::string buffs;
        std::string ballistic;
        switch (type) {
            case 21:
            case 68: skillId = SkillFor(activeSkills, mayCall); break;
            case 22:
            case 105: buffs = Buffs('$', '&', Draw(1, 2)); break;
            case 19:
            case 76:
            case 110:
                ballistic = fmt::format("{}${}${}${}", Draw(20, 100), Draw(1, 3), Draw(30, 100), Draw(0, 4));
                break;
            case 79:
            case 87:
                value = Draw(5, 40);
                // About seven in ten of these carry no skill and keep the 0.
                skillId = Chance(30) ? SkillFor(activeSkills, mayCall) : 0;
                ballistic = fmt::format("100${}$100${}", Draw(1, 2), Draw(0, 4));
                break;
            case 62: value = Draw(50, 150); break;
            case 81:
            // These two types carry the skill id in the value field, not in skillId, and still go
            // through SkillFor so that the limit on summons holds for them too.
            case 82: value = SkillFor(activeSkills, mayCall); break;
            default: break;
        }
        return fmt::format("{}#{}#{}#{}#{}#{}", type, value, rate, skillId, buffs, ballistic);
    }

    /// Summons are drawn from the first half of the roles, which never summon themselves, so that armies stay small.
    std::string ActiveSkill(int skillId, int roles) {
        // One of nine entries is taken evenly, so kinds 0 and 5 come up twice in nine draws and
        // the others once.
        const int kind = std::array{0, 0, 1, 2, 3, 5, 5, 6, 7}[static_cast<size_t>(Draw(0, 8))];
        // Noted here so that SkillFor can later keep this skill from roles that must not summon.
        if (kind == 3) _calls.push_back(skillId);
        const int animation = Chance(50) ? Draw(1, 8) : 0;
        const int range = Draw(100, 600);
        const int cd = Draw(100, 800);
        std::string fields;
        switch (kind) {
            case 0:
            case 1:
                // Both kinds share nine fields, and kind 0 puts one more in front of them. The
                // buffs come last and may be empty, which leaves the text ending in '@'.
                fields = fmt::format("{}{}@{}@{}@{}@{}@{}@{}@{}@{}", kind == 0 ? fmt::format("{}@", Draw(0, 4)) : "",
                                     Draw(10, 200), Draw(0, 10), Draw(0, 100), animation, range, cd, Draw(0, 1),
                                     Draw(0, 100), Buffs('#', '$', Draw(0, 2)));
                break;
            case 2:
                fields = fmt::format("{}@{}@{}@{}@{}@{}", animation, range, cd, Draw(1, 3),
                                     Chance(50) ? 0 : Draw(300, 900), Draw(0, 2));
                break;
            case 3:
                // With 10 roles this names 101 to 105. There must be at least two roles, or the
                // upper end of the draw falls below 0.
                fields = fmt::format("{}#{}@{}@{}@{}@{}", 101 + Draw(0, roles / 2 - 1), Draw(1, 3), cd, Draw(200, 900),
                                     Draw(0, 1), Draw(0, 50));
                break;
            case 5:
                fields = fmt::format("{}@{}@{}@{}@{}@{}", Draw(0, 2), animation, Chance(30) ? 0 : range, cd, Draw(0, 1),
                                     Buffs('#', '$', Draw(1, 2)));
                break;
            case 6:
                fields = fmt::format("{}@{}@{}@{}@{}@{}@{}$6#8$4@{}@{}", range, Draw(0, 2), Draw(0, 12), Draw(0, 1),
                                     std::array{"红旗", "战鼓", "圣光"}[static_cast<size_t>(Draw(0, 2))], Draw(0, 1),
                                     Draw(0, 19), 101, Draw(0, 20));
                break;
            default: fields = fmt::format("{}@{}", range, cd); break;
        }
        // Commas part the columns, so the fields inside use only '@', '#' and '$'.
        return fmt::format("{0},技能{0},测试,图,{1},{2},0", skillId, kind, fields);
    }

    /// Tables of this many roles and active skills; each role has a few of them and a passive skill of its own.
    void WriteTables(int roles, int activeSkills) {
        std::string skills;
        // Ids left from the table before would bar harmless skills, so the list is emptied before
        // ActiveSkill fills it again.
        _calls.clear();
        for (int id = 1; id <= activeSkills; ++id) skills += ActiveSkill(id, roles) + "\n";
        std::vector<UnitRow> rows;
        for (int i = 0; i < roles; ++i) {
            // Passive ids start at 500 and would meet the active ones, which count up from 1, only
            // with 500 or more of those.
            const int passiveId = 500 + i;
            // With 10 roles, indexes 0 to 4 may not summon and 5 to 9 may. Both the passives and
            // the owned skills below obey this, so a summoned unit gets no summon by either way.
            const bool mayCall = i >= roles / 2;
            std::string passives = Passive(activeSkills, mayCall);
            for (int more = Draw(0, 3); more > 0; --more) passives += "@" + Passive(activeSkills, mayCall);
            skills += PassiveSkill(passiveId, passives) + "\n";

            // The role's own passive comes first, then up to three active skills. The same one may
            // be drawn twice, as in "503@7@7".
            std::string owned = std::to_string(passiveId);
            for (int more = Draw(0, 3); more > 0; --more) {
                owned += fmt::format("@{}", SkillFor(activeSkills, mayCall));
            }
            rows.push_back({.roleId = 101 + i,
                            .hp = Draw(200, 3000),
                            .atk = Draw(20, 200),
                            .def = Draw(-5, 40),
                            .speed = Draw(50, 250),
                            .atkSpeed = Draw(50, 300),
                            .atkRange = Draw(60, 400),
                            .throwId = Chance(40) ? Draw(1, 4) : 0,
                            .atkType = static_cast<AtkType>(Draw(0, 4)),
                            .defType = static_cast<DefType>(Draw(0, 3)),
                            .raceType = static_cast<RaceType>(Draw(0, 8)),
                            .skills = owned,
                            .damageFrame = Draw(0, 14),
                            .skillFrame = Draw(0, 14)});
        }
        SetSkills(skills);
        SetRoles(rows);
    }

    /// Checks what must hold of every unit on the field.
    void ExpectSound() const {
        for (const Camp camp : {Camp::我方, Camp::敌方}) {
            for (const BattleRole* role : battle->Units(camp)) {
                ASSERT_FALSE(role->IsDestroyed());
                ASSERT_EQ(role->camp, camp);
                ASSERT_GE(role->hp, 0);
                // Only a start above full health, which the first change ends, goes past the top.
                const int above = std::max(100, role->GetPassiveValue(PassiveType::战斗开始时生命值百分比));
                // The product is taken in 64 bits so that large health cannot overflow, and the 1
                // allows for rounding. With maxHp 999 and a start at 150 %, 149850 / 100 gives
                // 1498, so up to 1499 passes.
                ASSERT_LE(std::int64_t{role->hp}, std::int64_t{role->maxHp} * above / 100 + 1) << role->RoleId();
            }
        }
    }

    std::mt19937 _random;
    // Ids of the summoning skills in the current table.
    std::vector<int> _calls;
};

TEST_F(RandomFightsTest, RandomArmiesFightWithoutFault) {
    // These make 300 fights, of which more than 225 must be decided.
    constexpr int tables = 12;
    constexpr int fightsPerTable = 25;
    constexpr int roles = 10;
    for (const auto event : {EventText::CreateGrave, EventText::RebornAction, EventText::RoleDie, EventText::HideGrave})
        heard.Listen(event);
    int decided = 0;
    for (int table = 0; table < tables; ++table) {
        // Seeds 1 to 12. A table's draws do not depend on how many the earlier tables took, so one
        // table can be looked at alone.
        _random.seed(static_cast<unsigned>(table + 1));
        WriteTables(roles, 12);
        for (int fight = 0; fight < fightsPerTable; ++fight) {
            constexpr BattleType types[] = {BattleType::挑战, BattleType::探索, BattleType::挂机, BattleType::再战};
            BattleData data{.battleType = types[Draw(0, 3)], .battleItemId = 5};
            if (data.battleType == BattleType::探索 || data.battleType == BattleType::挂机) data.battleItemId = 1;
            for (int group = Draw(1, 4); group > 0; --group)
                data.armies.push_back({.roleId = 101 + Draw(0, roles - 1),
                                       .count = Draw(1, 6),
                                       .level = Draw(1, 30),
                                       .size = Chance(20) ? 0.5f : 0});
            GameManager& game = Game();
            game.roleIds.clear();
            for (int unit = Draw(1, 12); unit > 0; --unit) game.roleIds.push_back(101 + Draw(0, roles - 1));
            Game().showDamage = Chance(50);
            battle->BattleBegin(data);
            for (int second = 0; second < 90 && !battle->IsOver(); ++second) {
                Frames(60);
                ExpectSound();
                // A failed ASSERT leaves only ExpectSound, so the test has to stop itself here.
                if (HasFatalFailure()) return;
            }
            // An idle win goes straight on, with nobody to start the next fight here.
            decided += battle->IsOver() || battle->Units(Camp::我方).empty() ? 1 : 0;
            battle->BattleEnd();
        }
    }
    // Nearly every fight ends within a minute and a half, and the fights have seen what can happen in one.
    EXPECT_GT(decided, tables * fightsPerTable * 3 / 4);
    std::map<std::string, int> seen;
    for (const std::string& line : heard.Take()) ++seen[line];
    // Each also passes on an empty map. Only the count of four below shows that all four events
    // were heard, and that each one gave the same text every time.
    EXPECT_THAT(seen, testing::Each(testing::Pair(testing::_, testing::Gt(10))));
    EXPECT_EQ(seen.size(), 4u) << testing::PrintToString(seen);
}

}  // namespace
}  // namespace kelvarin
