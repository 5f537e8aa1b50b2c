/*
 * Plays progress into the game state and asks the managers what is open as a result: places,
 * recruits, worlds, enemy levels and races. Cities() and Races() answer from the tables together
 * with what Game() has recorded, so the same question gives another answer after AddBuilt,
 * TansuoSuccess or ChallengeSuccess. The order of steps within a test therefore matters, and the
 * ids refer to rows of the test tables.
 */
#include "data/cities/CityManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using UnlocksTest = RulesTest;

TEST_F(UnlocksTest, PlacesOpenWithTheirPrerequisitesAndOneTimeChallengesLeave) {
    using Ids = std::vector<int>;
    // A lambda, so that every call asks again and sees the progress made since the last one.
    const auto open = [] {
        return std::tuple(Cities().GetTansuoList(1), Cities().GetChallengeList(1), Cities().GetBuildList());
    };
    EXPECT_THAT(open(), FieldsAre(Ids{1}, Ids{5}, Ids{1}));
    EXPECT_FALSE(Cities().HasTansuo(2) || Cities().HasChallenge(2));

    Game().AddBuilt(1);
    Game().AddBuilt(2);
    Game().ChallengeSuccess(5);
    // Buildings 1 and 2 have left the list because they are built, and challenge 5 because it can
    // be won once. Its win opens challenge 6 and building 5.
    EXPECT_THAT(open(), FieldsAre(Ids{1}, Ids{6}, Ids{5}));

    Game().TansuoSuccess(1);
    Game().TansuoSuccess(2);
    Game().ChallengeSuccess(6);
    // Challenge 6 stays although it was won, unlike 5. The new tansuo 3 stands ahead of 1 and 2,
    // which are done but remain open.
    EXPECT_THAT(open(), FieldsAre(Ids{3, 1, 2}, Ids{6, 7}, Ids{3, 4, 5}));
    EXPECT_THAT(Cities().BossChallangeIds(), ElementsAre(5));
}

// Asks what a win would open without recording that win first: tansuo 1 is never marked as done
// here, yet it is credited with building 3. Whatever else a place waits for must already be
// recorded. Building 4 needs tansuo 2 and challenge 5, so it is missing at first and joins
// building 5 after TansuoSuccess(2).
TEST_F(UnlocksTest, AWinOpensOnlyWhatWaitsForNothingElse) {
    EXPECT_THAT(Cities().BuildPostpositionBuildIds(1), ElementsAre(2));
    EXPECT_THAT(Cities().BuildPostpositionBuildIds(2), IsEmpty());
    EXPECT_THAT(Cities().ChallengePostpositionBuildIds(5), ElementsAre(5));
    EXPECT_THAT(Cities().ChallengePostpositionChallengeIds(5), ElementsAre(6));
    EXPECT_THAT(Cities().ChallengePostpositionTansuoIds(5), IsEmpty());
    EXPECT_THAT(Cities().TansuoPostpositionTansuoIds(1), ElementsAre(2));
    EXPECT_THAT(Cities().TansuoPostpositionChallengeIds(2), IsEmpty());

    Game().AddBuilt(2);
    Game().TansuoSuccess(2);
    Game().ChallengeSuccess(6);
    EXPECT_THAT(Cities().TansuoPostpositionBuildIds(1), ElementsAre(3));
    EXPECT_THAT(Cities().ChallengePostpositionBuildIds(5), ElementsAre(4, 5));
    EXPECT_THAT(Cities().ChallengePostpositionTansuoIds(5), ElementsAre(3));
    EXPECT_THAT(Cities().TansuoPostpositionChallengeIds(2), ElementsAre(7));
}

TEST_F(UnlocksTest, BuildingsOfferRecruitsAndFunctions) {
    EXPECT_FALSE(Cities().HasZhaomuRoleId() || Cities().AbleTransfer());
    Game().AddBuilt(1);
    Game().AddBuilt(3);
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), ElementsAre(5, 30, 6));
    // Role 30 leaves the offer once the player has it, while 5 and 6 stay.
    Game().AddRole(Roles().DataToRole(30));
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), ElementsAre(5, 6));
    EXPECT_TRUE(Cities().HasZhaomuRoleId() && Cities().AbleTransfer());
    EXPECT_FALSE(Cities().AbleConvert() || Cities().AbleDuanzao() || Cities().AbleChuansong());

    EXPECT_EQ(Cities().GetAllConsumeResource(1, 2), (ResourceConsume{12345, 60}));
    // Amounts are shortened to ten thousands with one decimal: 12345 / 10000 = 1.2345, shown as
    // "1.2w".
    EXPECT_EQ(Cities().GetConsumeResourceText(1, 2, ResourceType::金钱), "1.2w");
    Game().SetArmyLevel(5, 10);
    EXPECT_EQ(Roles().RoleResourceConsume(5), (ResourceConsume{1100, 0, 550, 0, 3}));
}

TEST_F(UnlocksTest, CitiesBelongToWorldsByTheirIds) {
    // The ids sit on both sides of each border: 8 and 9, then 15 and 16. Writing out the first
    // std::pair gives the list its type, which the bare braces after it could not.
    for (const auto& [cityId, area] :
         {std::pair{1, "神魔界"}, {8, "神魔界"}, {9, "末日界"}, {15, "末日界"}, {16, "武林界"}})
        EXPECT_EQ(Cities().CityToArea(cityId), area) << cityId;
    EXPECT_THAT(Cities().GetCityList("神魔界"), ElementsAre(&Cities().cityDatas[1], &Cities().cityDatas[2]));
    EXPECT_THAT(Cities().GetCityList("仙界"), IsEmpty());
}

TEST_F(UnlocksTest, OnlyGroupsWithoutALevelGetOneFromTheBand) {
    const std::vector<Armies>& groups = Cities().challengeDatas[5].battleData.armies;
    const auto levels = Shares([&] {
        const auto armies = Cities().CreateBattleArmies(BattleLevel::D, groups);
        // Packs both levels into one number. The first group keeps its 20 from the table and the
        // second, with 0, draws from 1 to 3, so the keys run from 20 * 100 + 1 to 2003.
        return armies[0].level * 100 + armies[1].level;
    });
    EXPECT_THAT(KeysOf(levels), ElementsAre(2001, 2002, 2003));
    // For a boss the given level replaces both, the fixed 20 as well as the 0, and leaves the
    // other members as they were.
    EXPECT_THAT(Cities().CreateBattleBoss(groups, 120),
                ElementsAre(Armies{5, 3, 120, 0, 0}, Armies{6, 1, 120, 1.5f, 99}));
    EXPECT_GE(Roles().GetEnemyLevel(BattleLevel::灾害SSSS), 380);
    EXPECT_EQ(Roles().GetEnemyLevel(BattleLevel{15}), 1);
}

// Role 24 is of the race 野兽, so after the transfer the ring holds 人类 and 神族, and each leads to the
// other in both directions. Starting from 异类, outside that pair, the next is 人类.
TEST_F(UnlocksTest, TheRingOfRacesStepsOverTheHerosOwn) {
    using enum RaceType;
    Game().Transfer(24);
    EXPECT_EQ(Races().DefaultRaceType(), 神族);
    EXPECT_THAT((std::array{Races().NextRaceType(神族), Races().NextRaceType(人类), Races().NextRaceType(异类)}),
                ElementsAre(人类, 神族, 人类));
    EXPECT_THAT((std::array{Races().PreRaceType(人类), Races().PreRaceType(神族)}), ElementsAre(神族, 人类));

    // Neither table leaves a race to step to, and the answer is 野兽 both times, even in the second
    // table, which has no row for it. The search must end here and not circle forever.
    for (const char* rows : {"1,野兽,,兽,,0,24,0", "0,人类,,人,,0,22,1"}) {
        ReplaceTable("Race", rows);
        EXPECT_THAT((std::array{Races().DefaultRaceType(), Races().NextRaceType(人类), Races().PreRaceType(野兽)}),
                    testing::Each(野兽));
    }
}

}  // namespace
}  // namespace kelvarin
