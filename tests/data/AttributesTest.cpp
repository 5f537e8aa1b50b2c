/*
 * Checks how base values, growth, points, skills and worn pieces add up to the attributes of
 * troops, recruited heroes and the player. Results are matched as seven fields: level, health,
 * attack, defence, attack speed, attack range and movement speed. Most tests first change the
 * shared game state and then ask the role manager, whose answer follows that state from one call
 * to the next.
 */
#include "data/roles/RoleManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using AttributesTest = RulesTest;
using enum PassiveType;
using testing::_;
using testing::FloatEq;

TEST_F(AttributesTest, ATroopGrowsByItsLevel) {
    EXPECT_THAT(Roles().GetRoleAttr(5, 1, true), FieldsAre(1, 100, 10, 2, 1, 0.5f, 1.2f));
    // 15 strength, 10 agility and 20 constitution.
    EXPECT_THAT(Roles().GetRoleAttr(5, 11, true), FieldsAre(11, 200, 40, 12, FloatEq(1.5f), 0.5f, 1.2f));
    // Its skills give 4 attack and, since it shoots, half a unit of range. Their percent of strength does nothing.
    EXPECT_THAT(Roles().GetRoleAttr(6, 11, false), FieldsAre(11, 130, 32, 10, _, 3, _));
    EXPECT_THAT(Roles().GetRoleAttr(6, 11, true), FieldsAre(11, 130, 36, 10, _, 3.5f, _));
}

TEST_F(AttributesTest, ThePercentOfAttackCountsForAllButThatOfDefenceOnlyForGrowth) {
    PlayerRole& hero = *Game().player;
    EXPECT_THAT(Roles().GetRoleAttr(hero), FieldsAre(1, 200, 20, 10, 1, 0.6f, 1));

    Game().SetPlayerAttr({10, 10, 3});
    hero.wuqi =
        Piece({.itemId = 10001, .passives = {{增加攻击力, 0, 5}, {增加攻击力百分比, 0, 50}, {射程增加, 0, 100}}});
    hero.xiezi = Piece({.itemId = 10004, .passives = {{增加防御力百分比, 0, 50}, {增加移动速度, 0, 25}}});
    // Attack is (20 + 10 points of strength at 2 each + 5) × 1.5 = 67.5, cut to 67. Defence takes
    // its 50 % on the growth alone; taken on the base of 10 as well, it would end 5 higher.
    EXPECT_THAT(Roles().GetRoleAttr(hero), FieldsAre(1, 246, 67, 20, FloatEq(1.2f), 0.6f, 1.25f));
}

TEST_F(AttributesTest, OnlyFixedPassivesAreStrengthened) {
    const Passive attack{增加攻击力, 0, 100};
    const int equipId = Piece({10001, 0, {}, {{20020, attack}, {0, attack}}, {attack}, {attack}, 10});
    // Strengthening to 10 doubles the fixed 100 to 200, while the gem and the rolled line stay at
    // 100 each. The socket with item id 0 is empty, so the passive left in it does not count.
    EXPECT_EQ(Items().EquipToRoleBaseAttr(equipId).atk, 200 + 100 + 100);
}

TEST_F(AttributesTest, BonusesOfOneSkillReplaceEachOtherAndThoseOfTwoAddUp) {
    Game().SetPlayerAttr({100});
    Game().AddAllSkill(101);
    EXPECT_THAT(Roles().GetRoleAttr(*Game().player), FieldsAre(_, _, 20 + 4 + 240, _, _, 0.6f, _));
    Game().AddAllSkill(102);
    // The percents are summed before they are applied: 200 × 1.3 = 260, where compounding 20 % and
    // 10 % would give 264.
    EXPECT_EQ(Roles().GetRoleAttr(*Game().player).atk, 20 + 4 + 260);

    // A recruited hero goes by its row's skills and the army's points.
    Game().AddRole(Roles().DataToRole(7));
    Game().ArmyAttr(7) = {10, 0, 2};
    Game().SetArmyLevel(7, 4);
    EXPECT_THAT(Roles().GetRoleAttr(*Game().GetRole(7)), FieldsAre(4, 170, 15 + 4 + 36, 3, _, 3, _));
}

TEST_F(AttributesTest, ALaterClassStandsOnTheFirst) {
    Game().SetPlayerAttr({4, 3, 1});
    // 勇者 has grown to 215, 28, 12 and 1.06. The preview counts every field of the new class's rows.
    EXPECT_THAT(Roles().ToPlayerAttr(23), FieldsAre(1, 215 + 40, 28 + 10, 12 + 10, FloatEq(1.29f), FloatEq(1.2f), 0));
    Game().Transfer(23);
    Game().SetPlayerAttr({2, 0, 0});
    // Two points of strength at 2.5 attack each are the 5.
    EXPECT_THAT(Roles().GetRoleAttr(*Game().player), FieldsAre(1, 215, 28 + 5, 12, FloatEq(1.06f), 0.8f, 0.9f));
}

TEST_F(AttributesTest, HugeBonusesSaturate) {
    constexpr int largest = std::numeric_limits<int>::max();
    Game().SetPlayerAttr({largest, largest, largest});
    const std::vector<Passive> huge{{增加血量, 0, largest}, {增加力量, 0, largest}, {暴击, 0, largest}};
    Game().player->wuqi = Piece({10001, 0, {}, {}, huge, huge, 20});
    EXPECT_THAT(Roles().GetRoleAttr(*Game().player), FieldsAre(_, largest, largest, _, _, _, _));
    EXPECT_EQ(Roles().GetPassiveTypeValue(*Game().player, 暴击), largest);
}

TEST_F(AttributesTest, APointsGainsAreListed) {
    EXPECT_EQ(Roles().AddPointText(23, AttrType::力量),
              "血量 <color=#119A6E>+ 5</color>\n攻击 <color=#9A2D11>+ 2.5</color>\n防御 <color=#9A6511>+ 1</color>\n"
              "攻击速度 <color=#9A1178>+ 5.0%</color>\n攻击范围 <color=#52119A>+ 0.1</color>");
    EXPECT_EQ(Roles().AddPointText(22, AttrType::智力), "血量 <color=#119A6E>+ 15</color>");
    // A gain of zero gets no line, so a point without gains yields an empty text.
    EXPECT_EQ(Roles().AddPointText(24, AttrType::敏捷), "");
}

}  // namespace
}  // namespace kelvarin
