/*
 * Starts battles and looks at the units as they stand, before any frame has run. The constructor
 * fills the role table, the recruited heroes and the troops; a test then changes the table or the
 * game's settings, calls BattleBegin, and reads who is on the field, with which values and where.
 * Such changes have to come before BattleBegin, which builds the units from them. Only the
 * training dummy is also changed during a battle, through events.
 */
#include "battle/BattleTest.h"
#include "data/roles/RoleManager.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {
namespace {

/// Troops of 5 and 7, a recruited hero of 9, and the hero; enemies of role 6.
class SetUpTest : public BattleTest {
public:
    // Role 22, the player's own, is not in this table, yet it shows up among the expected
    // fighters.
    SetUpTest() {
        SetRoles({{.roleId = 5},
                  {.roleId = 6, .hp = 1000, .atk = 50, .speed = 120},
                  {.roleId = 7},
                  {.roleId = 9, .isHero = true}});
        GameManager& game = Game();
        game.AddRole(Roles().DataToRole(9));
        game.roleIds = {5, 7, 7};
    }

    // Ids come in the order of the field's list, so the comparisons also fix that order: the
    // player, then the recruited hero, then the troops as in the roster.
    std::vector<int> OwnRoleIds() const {
        std::vector<int> ids;
        for (const BattleRole* role : battle->Units(Camp::我方)) ids.push_back(role->RoleId());
        return ids;
    }
};

TEST_F(SetUpTest, TheAllowedListPicksWhoFights) {
    // Exploration 2 is for the hero alone, 3 for roles 5 and 7, and challenge 5 for everybody.
    const struct {
        BattleType type;
        int itemId;
        std::vector<int> fighters;
    } cases[] = {
        {BattleType::探索, 2, {22}},
        {BattleType::探索, 3, {5, 7, 7}},
        {BattleType::挑战, 5, {22, 9, 5, 7, 7}},
    };
    for (const auto& c : cases) {
        // The next battle begins without a BattleEnd in between, so an exact match also shows that
        // no unit of the previous case is left.
        battle->BattleBegin({.battleType = c.type, .battleItemId = c.itemId});
        EXPECT_EQ(OwnRoleIds(), c.fighters) << c.itemId;
    }
}

TEST_F(SetUpTest, TheHeroFightsWhereTheHeroIsAllowedAfterAChangeOfClass) {
    SetRoles({{.roleId = 5}, {.roleId = 6}, {.roleId = 7}, {.roleId = 9, .isHero = true}, {.roleId = 23}});
    // The lists that treated role 22 as the hero must now treat 23 the same way: let in by
    // exploration 2, kept out by exploration 3.
    Game().player->roleId = 23;
    // Exploration 2 is for the hero alone, and exploration 3 not for it.
    ASSERT_TRUE(Game().HasBattleRole(BattleType::探索, 2));
    battle->BattleBegin({.battleType = BattleType::探索, .battleItemId = 2});
    EXPECT_EQ(OwnRoleIds(), (std::vector{23}));
    battle->BattleBegin({.battleType = BattleType::探索, .battleItemId = 3});
    EXPECT_EQ(OwnRoleIds(), (std::vector{5, 7, 7}));
}

TEST_F(SetUpTest, RestingAndFallenHeroesStayHome) {
    // The player is kept home by resting and the recruited hero by having fallen. Challenge 5 lets
    // everybody in, so only these two flags can explain their absence.
    Game().player->isXiuxi = true;
    Game().roles.front()->isDie = true;
    battle->BattleBegin({.battleType = BattleType::挑战, .battleItemId = 5});
    EXPECT_EQ(OwnRoleIds(), (std::vector{5, 7, 7}));
}

TEST_F(SetUpTest, ALargerEnemyIsStrongerByItsSize) {
    battle->BattleBegin({.battleType = BattleType::挑战,
                         .battleItemId = 5,
                         .armies = {{.roleId = 6, .count = 3, .level = 10, .size = 0.5f}}});
    ASSERT_EQ(battle->Units(Camp::敌方).size(), 3u);
    const BattleRole& enemy = *battle->Units(Camp::敌方).front();
    // Size is added to 1, so 0.5 multiplies by 1.5: health 1000 to 1500, attack 50 to 75, and the
    // figure's scale to 1.5. Speed is written in hundredths in the table, so 120 becomes 1.2 and
    // then 1.8.
    EXPECT_EQ(enemy.maxHp, 1500);
    EXPECT_EQ(enemy.hp, 1500);
    EXPECT_EQ(enemy.atk, 75);
    EXPECT_FLOAT_EQ(enemy.speed, 1.8f);
    EXPECT_FLOAT_EQ(enemy.At("Model").scale.y, 1.5f);
    // An enemy of level 10 aims better by 3 to 5.
    for (const BattleRole* role : battle->Units(Camp::敌方)) {
        EXPECT_GE(role->Hit(), 3);
        EXPECT_LE(role->Hit(), 5);
        EXPECT_EQ(role->experience, 0);
    }
    // The last unit is a troop of role 7, which gets no such bonus.
    EXPECT_EQ(battle->Units(Camp::我方).back()->Hit(), 0);
}

TEST_F(SetUpTest, TheDummyStandsInTheMiddleWithTheChosenArmour) {
    GameManager& game = Game();
    game.defValue = 40;
    game.raceType = static_cast<int>(RaceType::魔族);
    game.defType = static_cast<int>(DefType::重甲);
    battle->BattleBegin({.battleType = BattleType::木桩, .armies = {{.roleId = 6, .count = 1, .level = 200}}});
    BattleRole& dummy = *battle->Units(Camp::敌方).front();
    EXPECT_EQ(dummy.Position(), battle->CenterPoint());
    // The army entry asks for level 200, yet the defence is exactly the value that was chosen.
    EXPECT_EQ(dummy.def, 40);
    EXPECT_EQ(dummy.RaceType(), RaceType::魔族);
    EXPECT_EQ(dummy.DefType(), DefType::重甲);

    // The dummy already stands, so the two events have to tell it of the new values. A defence of
    // 0 is a real choice here and must replace the 40.
    game.defValue = 0;
    game.defType = static_cast<int>(DefType::轻甲);
    Events().Emit(EventText::RefreshEnemyDefType);
    Events().Emit(EventText::RefreshEnemyDefValue);
    EXPECT_EQ(dummy.def, 0);
    EXPECT_EQ(dummy.DefType(), DefType::轻甲);
}

TEST_F(SetUpTest, UnitsStartInTheirBands) {
    SetRoles({{.roleId = 5}, {.roleId = 6, .throwId = 1}, {.roleId = 7}, {.roleId = 9, .isHero = true}});
    // Both sides get both roles, so all four bands have units in them.
    Game().roleIds = {5, 6, 5, 6};
    battle->BattleBegin({.battleType = BattleType::挑战,
                         .battleItemId = 5,
                         .armies = {{.roleId = 5, .count = 5}, {.roleId = 6, .count = 5}}});
    const auto [cx, cy] = std::pair{battle->CenterPoint().x, battle->CenterPoint().y};
    for (const Camp camp : {Camp::我方, Camp::敌方}) {
        for (const BattleRole* role : battle->Units(camp)) {
            const Vec2 at = role->Position();
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x, 2 * cx);
            const bool ranged = role->IsRanged();
            // The player's side has the lower half and the enemy the upper one, with ranged units
            // behind the others. For cy = 6 the player's melee units stand from 2 to 4 and ranged
            // ones from 0.25 to 2; the enemy's stand from 8 to 10 and from 10 to 10.5.
            const float low = camp == Camp::我方 ? (ranged ? 0.25f : cy / 3) : cy + (ranged ? 2 * cy / 3 : cy / 3);
            const float high =
                camp == Camp::我方 ? (ranged ? cy / 3 : 2 * cy / 3) : cy + (ranged ? 3 * cy / 4 : 2 * cy / 3);
            EXPECT_GE(at.y, low) << role->RoleId();
            EXPECT_LE(at.y, high) << role->RoleId();
        }
    }
}

TEST_F(SetUpTest, AGiantStandsWhollyOnTheField) {
    SetRoles({{.roleId = 5}, {.roleId = 9, .isHero = true}});
    Game().roleIds = {5};
    battle->BattleBegin(
        {.battleType = BattleType::挑战, .battleItemId = 5, .armies = {{.roleId = 5, .count = 30, .size = 3}}});
    // The centre lies at half the width, so the field runs from 0 to twice its x.
    const float width = 2 * battle->CenterPoint().x;
    for (const BattleRole* giant : battle->Units(Camp::敌方)) {
        // Each sprite under the model is measured, since a single part could stick out while the
        // unit's own position is well inside.
        for (const SpriteRenderer* part : giant->GetNode().At("Model").GetComponentsInChildren<SpriteRenderer>()) {
            const Rect box = part->Bounds();
            // A part with empty bounds has no edges to compare.
            if (box.IsEmpty()) continue;
            EXPECT_GE(box.min.x, -0.001f) << giant->Position().x;
            EXPECT_LE(box.max.x, width + 0.001f) << giant->Position().x;
        }
        // Where it stands for the fight is where it was placed; only the figure is drawn beside it.
        EXPECT_GE(giant->Position().x, 0);
        EXPECT_LE(giant->Position().x, width);
    }
}

}  // namespace
}  // namespace kelvarin
