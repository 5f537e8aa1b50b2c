/*
 * Follows rewards from their source to the player: gift replies, redeemed codes, exploration
 * drops, battle loot and shop prices. Reward data is built first and handed out afterwards, and
 * what was really received is then shown through heard.rewards. The tests compare that list with
 * the state in Game() and Items(), since the two must agree.
 */
#include "data/cities/CityManager.h"
#include "data/rewards/RewardManager.h"
#include "save/SaveManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using RewardsTest = RulesTest;
using enum ItemLevel;
using testing::_;
using testing::VariantWith;

template <class... Entries>
auto IsItems(Entries... entries) {
    // The entries must match in number and order. VariantWith fails if the reward carries another
    // kind of data.
    return FieldsAre(RewardType::物品, VariantWith<std::vector<ItemCollection>>(ElementsAre(entries...)));
}

TEST_F(RewardsTest, AGiftIsGivenInOrderWithItsItemsLast) {
    // After 200# come entries parted by $, each a kind and two numbers parted by &. Both entries
    // of kind 2 end up in one item reward at the back, while the other rewards shown keep their
    // order. Kinds 5 and 6 add experience and are not shown: 101 lifts class 22 to level 2. Kind 9
    // adds nothing to the list and does not spoil the reply.
    Rewards().GiftCallBack({}, "200#2&30045&100$1&10001&5$9&1&1$0&7&0$5&22&101$6&5&50$3&0&0$2&13&1$4&6&0");

    EXPECT_THAT(
        heard.rewards.value(),
        ElementsAre(FieldsAre(RewardType::装备, VariantWith<int>(10000)),
                    FieldsAre(RewardType::英雄, VariantWith<std::shared_ptr<Role>>(Game().GetRole(7))),
                    FieldsAre(RewardType::广免, _), FieldsAre(RewardType::技能, VariantWith<int>(6)),
                    IsItems(ItemCollection{30045, ItemType::魂石, 0, 100}, ItemCollection{13, ItemType::材料, 0, 1})));
    EXPECT_EQ(Items().GetEquipLevel(10000), 传说);
    EXPECT_TRUE(Game().HasEquipItem(10000) && Game().HasRole(7) && Game().HasItem(13) && Game().IsVip());
    EXPECT_THAT(std::tuple(Game().hunshi, Game().GetPlayerLevel(), Game().RoleExperience(5), Game().player->allSkills),
                FieldsAre(100, 2, 50, ElementsAre(1, 6)));
}

TEST_F(RewardsTest, AReplyWithAnythingWrongGivesNothing) {
    std::string endless = "200#0&7&0";
    for (int i = 0; i < 1000; ++i) endless += "$0&7&0";
    std::vector<std::string> replies{"", "200", "200#", "ok#2&13&1", "<html>", endless};
    for (const char* entry : {"", "2&13", "2&13&x", "2&13&99999999999", "2&777&1", "2&10001&1", "2&30045&-5", "0&99&0",
                              "1&13&0", "1&10001&6", "4&999&0", "5&99&1", "6&5&-1"})
        replies.push_back(fmt::format("200#5&22&50$2&30045&100${}", entry));

    const Save before = Saves().GetSave(true);
    for (const std::string& reply : replies) {
        log.lines.clear();
        Rewards().GiftCallBack({}, reply);
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("makes no sense"))) << reply;
    }
    // A failed request tells the player nothing, while a refusal by the server shows its text.
    // That makes the single dialog expected below.
    Rewards().GiftCallBack("timed out", {});
    Rewards().GiftCallBack({}, "404#礼包码不存在");

    EXPECT_TRUE(Saves().GetSave(true) == before);
    EXPECT_FALSE(heard.rewards);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 礼包码不存在"));
}

TEST_F(RewardsTest, ACodeIsRedeemedAtTheServerByWhoeverIsSignedIn) {
    const auto redeem = [] {
        Rewards().GetGift("hello2026");
        Drive::Step(5);
        // Returns what is held, not what was gained, so 300 twice means that the second attempt
        // brought nothing.
        return Game().hunshi;
    };
    EXPECT_EQ(redeem(), 0);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 账号信息获取失败"));

    Platform::Get().accounts->Login({}, [](const auto&) {});
    EXPECT_EQ(redeem(), 300);
    EXPECT_EQ(redeem(), 300);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 该礼包码已经使用过了"));
}

TEST_F(RewardsTest, WhatFindsNoRoomIsNotShownAsReceived) {
    // Item 5 has to be there before the inventory is filled. Its stack can then still grow, while
    // 12 and 13 would need a new place.
    Game().AddItem(5, 1);
    FillInventory();
    const size_t pieces = Items().equipItems.size();
    Rewards().GetReward({Rewards().EquipRewardData(10001, 传说), Rewards().ItemRewardData({{12, 1}, {5, 2}}),
                         Rewards().ItemRewardData({{13, 1}})},
                        true);

    // A reward is trimmed item by item: 12 drops out and 5 remains. The rewards that lose
    // everything, the sword and item 13, vanish from the list.
    EXPECT_THAT(heard.rewards.value(), ElementsAre(IsItems(ItemCollection{5, ItemType::材料, 0, 2})));
    EXPECT_THAT(heard.Take(), ElementsAre("toast: 仓库已满，无法获得铁剑", "toast: 仓库已满，无法获得龙鳞",
                                          "toast: 仓库已满，无法获得强化符文"));
    // The refused sword must not stay behind in equipItems without an owner.
    EXPECT_EQ(Items().equipItems.size(), pieces);

    // This one needs no room.
    Rewards().GetNewPlayerGift();
    EXPECT_THAT(heard.rewards.value(), ElementsAre(IsItems(_, _, _, _, _)));
    EXPECT_THAT(PlayerResources(Game()), FieldsAre(5000, 5000, 5000, 5000, 0, 500));
}

TEST_F(RewardsTest, AQualityIsAsLikelyAsItsWeight) {
    const auto draws = [](ByLevel<int> weights) { return Shares([&] { return Rewards().RateToItemLevel(weights); }); };
    // A weight below 0 counts as 0, so the total is 1 + 2 + 1 = 4 and the shares are 1/4, 2/4 and
    // 1/4. Without any weight the lowest quality is the answer.
    EXPECT_THAT(draws({1, -5, 0, 2, 0, 1}), ElementsAre(Share(普通, 25), Share(珍贵, 50), Share(传说, 25)));
    EXPECT_THAT(draws({}), ElementsAre(Share(普通, 100)));
}

TEST_F(RewardsTest, AnExplorationDropsByItsRow) {
    using Entry = BattleRewardItemData;
    EXPECT_THAT(Rewards().BattleReward(Cities().tansuoDatas[1]),
                ElementsAre(FieldsAre(testing::AnyOf(10001, 10003), 珍贵, 100, 1), Entry{20013, 普通, 100, 1},
                            FieldsAre(testing::AnyOf(20003, 20013, 20023), 普通, 100, 1), Entry{40023, 普通, 100, 1},
                            Entry{5, 普通, 100, 4}));
    EXPECT_THAT(Rewards().BattleReward(Cities().tansuoDatas[3]), ElementsAre(Entry{12, 普通, 100, 1}));

    // Here the chances are certain and the lists empty, which leaves the bundle and sometimes soul stones.
    const auto lastDrop =
        Shares([] { return Rewards().GetTansuoRewardItemDatas(Cities().tansuoDatas[2]).back().itemId; });
    // 30040 comes last in 15 of 100 draws. The four others share the remaining 85 evenly, 85 / 4 =
    // 21.25.
    EXPECT_THAT(lastDrop, ElementsAre(Share(30000, 21.25), Share(30010, 21.25), Share(30020, 21.25),
                                      Share(30030, 21.25), Share(30040, 15)));
}

TEST_F(RewardsTest, LootIsRolledAndCountedAtTheWin) {
    // The third number is the chance and the fourth the count. Chance 0 never drops, and equipment
    // comes as one piece despite the 9. For 30045 a count of 7 is kept and 0 is rolled between 20
    // and 30, while 30010 rolls 40 to 100 whatever count is given.
    const BattleRewardItemData loot[] = {{10002, 传说, 0, 1}, {10001, 绝世, 100, 9}, {30045, {}, 100, 7},
                                         {30045, {}, 100, 0}, {30010, {}, 100, 7},   {5, {}, 100, 3}};
    const auto between = [](int min, int max) { return testing::AllOf(testing::Ge(min), testing::Le(max)); };
    EXPECT_THAT(Rewards().BattleRewardDataToItem(loot),
                ElementsAre(ItemCollection{10001, ItemType::武器, 10000, 1}, FieldsAre(30045, _, 0, 7, _),
                            FieldsAre(30045, _, 0, between(20, 30), _), FieldsAre(30010, _, 0, between(40, 100), _),
                            ItemCollection{5, ItemType::材料, 0, 3}));
    EXPECT_EQ(Items().GetEquipLevel(10000), 绝世);
    // The sword already exists as piece 10000, but nothing has entered the inventory. Turning loot
    // into items does not hand it over.
    EXPECT_THAT(Game().items, IsEmpty());
}

TEST_F(RewardsTest, TheShopPricesAPieceByItsGradeAndQuality) {
    // Price depends on the item's grade as well as the quality: 传说 costs 3000 for 10002, while
    // 10004 costs 4000 at 珍贵 already. 999999 is the answer when no price is found, and the shop
    // test in PlayerTest meets it on armour.
    const struct {
        int itemId;
        ItemLevel quality;
        int price;
    } cases[] = {
        {10002, 普通, 100},
        {10002, 传说, 3000},
        {10001, 高级, 300},
        {10005, 稀有, 2000},
        {10004, 珍贵, 4000},
        {10007, 绝世, 8000},
        // A material has no grade, and a quality past the last has no price.
        {5, 普通, 999999},
        {10002, ItemLevel{6}, 999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rewards().GetShopHunshi(c.itemId, c.quality), c.price)
            << c.itemId << " " << static_cast<int>(c.quality);
}

}  // namespace
}  // namespace kelvarin
