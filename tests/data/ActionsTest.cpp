/*
 * Calls the game's actions directly and checks both the answer and the state left behind. Most
 * return the refusal as text, empty when the action went through; trades and the anvil return a
 * result with a refused field, and Inlay returns a bool and fills in a string. Tests write
 * resources and lists straight into Game(), often one short of a price first and then exactly at
 * it. Refusals come in a fixed order, so each step supplies what the last one lacked.
 */
#include "data/cities/CityManager.h"
#include "data/items/DuanzaoManager.h"
#include "data/roles/RoleManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

/// What the windows do, done without them: each refuses with what the player would be told and leaves the state
/// alone, or pays exactly its price.
using ActionsTest = RulesTest;

TEST_F(ActionsTest, ABuildingIsBuiltOnceWhenOpenAndPaidFor) {
    GameManager& game = Game();
    EXPECT_EQ(game.Build(2), "尚未解锁");  // 钱庄 waits for 民居
    EXPECT_EQ(game.Build(1), "");
    EXPECT_EQ(game.Build(1), "已经建造");
    EXPECT_EQ(game.renkou, 30);

    // The price is 12,345 money and 60 wood. One coin short refuses and takes neither, though the
    // wood would do; the exact sum leaves 0 money and 100 - 60 = 40 wood.
    game.jinqian = 12344;
    game.mucai = 100;
    EXPECT_EQ(game.Build(2), "金钱不足");
    EXPECT_THAT(std::tie(game.jinqian, game.mucai, game.jinqianPre), FieldsAre(12344, 100, 0));
    game.jinqian = 12345;
    EXPECT_EQ(game.Build(2), "");
    EXPECT_THAT(std::tie(game.jinqian, game.mucai, game.jinqianPre), FieldsAre(0, 40, 3));
}

TEST_F(ActionsTest, TheShopsBuildingStocksTheShop) {
    // Puts in a row for the shop's building, which can then be built without resources or earlier
    // buildings.
    ReplaceTable("BuildItem", "79,杂货铺,,,16@1@0@0,,\n");
    EXPECT_EQ(Game().Build(79), "");
    EXPECT_EQ(Game().shopLevel, 1);
    EXPECT_FALSE(Game().shopItems.empty());
}

TEST_F(ActionsTest, ARecruitNeedsAnOpenKindRoomAndThePrice) {
    GameManager& game = Game();
    EXPECT_EQ(game.Recruit(5), "尚未解锁");
    game.AddBuilt(1);  // 剑士: 1010 money, 505 grain and 3 soul stones at level 1, and room for 2
    game.jinqian = game.liangshi = 5000;
    game.hunshi = 3;
    // 剑士 need 2 places of 30: with 29 taken they do not fit, with 28 they fill the last ones.
    game.roleIds.assign(29, 6);
    EXPECT_EQ(game.Recruit(5), "人口已达上限");
    game.roleIds.assign(28, 6);
    EXPECT_EQ(game.Recruit(5), "");
    EXPECT_THAT(std::tie(game.jinqian, game.liangshi, game.hunshi), FieldsAre(3990, 4495, 0));
    // Empties the camp again, so that room is not what refuses; the first recruit used up the 3
    // soul stones.
    game.roleIds.assign(1, 6);
    EXPECT_EQ(game.Recruit(5), "魂石不足");
    EXPECT_THAT(game.roleIds, ElementsAre(6));
}

TEST_F(ActionsTest, AHeroJoinsOnce) {
    GameManager& game = Game();
    game.AddBuilt(1);
    game.AddBuilt(3);
    // Room and soul stones are ample, so the second refusal can come only from the hero being
    // there already. The price of 202 is paid once: 1000 - 202 = 798.
    game.renkou = 100;
    game.hunshi = 1000;
    EXPECT_EQ(game.Recruit(30), "");
    EXPECT_EQ(game.Recruit(30), "已经招募");
    EXPECT_EQ(game.hunshi, 798);
    EXPECT_EQ(game.roles.size(), 1);
}

TEST_F(ActionsTest, WearingSwapsWithTheInventory) {
    GameManager& game = Game();
    const int sword = Piece({10001});
    const int blade = Piece({10006});
    const int ring = Piece({10005});  // only 游侠's
    for (const int piece : {sword, blade, ring}) game.AddEquipItem(piece);
    PlayerRole& hero = *game.player;

    EXPECT_EQ(game.Wear(hero, 3, ring), "游侠专属装备，当前角色无法装备。");
    EXPECT_EQ(game.Wear(hero, 3, sword), "这件装备不能放在这里");
    EXPECT_EQ(game.Wear(hero, 6, sword), "没有这个装备栏");
    EXPECT_EQ(game.Wear(hero, 0, sword), "");
    // Worn pieces leave the inventory, so the sword cannot be put on a second time from there.
    EXPECT_EQ(game.Wear(hero, 0, sword), "仓库里没有这件装备");
    // The slot is taken, and the sword goes back to the inventory as the blade comes out of it.
    EXPECT_EQ(game.Wear(hero, 0, blade), "");
    EXPECT_EQ(hero.wuqi, blade);
    EXPECT_TRUE(game.HasEquipItem(sword));
    EXPECT_FALSE(game.HasEquipItem(blade));

    auto ranger = Roles().DataToRole(7);
    game.AddRole(ranger);
    // The ring refused to 勇者 fits here, so that refusal was about the wearer and not the piece.
    EXPECT_EQ(game.Wear(*ranger, 4, ring), "");
}

TEST_F(ActionsTest, SellingPaysForWhatIsNotLocked) {
    GameManager& game = Game();
    const int piece = Piece(Items().CreateEquipItem(10001, ItemLevel::稀有));
    game.AddEquipItem(piece);
    game.AddItem(5, 3);
    game.GetEquipConllection(piece)->isLock = true;
    EXPECT_EQ(game.SellEquip(piece), "装备已锁定");
    game.GetEquipConllection(piece)->isLock = false;
    // Read before the sale, because the piece is no longer in the inventory afterwards.
    const int price = Items().GetJinqian(*game.GetEquipConllection(piece));
    EXPECT_EQ(game.SellEquip(piece), "");
    // Sells the whole stack at once, 3 at 200 each for 600, which is why the next call finds
    // nothing.
    EXPECT_EQ(game.SellItem(5), "");
    EXPECT_EQ(game.SellItem(5), "仓库里没有这件物品");
    EXPECT_EQ(game.jinqian, price + 600);
    EXPECT_TRUE(game.items.empty());
}

TEST_F(ActionsTest, TheShopSellsForSoulStonesWhatFindsRoom) {
    GameManager& game = Game();
    game.shopItems = {{.itemId = 5, .count = 2, .hunshi = 30},
                      {10001, Items().CreateEquipItem(10001, ItemLevel::普通), 1, 40}};
    game.hunshi = 29;
    EXPECT_EQ(game.BuyShopItem(0), "魂石不足");
    EXPECT_EQ(game.BuyShopItem(2), "没有可购买的物品");
    // Leaves no free place, so even the goods that stack are refused, with enough soul stones at
    // hand.
    FillInventory();
    game.hunshi = 100;
    EXPECT_EQ(game.BuyShopItem(1), "仓库空间不足，无法购买");
    EXPECT_EQ(game.BuyShopItem(0), "仓库空间不足，无法购买");
    // Frees a single place, which is enough for both pieces of item 5 since they share a stack.
    // The offer costs 30 as a whole, 100 - 30 = 70, and then leaves the shop.
    game.DeleteEquip(game.items.front().equipId);
    EXPECT_EQ(game.BuyShopItem(0), "");
    EXPECT_EQ(game.ItemCount(5), 2);
    EXPECT_EQ(game.hunshi, 70);
    EXPECT_EQ(game.shopItems.size(), 1);
}

TEST_F(ActionsTest, TheMarketSellsOneForOne) {
    GameManager& game = Game();
    game.jinqian = 9999;
    EXPECT_EQ(game.BuyResource(ResourceType::木材, 10000).refused, "金钱不足");
    game.jinqian = 15000;
    EXPECT_EQ(game.BuyResource(ResourceType::木材, 10000).refused, "");
    EXPECT_THAT(std::tie(game.jinqian, game.mucai), FieldsAre(5000, 10000));
}

TEST_F(ActionsTest, AtTheCapTheMarketTradesOnlyWhatFitsAndTakesOnlyWhatPaysForIt) {
    constexpr int cap = 999'999'999;
    GameManager& game = Game();
    const struct {
        bool buy;
        int amount, jinqian, mucai;
        // What is paid and got changes sides: money for wood when buying, wood for money when
        // selling. A sale brings 85 money per 100 wood, rounded down, and takes the least wood
        // that fills the room. With room for 1 money, 1 wood would bring 0.85, so 2 are taken for
        // 1.7 and 1 is paid out.
        int paid, got, jinqianAfter, mucaiAfter;
        // Having no room is not a refusal: the trade comes back with 0 paid, 0 got and this text
        // empty. Text appears when the whole lot cannot be paid for.
        std::string_view refused;
    } cases[] = {
        // Room for 9,999 wood: that much is bought, and that much paid.
        {true, 10'000'000, 10'000'000, 999'990'000, 9'999, 9'999, 9'990'001, cap, ""},
        {true, 10'000, 10'000, cap, 0, 0, 10'000, cap, ""},
        {true, 10'000, 10'000, cap - 10'000, 10'000, 10'000, 0, cap, ""},
        // The lot is what has to be paid for, even where less of it would fit.
        {true, 10'000, 9'999, cap - 100, 0, 0, 9'999, cap - 100, "金钱不足"},
        // Room for 1,000 money: 1,177 wood bring 1,000.45 of it, and 1,176 only 999.6.
        {false, 10'000'000, cap - 1'000, 10'000'000, 1'177, 1'000, cap, 10'000'000 - 1'177, ""},
        {false, 10'000, cap - 1, 10'000, 2, 1, cap, 9'998, ""},
        {false, 10'000, cap, 10'000, 0, 0, cap, 10'000, ""},
        {false, 10'000'000, cap - 8'499'999, 10'000'000, 9'999'999, 8'499'999, cap, 1, ""},
        // Exactly the room: the whole lot.
        {false, 10'000'000, cap - 8'500'000, 10'000'000, 10'000'000, 8'500'000, cap, 0, ""},
        {false, 10'000, cap - 100, 9'999, 0, 0, cap - 100, 9'999, "木材不足"},
    };
    for (const auto& c : cases) {
        // Both stocks are set anew each round, so the cases do not depend on their order.
        game.jinqian = c.jinqian;
        game.mucai = c.mucai;
        const MarketTrade trade =
            c.buy ? game.BuyResource(ResourceType::木材, c.amount) : game.SellResource(ResourceType::木材, c.amount);
        EXPECT_THAT(std::tie(trade.paid, trade.got, trade.refused), FieldsAre(c.paid, c.got, c.refused))
            << c.amount << (c.buy ? " bought" : " sold");
        EXPECT_THAT(std::tie(game.jinqian, game.mucai), FieldsAre(c.jinqianAfter, c.mucaiAfter)) << c.amount;
    }
}

TEST_F(ActionsTest, ACertificateChangesTheClassOfItsOwnRaceOnly) {
    GameManager& game = Game();
    EXPECT_EQ(game.UseCertificate(40023), "没有这张转职证");
    game.AddItem(40024, 1);  // 狼人, a beast
    game.AddItem(40023, 1);
    EXPECT_EQ(game.UseCertificate(40024), "只能使用人类种族的转职证");
    EXPECT_EQ(game.UseCertificate(40023), "");
    EXPECT_EQ(game.player->roleId, 23);
    EXPECT_EQ(game.ItemCount(40023), 0);
    // Counts the change that went through and neither of the two refusals.
    EXPECT_EQ(game.transferCount, 1);
}

TEST_F(ActionsTest, ARebirthTakesItsWholePrice) {
    GameManager& game = Game();
    using enum RaceType;
    EXPECT_EQ(game.Convert(人类), "已经是这个种族");
    EXPECT_EQ(game.Convert(异类), "无法转生为这个种族");
    // 野兽: 铁片 × 3, 龙鳞 × 1 and 200 soul stones.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[] {}, "铁片数量不足"},
        {[&] { game.AddItem(5, 3); }, "龙鳞数量不足"},
        {[&] { game.AddItem(12, 2); }, "魂石数量不足"},
        {[&] { game.hunshi = 250; }, ""},
    };
    // The gifts add up from step to step, and the answer names the first thing still missing, so
    // the order of the steps is the order of the checks. Asking takes nothing: the full price is
    // still there for Convert below.
    for (const auto& [give, shortage] : steps) {
        give();
        EXPECT_EQ(game.ConvertShortage(野兽), shortage);
    }
    EXPECT_EQ(game.Convert(野兽), "");
    EXPECT_EQ(game.player->roleId, 24);
    // 250 - 200 = 50 soul stones; of the goods, all 3 铁片 and one of the 2 龙鳞 are gone.
    EXPECT_THAT(std::tie(game.hunshi, game.convertCount), FieldsAre(50, 1));
    EXPECT_EQ(game.ItemCount(5), 0);
    EXPECT_EQ(game.ItemCount(12), 1);
}

TEST_F(ActionsTest, TheAnvilTakesAStoneAndOreForEachAttempt) {
    GameManager& game = Game();
    // 高级 pieces strengthen for sure, with a 强化石 of 高级 and 700 iron ore.
    const int piece = Piece(Items().CreateEquipItem(10001, ItemLevel::高级));
    game.AddEquipItem(piece);
    EXPECT_EQ(game.Strengthen(piece).refused, "强化石数量不足");
    game.AddItem(20011, 2);
    EXPECT_EQ(game.Strengthen(piece).refused, "铁矿数量不足");
    game.tiekuang = 10000;
    // Worked out for level 0 before the attempt, since success raises the piece to level 1.
    const int price = Duanzao().QianghuaTiekuang(700, 0);
    EXPECT_EQ(game.Strengthen(piece).outcome, AnvilOutcome::成功);
    EXPECT_EQ(Items().GetEquipItem(piece)->qianghuaLevel, 1);
    EXPECT_THAT(std::tie(game.tiekuang, game.qianghuaCount), FieldsAre(10000 - price, 1));
    // One of 2 stones is left, so the attempt refused for lack of ore took none.
    EXPECT_EQ(game.ItemCount(20011), 1);
    EXPECT_EQ(game.Strengthen(12345).refused, "没有这件装备");
}

TEST_F(ActionsTest, AGemGoesIntoAnEmptySocketForSoulStones) {
    GameManager& game = Game();
    const int piece = Piece({10001});
    game.AddEquipItem(piece);
    game.AddItem(20021, 1);
    std::string refused;
    EXPECT_FALSE(game.Inlay(piece, 20021, 0, refused));
    EXPECT_EQ(refused, "装备没有空闲的孔槽");
    // The piece has no socket at first; this opens the one that index 0 then refers to.
    Items().Dakong(piece);
    game.hunshi = 19;
    EXPECT_FALSE(game.Inlay(piece, 20021, 0, refused));
    EXPECT_EQ(refused, "魂石数量不足");
    // The price exactly: 19 was refused, and 20 leaves 0.
    game.hunshi = 20;
    EXPECT_TRUE(game.Inlay(piece, 20021, 0, refused));
    EXPECT_THAT(std::tie(game.hunshi, game.xiangqianCount), FieldsAre(0, 1));
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 20021);
}

TEST_F(ActionsTest, AWinGoesOnRecordAndCounts) {
    GameManager& game = Game();
    game.TansuoWon(1);
    game.TansuoWon(1);
    game.ChallengeWon(5);
    // The place won twice is on record once but counts twice.
    EXPECT_THAT(std::tie(game.tansuoeds, game.tansuoCount, game.challengeds, game.challengeCount),
                FieldsAre(ElementsAre(1), 2, ElementsAre(5), 1));
}

TEST_F(ActionsTest, AnExplorationRunDrawsItsStagesWithRepeats) {
    for (const int tansuoId : Cities().tansuoDatas.Keys()) {
        const TansuoData& place = Cities().tansuoDatas[tansuoId];
        // A positive tansuoCount sets the length of a run, which may exceed the number of stages;
        // otherwise it is as long as the list. The test comes before the cast, so a negative count
        // is not turned into a huge size.
        const std::size_t expected =
            place.tansuoCount > 0 ? static_cast<std::size_t>(place.tansuoCount) : place.tansuoItemDatas.size();
        EXPECT_EQ(Cities().DrawTansuoSteps(tansuoId).size(), expected) << tansuoId;
    }
}

}  // namespace
}  // namespace kelvarin
