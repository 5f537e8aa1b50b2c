#include "battle/Battle.h"
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "playthrough/Player.h"
#include "playthrough/Quiet.h"
#include "support/EngineTest.h"
#include "support/Games.h"

namespace kelvarin::Playthrough {
namespace {

/// The test player over the shipped content, with a battlefield, as kelvarin-playthrough runs it.
class PlaythroughTest : public EngineTest {
protected:
    PlaythroughTest() {
        Games::StartRules();
        battle = &Games::MakeBattle();
        Game().showDamage = false;
    }

    Quiet quiet;
    Battle* battle = nullptr;
};

TEST_F(PlaythroughTest, ItPaysTheFullPriceOfAllThatItBuildsAndRecruits) {
    // The purse of a player who has just come back from the first exploration, from empty to ample.
    for (const int purse : {0, 39, 40, 59, 100, 179, 400, 5000}) {
        Player player(*battle, {});
        player.BeginNewGame();
        Game().AddBuilt(1);
        Game().TansuoWon(1);
        Game().jinqian = Game().mucai = Game().liangshi = purse;
        const std::vector<int> builtBefore = Game().builts;
        player.Improve();

        int price = 0;
        for (const int id : Game().builts)
            if (!Contains(builtBefore, id)) price += Cities().buildItemDatas[id].consumeJinqian;
        for (const int roleId : Game().roleIds) price += Roles().RoleResourceConsume(roleId).jinqian;
        EXPECT_EQ(purse - Game().jinqian, price) << purse;
        EXPECT_LE(Game().GetExistingRenkou(), Game().renkou) << purse;
    }
}

TEST_F(PlaythroughTest, APlaceLostWaitsBeforeItIsTriedAgain) {
    Player player(*battle, {});
    player.BeginNewGame();
    for (const int tansuoId : {1, 2, 3, 4}) Game().TansuoWon(tansuoId);
    Game().ChallengeWon(1);
    // The patrol beats the hero alone at level 1.
    const std::pair target{BattleType::挑战, 2};
    ASSERT_EQ(player.NextTarget(), target);
    EXPECT_FALSE(player.Attempt(BattleType::挑战, 2));
    EXPECT_EQ(player.Result().losses, 1);
    EXPECT_EQ(player.NextTarget(), std::nullopt);
    player.Train(5 * 60);
    EXPECT_EQ(player.NextTarget(), target);
}

TEST_F(PlaythroughTest, AWipedOutArmyWithAnEmptyPurseStillGetsThere) {
    Player player(*battle, {.untilCity = 2, .wipeAtHour = 0.1});
    const Report report = player.Play();
    EXPECT_EQ(report.ending, Ending::达成);
    EXPECT_TRUE(std::ranges::any_of(report.milestones, [](const Milestone& m) { return m.name == "赤角督军"; }));
    EXPECT_GT(report.seconds, 0.1 * 3600);
}

TEST_F(PlaythroughTest, ItGivesUpWhenTheTimeIsOver) {
    Player player(*battle, {.hoursAtMost = 0.02});
    const Report report = player.Play();
    EXPECT_EQ(report.ending, Ending::超时);
    EXPECT_GE(report.seconds, 72);
    EXPECT_LT(report.seconds, 72 + 5 * 60);
    // Without a city to finish, the goal is the last boss of the table.
    std::string lastBoss;
    for (const auto& [id, challenge] : Cities().challengeDatas)
        if (challenge.isBoss) lastBoss = challenge.challengeName;
    EXPECT_EQ(report.goal, lastBoss);
}

}  // namespace
}  // namespace kelvarin::Playthrough
