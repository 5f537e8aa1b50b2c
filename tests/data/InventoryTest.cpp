/*
 * Checks what the inventory takes, stacks, locks, lists, sells and trades, and that a refusal
 * leaves the rest of the holdings as they were. A stack is one entry with a count and piece id 0,
 * while a piece of equipment is an entry of its own whose id leads to the item manager. Adding,
 * removing and deleting must keep these two sides in step.
 */
#include "data/items/DuihuanManager.h"
#include "data/roles/RoleManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using InventoryTest = RulesTest;
using enum ItemType;

TEST_F(InventoryTest, AFullInventoryTakesOnlyWhatNeedsNoNewEntry) {
    Game().AddItem(5, 2);
    FillInventory();
    ASSERT_EQ(Game().items.size(), 49u);
    const struct {
        int itemId;
        bool taken;
    } cases[] = {{5, true}, {30045, true}, {30020, true}, {12, false}, {10001, false}, {777, false}};
    // Item 5 joins its stack, and the two resources go to counters outside the entries, so none of
    // them needs room. The others would need a new entry, and 777 is no known item.
    for (const auto& c : cases) EXPECT_EQ(Game().AddItem(c.itemId, 3), c.taken) << c.itemId;
    EXPECT_THAT(std::tuple(Game().ItemCount(5), Game().hunshi, Game().tiekuang, Game().items.size()),
                FieldsAre(5, 3, 3, 49));

    const int equipId = Piece({10001});
    EXPECT_FALSE(Game().AddEquipItem(equipId));
    EXPECT_THAT(heard.Take(), ElementsAre("toast: 仓库已满，无法获得铁剑"));
    // A refused piece is destroyed and not left without an owner, so its id must not be used after
    // a failed add.
    EXPECT_FALSE(Items().equipItems.contains(equipId));
}

TEST_F(InventoryTest, AStackNeverOverflowsAndIsNeverEmpty) {
    EXPECT_FALSE(Game().AddItem(5, 0));
    EXPECT_THAT(Game().items, IsEmpty());
    Game().AddItem(5, 2'000'000'000);
    Game().AddItem(5, 2'000'000'000);
    // The sum of four billion does not fit an int and is held at the largest value.
    EXPECT_EQ(Game().ItemCount(5), std::numeric_limits<int>::max());

    for (const auto& [taken, left] : {std::pair{3, 2}, {5, 0}, {7, 0}}) {
        Game().items = {{5, 材料, 0, 5}};
        // Taking 7 of 5 leaves none and not −2, and the used-up entry disappears.
        Game().RemoveItem(5, taken);
        EXPECT_EQ(Game().ItemCount(5), left);
        EXPECT_EQ(Game().HasItem(5), left > 0);
    }
}

TEST_F(InventoryTest, AnEmptySlotsIdMatchesNoStack) {
    Game().AddItem(5, 1);
    // Stacks also carry piece id 0, so a plain search by id would hit item 5 and remove it.
    Game().RemoveEquip(0);
    Game().DeleteEquip(0);
    EXPECT_EQ(Game().ItemCount(5), 1);
}

TEST_F(InventoryTest, ALockGuardsAnEntryAndComesBackWithAWornPiece) {
    heard.Listen(EventText::RefreshBeibao);
    const int equipId = Piece({10001});
    Game().AddItem(5, 9);
    Game().AddEquipItem(equipId);
    for (ItemCollection& entry : Game().items) entry.isLock = true;

    // The lock sits on the inventory entry, which vanishes once the piece is worn. The id has to
    // be noted before the removal so that the lock can be restored later.
    Game().AddEquipLockIds(equipId);
    Game().RemoveEquip(equipId);
    Game().player->wuqi = equipId;
    EXPECT_EQ(Game().RoleHasLockEquipCount(*Game().player), 1);
    // Empties the slot and puts the piece back in one step. The lock moves from the noted ids to
    // the new entry, which is why the deletion below is refused.
    Game().AddEquipItem(std::exchange(Game().player->wuqi, 0));
    EXPECT_THAT(Game().lockEquipIds, IsEmpty());

    const auto deleteBoth = [&] {
        Game().DeleteItem(5);
        Game().DeleteEquip(equipId);
        return heard.Take();
    };
    EXPECT_THAT(deleteBoth(), ElementsAre("dialog: 装备已锁定", "dialog: 装备已锁定"));
    for (ItemCollection& entry : Game().items) entry.isLock = false;
    EXPECT_THAT(deleteBoth(), ElementsAre("DeleteItem", "DeleteItem"));
    EXPECT_TRUE(Game().items.empty() && Items().equipItems.empty());
}

TEST_F(InventoryTest, ListsShowWhatTheirScreensNeed) {
    Game().AddEquipItem(Piece({10001}));
    Game().AddRole(Roles().DataToRole(7));
    Game().GetRole(7)->fangju = Piece({10003});
    Game().player->shipin3 = Piece({10005});
    for (const int itemId : {20020, 20001, 20012, 40024, 40023}) Game().AddItem(itemId, 5);

    // With true the worn pieces are listed too: the player's first, then those of the recruited
    // heroes, and the inventory's last.
    EXPECT_THAT(Game().GetEquipList(true),
                ElementsAre(ItemCollection{10005, 饰品, 10002, 1}, ItemCollection{10003, 防具, 10001, 1},
                            ItemCollection{10001, 武器, 10000, 1}));
    EXPECT_EQ(Game().GetEquipList(false).size(), 1u);
    EXPECT_EQ(Game().GetBaoshiList().size(), 3u);
    EXPECT_THAT(Game().TransferItems(), ElementsAre(ItemCollection{40023, 转职证, 0, 5}));

    const ItemCollection chosen[] = {{20020, 宝石, 0, 2}, {20001, 打孔, 0, 5}, {5, 材料, 0, 1}};
    // What was already chosen is taken off the copy: 5 − 2 = 3 gems remain, and the socket stones
    // drop out at 0. The inventory itself keeps its 5.
    EXPECT_THAT(Game().GetItemList({打孔, 宝石}, chosen), ElementsAre(ItemCollection{20020, 宝石, 0, 3}));
    EXPECT_EQ(Game().ItemCount(20020), 5);
}

TEST_F(InventoryTest, ThingsSellByTypeAndQuality) {
    const struct {
        int itemId, count, price;
    } cases[] = {{20022, 7, 7000}, {40024, 1, 1500}, {12, 30, 6000},
                 {20000, 9, 0},    {30005, 9, 0},    {20025, 1'000'000, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) EXPECT_EQ(Items().GetJinqian({c.itemId, {}, 0, c.count}), c.price) << c.itemId;
    EXPECT_EQ(Items().GetJinqian({10001, 武器, Piece({10001, 0, ItemLevel::传说}), 1}), 4000);

    Game().autoSellLevel3 = Game().autoSellBaoshiLevel2 = true;
    // The result is the sale price, and 0 means that the thing is kept. The switches count
    // qualities from 1, so number 3 covers 稀有 alone and not the quality below it.
    EXPECT_EQ(Items().IsAutoSell({10001, 0, ItemLevel::稀有}), 1200);
    EXPECT_EQ(Items().IsAutoSell({10001, 0, ItemLevel::高级}), 0);
    EXPECT_EQ(Items().IsAutoSellBaoshi({20021, 宝石, 0, 2}), 1000);
    EXPECT_EQ(Items().IsAutoSellBaoshi({20022, 宝石, 0, 2}), 0);
}

TEST_F(InventoryTest, AnExchangeHappensWholeOrNotAtAll) {
    using enum DuihuanManager::Outcome;
    const auto trade = [](int duihuanId) { return Duihuan().Trade(*Duihuan().GetDuihuanData(duihuanId)); };
    Game().AddItem(5, 6);
    Game().AddItem(12, 4);
    // The braces run the trades from left to right, each on what the one before left. The repeated
    // first trade is refused and takes nothing.
    EXPECT_THAT((std::array{trade(1), trade(1), trade(2), trade(3)}), ElementsAre(Done, TooFew, Done, Done));
    EXPECT_THAT(Game().items, ElementsAre(ItemCollection{5, 材料, 0, 1}, ItemCollection{12, 材料, 0, 2},
                                          ItemCollection{13, 材料, 0, 5}, ItemCollection{20020, 宝石, 0, 1},
                                          ItemCollection{10006, 武器, 10000, 1}));
    EXPECT_EQ(Items().GetEquipLevel(10000), ItemLevel::传说);

    FillInventory();
    // The third trade needs an entry for its piece and fails before its price is taken, so item 12
    // stays at 2. The second still goes through and uses up the last of item 5.
    EXPECT_THAT((std::array{trade(3), trade(2)}), ElementsAre(NoRoom, Done));
    EXPECT_EQ(Game().ItemCount(12), 2);
    EXPECT_FALSE(Game().HasItem(5));
}

}  // namespace
}  // namespace kelvarin
