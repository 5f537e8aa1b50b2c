/*
 * Covers the state that GameManager keeps for a player: resources, roster, experience, classes,
 * skills, buildings, daily counts, gathering and the shop. Most tests change it through Game() and
 * read the same object back, so the order of calls within a test matters, and tables of steps
 * build on what earlier rows left behind. Time is passed in or stepped by hand, and shop draws are
 * checked as shares of a large number.
 */
#include <set>

#include "data/player/CaijiManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "engine/Engine.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using PlayerTest = RulesTest;
using enum ResourceType;
constexpr int largest = std::numeric_limits<int>::max();

TEST_F(PlayerTest, AResourceStaysWithinItsBounds) {
    // Adding the largest int to 999'999'995 does not fit an int, so the sum has to be bounded
    // without overflowing first. The last row uses the smallest int, which cannot be negated
    // either.
    const struct {
        int held, added, expected;
    } cases[] = {{3, -5, 0},
                 {10, 5, 15},
                 {999'999'995, 4, resourceMax},
                 {999'999'995, largest, resourceMax},
                 {5, -largest - 1, 0}};
    for (const auto& c : cases) {
        Game().SetResource(铁矿, c.held);
        Game().AddResource(铁矿, c.added);
        EXPECT_EQ(Game().tiekuang, c.expected) << c.added;
    }
    // A type past the four resources must change none of them, hence the four zeros below. Soul
    // stones are added twice because the second addition starts from the limit, and population
    // stops at 100 although 90 + 30 is 120.
    Game().AddResource(ResourceType{4}, 5);
    Game().AddHunshi(largest);
    Game().AddHunshi(largest);
    Game().AddRendkou(90);
    Game().AddRendkou(30);
    EXPECT_THAT(PlayerResources(Game()), FieldsAre(0, 0, 0, 0, 100, resourceMax));
}

TEST_F(PlayerTest, APriceNamesTheFirstThingThatIsShort) {
    const ResourceConsume price{1, 2, 3, 4, 5};
    // Gains pile up from row to row, and checking the price takes nothing. Each row supplies just
    // what the row before found missing, so the complaint moves on by one. After paying, 11 - 1,
    // 22 - 2, 33 - 3 and 44 - 4 remain, and the 5 soul stones are used up.
    const std::pair<ResourceConsume, std::string> steps[] = {{{}, "金钱不足"},
                                                             {{.jinqian = 11}, "木材不足"},
                                                             {{.mucai = 22}, "粮食不足"},
                                                             {{.liangshi = 33}, "铁矿不足"},
                                                             {{.tiekuang = 44}, "魂石不足"},
                                                             {{.hunshi = 5}, ""}};
    for (const auto& [gain, shortage] : steps) {
        Game().GetResource(gain);
        EXPECT_EQ(Game().ConsumeResourVerify(price), shortage);
    }
    Game().ConsumeResource(price);
    EXPECT_THAT(PlayerResources(Game()), FieldsAre(10, 20, 30, 40, 0, 0));
}

TEST_F(PlayerTest, ANewGameDropsTheProgressOfTheLast) {
    Games::BeginLate();
    Game().ClearGameData();
    const GameManager& game = Game();
    EXPECT_TRUE(game.roles.empty() && game.roleIds.empty() && game.items.empty() && game.builts.empty() &&
                game.controls.empty() && game.achieves.empty() && game.armyLevels.empty() && game.playerAttrs.empty() &&
                Items().equipItems.empty());
    EXPECT_THAT(std::tie(game.hunshiGiftCount, game.qianghuaGiftCount, game.baoshiGiftCount, game.zhengmingGiftCount),
                FieldsAre(10, 5, 5, 5));
    // Numbers for new pieces start again at 10000 and go up by one. The second result equals the
    // item id 10001 by coincidence.
    EXPECT_EQ(Piece({10001}), 10000);
    EXPECT_EQ(Piece({10001}), 10001);
}

TEST_F(PlayerTest, TheRosterGroupsTroopsAndCountsPopulation) {
    for (const int roleId : {5, 6, 5, 5}) Game().AddRole(roleId);
    Game().AddRole(Roles().DataToRole(7));
    Game().AddRole(Roles().DataToRole(30));
    using enum RoleType;
    // Read before role 7 dies and role 30 rests, so both heroes still appear. Equal troops are
    // joined into one entry with a count, and the player comes first, then heroes, then troops.
    EXPECT_THAT(Game().GetAbleBattleArmy(), ElementsAre(Army{22, 1, 玩家}, Army{7, 1, 英雄}, Army{30, 1, 英雄},
                                                        Army{5, 3, 部队}, Army{6, 1, 部队}));
    EXPECT_EQ(Game().GetAllArmies().back(), (Army{6, 1, 部队与后勤}));
    EXPECT_EQ(Game().ArmyPoint(7), 4);

    Game().GetRole(7)->isDie = true;
    Game().GetRole(30)->isXiuxi = true;
    EXPECT_EQ(Game().GetExistingRenkou(), 3 * 2 + 1 + 5);
    EXPECT_THAT(Game().RoleDies(), ElementsAre(Game().GetRole(7)));
    // The argument lists the survivors, and each one cancels a single troop of its kind. From 5,
    // 6, 5, 5 the survivors 6 and 5 leave two dead of kind 5. Naming more survivors than the
    // roster holds gives no dead at all, as the next line shows.
    EXPECT_THAT(Roles().GetDieRoleIds(std::array{6, 5}), ElementsAre(5, 5));
    EXPECT_THAT(Roles().GetDieRoleIds(std::array{5, 5, 5, 5, 6}), IsEmpty());

    // A hero who comes back gets no second welcome.
    Game().RemoveRole(7);
    Game().RemoveRoleId(5);
    EXPECT_FALSE(Game().HasRole(7));
    // One call takes out one troop, the first 5 of 5, 6, 5, 5, and the rest keep their order.
    EXPECT_THAT(Game().roleIds, ElementsAre(6, 5, 5));
    Game().AddRole(Roles().DataToRole(7));
    EXPECT_EQ(Game().ArmyPoint(7), 4);
}

TEST_F(PlayerTest, AFightNeedsSomeoneWhoIsAllowedAndAble) {
    // At place 3 neither the hero nor troop 6 will do, though the hero is awake, while troop 5 or
    // role 7 makes the fight possible. Role 7 stops counting once dead or resting. At place 2 a
    // resting hero still allows 挑战 with a troop, but rules out 挂机 even with a companion and a
    // troop at hand.
    const struct {
        BattleType type;
        int place;
        bool heroRests;
        std::optional<Role> companion;
        std::vector<int> troops;
        bool expected;
    } cases[] = {
        {BattleType::探索, 2, false, {}, {}, true},
        {BattleType::挂机, 2, true, Role{7}, {5}, false},
        {BattleType::挑战, 2, true, {}, {6}, true},
        {BattleType::挑战, 2, true, {}, {}, false},
        {BattleType::探索, 3, false, {}, {6}, false},
        {BattleType::探索, 3, false, {}, {6, 5}, true},
        {BattleType::探索, 3, false, Role{7}, {}, true},
        {BattleType::探索, 3, false, Role{.roleId = 7, .isDie = true}, {}, false},
        {BattleType::探索, 3, false, Role{.roleId = 7, .isXiuxi = true}, {}, false},
    };
    // He counts as 勇者 all the same.
    Game().Transfer(23);
    for (const auto& c : cases) {
        Game().player->isXiuxi = c.heroRests;
        Game().roleIds = c.troops;
        // Companions from the row before would otherwise still count. The companion is copied into
        // a new Role, so the table itself stays as written.
        Game().roles.clear();
        if (c.companion) Game().AddRole(std::make_shared<Role>(*c.companion));
        EXPECT_EQ(Game().HasBattleRole(c.type, c.place), c.expected) << &c - cases;
    }
}

TEST_F(PlayerTest, ExperienceBringsOneLevelAtATimeUpToTheLast) {
    // A level needs more than its threshold: 100 leaves level 1, and 100.5 rises. A total of 10000
    // would be enough for several levels, but one call gives one, so adding 0 twice collects the
    // others. At the last level, 5, a further gain returns false and the total is cut back to
    // 1400.
    const struct {
        float added;
        bool rises;
        int level;
        float total;
    } steps[] = {{100, false, 1, 100}, {0.5f, true, 2, 100.5f}, {9899.5f, true, 3, 10000},
                 {0, true, 4, 10000},  {0, true, 5, 10000},     {1, false, 5, 1400}};
    for (const auto& step : steps) {
        EXPECT_EQ(Game().AddArmyExperience(5, step.added), step.rises) << step.level;
        EXPECT_EQ(Game().GetArmyLevel(5), step.level);
        EXPECT_EQ(Game().RoleExperience(5), step.total);
    }
    // Four rises, from level 1 to 5, at 4 points each.
    EXPECT_EQ(Game().ArmyPoint(5), 16);

    EXPECT_TRUE(Game().AddPlayerExperience(22, 101));
    // The class begins with 5 points, and one rise adds 4.
    EXPECT_EQ(Game().PlayerPoint(), 9);
    // A class that was never held has no points to add to.
    EXPECT_TRUE(Game().AddPlayerExperience(23, 101));
    EXPECT_EQ(Game().PlayerPoint(23), 0);
    // Asking for the points of a class that was never held must not create an entry for it, as
    // operator[] on a map would.
    EXPECT_FALSE(Game().playerAttrs.contains(23));
}

TEST_F(PlayerTest, OnlyFourSkillsAreEquippedByThemselvesAndIgnoredOnesNever) {
    Game().SetPlayerLevel(22, 100);
    for (const int skillId : {1, 68, 2, 3, 4, 5, 6}) Game().AddAllSkill(skillId);
    // Skill 68 is ignored and never learned. The first four of the rest were equipped on the way,
    // although at level 100 a fifth fits.
    EXPECT_THAT(Game().player->allSkills, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3, 4));
    // 68 is ignored, 2 is already equipped, 6 takes the fifth place, and 5 finds none left. One
    // level lower the limit is 4.
    for (const int skillId : {68, 2, 6, 5}) Game().AddSkill(skillId);
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3, 4, 6));
    Game().SetPlayerLevel(22, 99);
    EXPECT_EQ(Game().MaxSkill(), 4);
}

TEST_F(PlayerTest, TheStartingSkillIsNeverAnIgnoredOne) {
    // Ten skills can be learned, so these eight leave 102 and 103, at even odds. When nothing is
    // left the answer is 0.
    std::vector<int> shown{1, 2, 3, 4, 5, 6, 7, 101};
    EXPECT_THAT(Shares([&] { return Skills().GetRandomSkillId(shown); }), ElementsAre(Share(102, 50), Share(103, 50)));
    EXPECT_EQ(Skills().GetRandomSkillId(Skills().SkillDatas().Keys()), 0);
}

TEST_F(PlayerTest, EachClassKeepsItsOwnLevelAndPoints) {
    heard.Listen(EventText::RefreshPlayerModel);
    Game().SetPlayerLevel(3);
    Game().ResetPlayerAttr(*Game().player);
    // 5 points at level 1 and 4 for each of two rises.
    EXPECT_EQ(Game().PlayerPoint(), 13);

    Game().Transfer(23);
    EXPECT_THAT(heard.Take(), ElementsAre("RefreshPlayerModel"));
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3));
    EXPECT_EQ(Game().GetPlayerLevel(), 1);
    // Five attempts against the 4 points of a new class: one goes to 智力, three to 敏捷, and the
    // fifth is refused. Resetting at level 3 then gives back 4 + 2 * 4 = 12.
    for (int i = 0; i < 5; ++i) Roles().RoleAddPoint(*Game().player, i == 0 ? AttrType::智力 : AttrType::敏捷);
    EXPECT_EQ(Game().PlayerAttr(), (PlayerAttr{0, 3, 1, 0}));
    Game().SetPlayerLevel(3);
    Game().ResetPlayerAttr(*Game().player);
    EXPECT_EQ(Game().PlayerAttr(), (PlayerAttr{0, 0, 0, 12}));

    Game().Transfer(22);
    // Going back finds the 13 points that class 22 had before the change.
    EXPECT_EQ(Game().PlayerPoint(), 13);
    EXPECT_EQ(Game().transferCount, 2);
}

TEST_F(PlayerTest, EveryClassStartsFromYongzheGrownByThePointsSpentAsYongzhe) {
    // 勇者 has 200 hit points, 20 attack and 10 defence; a point of strength gives 2 attack, of agility 0.7 defence
    // and 0.02 attack speed, of constitution 15.5 hit points.
    Game().SetPlayerAttr({.liliang = 3, .minjie = 5, .zhili = 3});
    Game().Transfer(23);
    // These belong to class 23 and must not show in the result below.
    Game().SetPlayerAttr({.liliang = 50, .minjie = 50, .zhili = 50});

    const RoleAttr yongzhe = Game().YongzhePlayerAttr();
    // Fractions are cut off: 200 + 3 * 15.5 = 246.5 becomes 246, and 10 + 5 * 0.7 = 13.5 becomes
    // 13. Attack is 20 + 3 * 2.
    EXPECT_THAT(std::tie(yongzhe.hp, yongzhe.atk, yongzhe.def), FieldsAre(246, 26, 13));
    EXPECT_FLOAT_EQ(yongzhe.atkSpeed, Roles().roleDatas[22].atkSpeed + 0.1f);
    // The range keeps the default of an empty RoleAttr, unlike the attack speed above, which
    // starts from the role's row.
    EXPECT_EQ(yongzhe.atkRange, RoleAttr{}.atkRange);
}

TEST_F(PlayerTest, EveryLearnableSkillCanBeTaughtAtOnce) {
    Game().LearnAllSkill();
    EXPECT_THAT(Game().player->allSkills, ElementsAre(1, 2, 3, 4, 5, 6, 7, 101, 102, 103));
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3, 4));
}

TEST_F(PlayerTest, TheCityPanelGoesRoundItsThreeViews) {
    using enum CityPanelType;
    // The fourth switch shows that the round closes.
    for (const CityPanelType next : {城镇采集, 总采集, 资源, 城镇采集}) {
        Game().SwitchCityPanel();
        EXPECT_EQ(Game().cityPanelType, next);
    }
}

TEST_F(PlayerTest, BuildingsDoTheirWork) {
    // Building 2 comes twice and is held once, in the place where it first came.
    for (const int buildItemId : {2, 1, 2, 4, 5, 6, 7, 8, 9, 10}) Game().AddBuilt(buildItemId);
    const GameManager& game = Game();
    EXPECT_THAT(game.builts, ElementsAre(2, 1, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Caiji().GetCaijiResource(), (ResourceConsume{6, 4, 6, 5, 0}));
    EXPECT_THAT(std::tuple(game.renkou, game.MaxItemCount(), game.shopLevel, game.shopItemCount, game.marketOpen),
                FieldsAre(30, 56, 1, 1, true));
}

TEST_F(PlayerTest, AFlagOutsideTheListIsNeverSet) {
    // Valid flags run from 0 to 99. Setting one outside is ignored, and reading it has to answer
    // false instead of reaching past the list.
    for (const int index : {-1, 0, 99, 100}) {
        Game().SetControlValue(index, true);
        EXPECT_EQ(Game().ControlValue(index), index == 0 || index == 99) << index;
    }
}

TEST_F(PlayerTest, TheDailyCountsAreRenewedAtMidnightInUtc8) {
    // 2026-01-31 16:00 UTC.
    constexpr int midnight = 1769875200;
    // The date is the day in UTC+8, so second 0 is already 19700101 and a day ends at 16:00 UTC.
    // Counts are renewed when the date moves forward. In the last row the clock falls back to 0,
    // and both the recorded date and the counts stay.
    const struct {
        int time, date;
        bool renewed;
    } steps[] = {{0, 19700101, true},
                 {midnight - 86400, 20260131, true},
                 {midnight - 1, 20260131, false},
                 {midnight, 20260201, true},
                 {0, 20260201, false}};
    for (const auto& step : steps) {
        // 2 is neither of the renewed values, 0 and 5, so a renewal cannot go unnoticed.
        Game().shopRefreshCount = Game().zhengmingGiftCount = 2;
        Game().ResetReward(step.time);
        EXPECT_EQ(Game().refreshAdTime, step.date);
        EXPECT_EQ(Game().shopRefreshCount, step.renewed ? 0 : 2) << step.time;
        EXPECT_EQ(Game().zhengmingGiftCount, step.renewed ? 5 : 2) << step.time;
    }
    Game().SetTime(midnight);
    EXPECT_TRUE(GameUtils::IsToday(midnight + 86399));
    EXPECT_FALSE(GameUtils::IsToday(midnight - 1));
}

TEST_F(PlayerTest, GatheringTicksEveryFourSecondsAndIsRefusedWhole) {
    heard.Listen(EventText::CaijiResource);
    heard.Listen(EventText::CaijiResourceFail);
    Game().jinqianPre = 10;
    Game().liangshiPre = -5;
    // Enough grain for two ticks at 5 each. The third would go below zero.
    Game().liangshi = 10;
    CaijiManager caiji;
    // The countdown rounds up: after 3.5 seconds, 0.5 remain and show as 1. An update makes at
    // most one tick and carries the rest over. The 10-second frame ticks once and leaves 6
    // seconds, shown as 00, and the next frame uses 4 of them and shows 2. That third tick lacks
    // grain, so the money is withheld too and stays at 20.
    const struct {
        float frame;
        std::string countdown;
        int money;
    } frames[] = {{1, "00：03", 0}, {2.5f, "00：01", 0}, {0.5f, "00：04", 10}, {10, "00：00", 20}, {0, "00：02", 20}};
    for (const auto& frame : frames) {
        Engine::Get().Step(frame.frame);
        caiji.Update();
        EXPECT_EQ(caiji.GetResidueTime(), frame.countdown);
        EXPECT_EQ(Game().jinqian, frame.money);
    }
    EXPECT_THAT(heard.Take(), ElementsAre("CaijiResource", "CaijiResource", "CaijiResourceFail"));
}

TEST_F(PlayerTest, TheShopStocksByItsLevel) {
    Game().shopLevel = 1;
    // The shop makes three draws more than this count, which gives the 20000 used for the shares.
    Game().shopItemCount = 19997;
    Game().RefreshShopItems();
    // The share of the draws that ends as each type at each price.
    std::map<std::pair<ItemType, int>, double> shares;
    for (const ShopItem& good : Game().GetShopList()) {
        const ItemType type = Items().GetItemType(good.itemId);
        // The different gem types are counted together as 宝石.
        shares[{Items().IsBaoshi(type) ? ItemType::宝石 : type, good.hunshi}] += 100.0 / 20000;
        ASSERT_EQ(good.equipItem.has_value(), Items().IsEquip(type));
        ASSERT_EQ(good.count, type == ItemType::材料 ? good.hunshi / 20 : 1);
    }
    // There is no 普通 certificate, so those draws give no good. The armour has no grade, and so no real price.
    using enum ItemType;
    using P = std::pair<ItemType, int>;
    // The shares add up to 92. Certificates are drawn as often as weapons, 10 in 100, but 8 of
    // those are 普通 and give no good.
    EXPECT_THAT(shares, ElementsAre(Share(P{武器, 100}, 8), Share(P{武器, 200}, 2), Share(P{防具, 999999}, 10),
                                    Share(P{转职证, 500}, 2), Share(P{材料, 20}, 32), Share(P{材料, 40}, 8),
                                    Share(P{宝石, 50}, 24), Share(P{宝石, 150}, 6)));

    // Levels at or beyond either end share one row, in which the three lower qualities never come.
    for (const int level : {-1, 0, 10, 11}) {
        Game().shopLevel = level;
        EXPECT_THAT(Game().GetShopLevelRate(), ElementsAre(0, 0, 0, 40, 40, 20)) << level;
    }
}

TEST_F(PlayerTest, AShopCertificateCostsWhatItsOwnQualityDoes) {
    // The tables have a 高级 and a 珍贵 certificate. A draw of a better quality may bring either, at its own price.
    using Offer = std::pair<int, int>;
    const struct {
        int shopLevel;
        std::set<Offer> offers;
    } cases[] = {
        {2, {{40023, 500}}},
        {5, {{40023, 500}, {40024, 2000}}},
        {9, {{40023, 500}, {40024, 2000}}},
    };
    Game().shopItemCount = 4997;
    for (const auto& c : cases) {
        Game().shopLevel = c.shopLevel;
        Game().RefreshShopItems();
        // A set, because thousands of draws repeat the same few offers. It would also expose a
        // 40024 sold at the price of 40023.
        std::set<Offer> offers;
        for (const ShopItem& good : Game().GetShopList())
            if (Items().GetItemType(good.itemId) == ItemType::转职证) offers.insert({good.itemId, good.hunshi});
        EXPECT_EQ(offers, c.offers) << c.shopLevel;
    }
}

}  // namespace
}  // namespace kelvarin
