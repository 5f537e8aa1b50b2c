/*
 * Stages short battles, settles them with BattleEnd, and compares what the game holds before and
 * after: roster, fallen heroes, money, stones and experience. Fight sets the roster and starts a
 * battle against a single enemy, Fell brings down chosen units, and the settlement then decides
 * who stays, who is replaced and what it costs. The game object lives on from one case to the
 * next, so each case sets again what it depends on. The last test is about idle wins, which are
 * settled without a call to BattleEnd.
 */
#include "battle/BattleTest.h"
#include "data/roles/RoleManager.h"

namespace kelvarin {
namespace {

/// Troops of roles 5, 7 and 8 and heroes of role 9 against enemies of role 6. Exploration 3 lets only 5 and 7 in.
class SettlementTest : public BattleTest {
public:
    SettlementTest() {
        SetRoles({{.roleId = 5, .renkou = 5},
                  {.roleId = 6},
                  {.roleId = 7},
                  {.roleId = 8},
                  {.roleId = 9, .isHero = true},
                  {.roleId = 10, .isHero = true}});
        GameManager& game = Game();
        // Plenty of everything, so that recruiting fails only in the cases that take the money or
        // the stones away on purpose.
        game.AddResource(ResourceType::金钱, 100000);
        game.AddResource(ResourceType::粮食, 100000);
        game.AddHunshi(1000);
    }

    void Fight(BattleType type, int battleItemId, std::vector<int> roster, bool heroFights = false) {
        GameManager& game = Game();
        // The player rests unless asked for, so index 0 on the player's side is otherwise a
        // recruited hero or a troop.
        game.player->isXiuxi = !heroFights;
        game.roleIds = std::move(roster);
        battle->BattleBegin({.battleType = type, .battleItemId = battleItemId, .armies = {{.roleId = 6, .count = 1}}});
        // The enemy is put at a fixed place before the first frame, so the cases do not depend on
        // where it was set down.
        battle->Units(Camp::敌方).front()->GetNode().position = {1, 9};
        Frames(1);
    }

    /// Fells the n-th unit of the player's side, counted from 0.
    void Fell(size_t index) {
        // The frame lets the battle take note of the death. A fallen unit keeps its index, which
        // is why one test can fell 0 and then 1.
        battle->Units(Camp::我方).at(index)->SetHp(0);
        Frames(1);
    }
};

TEST_F(SettlementTest, LostTroopsLeaveTheRosterUnlessTheyAreRecruitedAgain) {
    const int price = Roles().RoleResourceConsume(5).jinqian;
    const struct {
        BattleType type;
        bool autoZhaomu;
        std::vector<int> roster;
        int spent;
    } cases[] = {
        {BattleType::挑战, false, {5, 7}, 0},
        {BattleType::挑战, true, {5, 7, 5}, price},
        {BattleType::再战, false, {5, 7, 5}, 0},
    };
    for (const auto& c : cases) {
        Game().autoZhaomu = c.autoZhaomu;
        Fight(c.type, 5, {5, 5, 7});
        // This is the second troop of role 5. Its replacement joins at the end, which turns {5, 5,
        // 7} into {5, 7, 5}; a re-fight gives the same roster for nothing.
        Fell(1);
        // Read just before the settlement, so the difference is what the settlement alone has
        // spent.
        const int money = Game().jinqian;
        battle->BattleEnd();
        EXPECT_EQ(Game().roleIds, c.roster) << Index(c.type) << c.autoZhaomu;
        EXPECT_EQ(money - Game().jinqian, c.spent) << Index(c.type) << c.autoZhaomu;
    }
}

TEST_F(SettlementTest, UnitsThatDidNotFightStayAsTheyWere) {
    // Exploration 3 keeps role 8 and the heroes of roles 9 and 10 out; the hero of role 10 was down before the fight.
    // The troop of role 5 fights, and survives or falls.
    const struct {
        bool autoZhaomu, falls, rich;
        std::vector<int> roster;
    } cases[] = {
        {false, false, true, {5, 8}},
        {true, false, true, {5, 8}},
        {false, true, true, {8}},
        {true, true, true, {5, 8}},
        // The fallen one cannot be paid for; the one that never fought stays all the same.
        {true, true, false, {8}},
    };
    for (const auto& c : cases) {
        GameManager& game = Game();
        // The heroes are built anew, as an earlier case may have changed them.
        game.roles.clear();
        game.AddRole(Roles().DataToRole(9));
        game.AddRole(Roles().DataToRole(10));
        game.roles.back()->isDie = true;
        game.autoZhaomu = c.autoZhaomu;
        game.jinqian = c.rich ? 100000 : 0;
        Fight(BattleType::探索, 3, {5, 8});
        ASSERT_EQ(battle->Units(Camp::我方).size(), 1u);
        if (c.falls) Fell(0);
        battle->BattleEnd();

        const std::string what = fmt::format("{} {} {}", c.autoZhaomu, c.falls, c.rich);
        EXPECT_EQ(game.roleIds, c.roster) << what;
        EXPECT_FALSE(game.roles.front()->isDie) << what;
        // Recruiting is on in some cases and there are stones to spare, yet a hero who was down
        // before the fight is not revived by it.
        EXPECT_TRUE(game.roles.back()->isDie) << what;
    }
}

TEST_F(SettlementTest, FallenHeroesAreRevivedWhileTheStonesLast) {
    GameManager& game = Game();
    game.AddRole(Roles().DataToRole(9));
    game.AddRole(Roles().DataToRole(10));
    // Brings the stones to exactly 15. One revival costs 10, and the 5 left over are too few for
    // the second hero.
    game.AddHunshi(15 - game.hunshi);
    game.autoZhaomu = true;
    Fight(BattleType::挑战, 5, {});
    Fell(0);
    Fell(1);
    // Drops what was heard during the fight, so that only the settlement's message is compared.
    heard.Take();
    battle->BattleEnd();

    EXPECT_FALSE(game.roles[0]->isDie);
    EXPECT_TRUE(game.roles[1]->isDie);
    EXPECT_EQ(game.hunshi, 5);
    EXPECT_THAT(heard.Take(), ElementsAre("toast: 自动招募 消耗 魂石 - 10"));
}

TEST_F(SettlementTest, AKillIsSharedByPopulation) {
    // Challenge 5 is of level B, which adds half; the hero counts 15, the troop of role 5 counts 5.
    Fight(BattleType::挑战, 5, {5}, true);
    const float hero = Game().GetPlayerExperience(22);
    const float troop = Game().GetAmryExperience(5);
    Events().Emit(EventText::GetExperience, BattleExperience{1, 100});
    // 100 with the added half is 150. The populations sum to 20, so the hero gets 15/20, or 112.5,
    // and the troop 5/20, or 37.5.
    EXPECT_FLOAT_EQ(Game().GetPlayerExperience(22) - hero, 112.5f);
    EXPECT_FLOAT_EQ(Game().GetAmryExperience(5) - troop, 37.5f);

    battle->BattleEnd();
    Fight(BattleType::再战, 5, {5}, true);
    Events().Emit(EventText::GetExperience, BattleExperience{1, 100});
    // Measured from the value before the first fight, so the same 37.5 means that nothing was
    // added.
    EXPECT_FLOAT_EQ(Game().GetAmryExperience(5) - troop, 37.5f) << "a re-fight teaches nothing";
}

TEST_F(SettlementTest, AnIdleWinSavesAtMostEveryFiveSeconds) {
    heard.Listen(EventText::GuajiTansuoContinue);
    const auto saves = [this] { return std::ranges::count(log.lines, std::string("保存游戏")); };
    const auto winAfter = [&](int frames) {
        Fight(BattleType::挂机, 1, {5});
        Frames(frames);
        battle->Units(Camp::敌方).front()->SetHp(0);
        Frames(2);
    };
    // The time since the last save runs on across fights. Three seconds are too few, and four
    // alone would be too, but together they pass five and give one save.
    winAfter(3 * 60);
    EXPECT_EQ(saves(), 0);
    EXPECT_THAT(heard.Take(), testing::Contains("GuajiTansuoContinue 1"));
    winAfter(4 * 60);
    EXPECT_EQ(saves(), 1);
}

}  // namespace
}  // namespace kelvarin
