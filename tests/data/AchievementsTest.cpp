/*
 * Checks when achievements are reached, how they are announced and what they are called.
 * Detection(kind) looks at a total the game keeps, while Detection(kind, subject) reports a single
 * event, and changes such as AddResource set it off themselves. What is reached lands in
 * Game().achieves, where false becomes true through SetAchieve.
 */
#include "data/rewards/AchieveManager.h"
#include "data/roles/RoleManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using AchievementsTest = RulesTest;
using enum AchieveType;

TEST_F(AchievementsTest, OneStepCanReachSeveralAndEachIsAnnouncedOnce) {
    heard.Listen(EventText::AchieveRedShow);
    Game().AddResource(ResourceType::木材, 6000);
    Game().AddResource(ResourceType::金钱, 999);
    EXPECT_THAT(heard.Take(), IsEmpty());
    // Both amounts arrive in one call: money goes from 999 to 6000 and iron ore to 100, which
    // reaches three marks together. The 6000 wood before it reached none, so resources are not
    // mixed up.
    Game().GetResource({.jinqian = 5001, .tiekuang = 100});
    EXPECT_THAT(heard.Take(), ElementsAre("AchieveRedShow 1", "AchieveRedShow 2", "AchieveRedShow 3"));

    Game().SetAchieve(1, true);
    // Money falls to 0 and climbs back to 6000. What is on record is not announced again, and the
    // entry set to true keeps its value.
    Game().AddResource(ResourceType::金钱, -6000);
    Game().AddResource(ResourceType::金钱, 6000);
    EXPECT_THAT(heard.Take(), IsEmpty());
    EXPECT_THAT(Game().achieves, ElementsAre(std::pair(1, true), std::pair(2, false), std::pair(3, false)));
}

TEST_F(AchievementsTest, EachKindIsReachedAtItsMarkAndNoSooner) {
    GameManager& game = Game();
    // The counter is captured by reference to the game's own field, so each step raises the real
    // total before asking for detection. Starting from 0, step 0 makes it 1 and step 1 reaches the
    // mark of 2.
    const auto counting = [](int& counter, AchieveType kind) {
        return [&counter, kind](int) {
            ++counter;
            Achieves().Detection(kind);
        };
    };
    // Reports the subject just below the wanted one first, then the wanted one: for 12 these are
    // 11 and 12.
    const auto reporting = [](AchieveType kind, int wanted) {
        return [=](int step) { Achieves().Detection(kind, wanted - 1 + step); };
    };
    // Step 0 falls just short, and step 1 gets there.
    const struct {
        int achieveId;
        std::function<void(int)> take;
        std::string text;
    } cases[] = {
        {3, [&](int step) { game.AddResource(ResourceType::铁矿, step ? 1 : 99); }, "铁矿 达到 100"},
        {4, [&](int) { game.AddArmyExperience(5, 300); }, "部队单位 剑士 等级达到 3"},
        {5, [&](int step) { game.AddPlayerExperience(23 - step, 101); }, "玩家 勇者 等级达到 2"},
        {6, reporting(获得物品, 12), "获得物品 龙鳞"},
        {7, [&](int step) { game.AddRole(Roles().DataToRole(step ? 7 : 30)); }, "英雄 游侠 加入"},
        {8, [&](int step) { game.AddAllSkill(4 + step); }, "玩家学会技能数量达到 3"},
        {9, counting(game.convertCount, 转生次数), "玩家转生次数达到 2"},
        {10, [&](int) { game.Transfer(24); }, "玩家转职次数达到 2"},
        {11, counting(game.qianghuaCount, 强化次数), "玩家强化装备次数达到 2"},
        {12, counting(game.xiangqianCount, 镶嵌次数), "玩家镶嵌宝石次数达到 2"},
        {13, reporting(强化等级, 7), "玩家最高强化装备等级达到 7"},
        {14, reporting(挑战成功, 5), "挑战 狼王 成功"},
        {15, counting(game.challengeCount, 挑战次数), "挑战次数达到 2"},
        {16, reporting(探索成功, 1), "探索 草原 成功"},
        {17, counting(game.tansuoCount, 探索次数), "探索次数达到 2"},
        {18, counting(game.killCount, 击杀人数), "杀敌人数达到 2"},
        {19, counting(game.playerHour, 游戏时间), "游戏时长达到 2"},
    };
    for (const auto& c : cases) {
        // Clears the record but not the totals, which add up over the cases. The iron ore stays at
        // its mark, for example, so finding a single key also shows that a step checks its own
        // kind alone.
        game.achieves.clear();
        c.take(0);
        EXPECT_THAT(game.achieves, IsEmpty()) << c.text;
        c.take(1);
        EXPECT_THAT(KeysOf(game.achieves), ElementsAre(c.achieveId)) << c.text;
        EXPECT_EQ(Achieves().AchieveText(c.achieveId), c.text);
    }
}

TEST_F(AchievementsTest, AnUnknownKindIsInertAndAReportNeedsItsSubject) {
    Achieves().Detection(AchieveType{99});
    EXPECT_THAT(Game().achieves, IsEmpty());
    EXPECT_EQ(Achieves().AchieveText(20), "");
    // 挑战成功 has to be told which challenge was won; the counted kinds above are detected from the
    // kind alone.
    EXPECT_THAT([] { Achieves().Detection(挑战成功); }, Fails("without its subject"));
}

}  // namespace
}  // namespace kelvarin
