/*
 * Lays out a stock in the global game, opens the shop by touch and checks what choosing, buying
 * and restocking do to the grid, the purse, the inventory and the log. Most tests run Stock, Open,
 * a tap and then comparisons, with Close between the cases of a table. The second fixture adds
 * fake videos, whose reward the test hands out itself, to follow the daily count of restocks. Time
 * comes from two sources that are set apart: the countdown in shopRefreshTime, and the clock that
 * decides when a new day starts.
 */
#include <functional>
#include <set>

#include "city/ShopWindow.h"
#include "data/items/ItemManager.h"
#include "data/skills/PassiveManager.h"
#include "engine/ui/Button.h"
#include "framework/ColorManager.h"
#include "framework/utils/GameUtils.h"
#include "support/FakeVideos.h"
#include "support/HeldRequests.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// A new game in the camp, whose shop is open, with an empty inventory, today's counts renewed already and a stock
/// that the test lays out.
class ShopWindowTest : public WorldTest {
protected:
    ShopWindowTest() {
        Begin();
        Game().shopLevel = 1;
        Game().items.clear();
        Game().hunshi = 0;
        Game().refreshAdTime = today;
        heard = &Make("<Node/>").AddComponent<CityLogHeard>();
        heard->Listen();
        EnterCity(1);
    }

    /// 2026-01-01 in UTC+8, the day of the test's clock.
    static constexpr int today = 20260101;
    /// The midnight in UTC+8 that begins the next day.
    static constexpr std::int64_t midnight = 1767283200;

    static constexpr std::string_view shop = "WindowLayer/City/Window/ShopWindow/Content/";
    static constexpr std::string_view grid = "WindowLayer/City/Window/ShopWindow/Content/ScrollView/Viewport/Content";

    // Leaves equipItem unset, which marks the goods as a plain item and not a piece with rolled
    // passives.
    static ShopItem Material(int itemId, int count, int price) {
        return {.itemId = itemId, .count = count, .hunshi = price};
    }
    // The piece is rolled here and travels inside the goods. Unlike the pieces in FillInventory(),
    // it is not passed to AddEquipItem at this point.
    static ShopItem Piece(int itemId, ItemLevel level, int price) {
        return {itemId, Items().CreateEquipItem(itemId, level), 1, price};
    }
    /// The stock, with a quarter of an hour to go before the next restock.
    static void Stock(std::vector<ShopItem> goods) {
        Game().shopItems = std::move(goods);
        Game().shopRefreshTime = 900;
    }
    static void Open() {
        Drive::Tap("WindowLayer/City/Content/ScrollView/Viewport/Content/商店/Button");
        Drive::Step();
    }
    static void Close() {
        Drive::Tap(fmt::format("{}CloseBtn", shop));
        Drive::Step();
    }
    static void Tap(std::string_view part) { Drive::Tap(fmt::format("{}{}", shop, part)); }

    /// A bouncing finger on 购买 buys the goods that were chosen, once, and not the ones that the grid chose after; a
    /// tap of its own, in a later frame, then buys those.
    void ExpectABounceBuysOnlyTheChosenGoods(const std::function<void()>& bounce) {
        // The purse could pay for all three goods, 60 + 150 + 80 = 290 out of 1000, so a wrong
        // second purchase would go through and be seen instead of being refused for want of 魂石.
        Game().hunshi = 1000;
        Stock({Material(5, 3, 60), Material(12, 1, 150), Material(13, 4, 80)});
        Open();
        bounce();
        EXPECT_EQ(Game().ItemCount(5), 3);
        EXPECT_FALSE(Game().HasItem(12));
        EXPECT_EQ(Game().hunshi, 1000 - 60);
        // Stops the test when the size is wrong, since the lines below index into the stock.
        ASSERT_EQ(Game().shopItems.size(), 2u);
        EXPECT_EQ(Game().shopItems[0].itemId, 12);
        EXPECT_THAT(heard->lines, ElementsAre("购买铁片成功"));

        // The bought goods left the stock, so item 12 moved up to cell 0 and is the chosen one.
        // Buying it now leaves 1000 - 60 - 150 = 790.
        EXPECT_TRUE(Chosen(0));
        Tap("GoodsInfo/BuyBtn");
        EXPECT_EQ(Game().ItemCount(12), 1);
        EXPECT_EQ(Game().hunshi, 1000 - 60 - 150);
        ASSERT_EQ(Game().shopItems.size(), 1u);
        EXPECT_EQ(Game().shopItems[0].itemId, 13);
    }
    static std::string ShopReads(std::string_view part) { return Reads(fmt::format("{}{}", shop, part)); }
    // A part counts as shown only when its parents are active too, and a part that cannot be found
    // counts as hidden.
    static bool Shown(std::string_view part) {
        const Node* node = Drive::Find(fmt::format("{}{}", shop, part));
        return node && node->IsActiveInHierarchy();
    }
    static GoodsItem& Cell(int i) { return *Drive::Visible(fmt::format("{}/[{}]", grid, i)).GetComponent<GoodsItem>(); }
    static int CellsShown() {
        int shown = 0;
        for (const auto& cell : Drive::Find(grid)->Children()) shown += cell->IsActive() ? 1 : 0;
        return shown;
    }
    static bool Chosen(int i) { return Drive::Find(fmt::format("{}/[{}]/Selected", grid, i))->IsActive(); }
    /// Pieces of armour, which no goods is, fill the inventory to its last place.
    static void FillInventory() {
        // Each pass rolls a piece, registers it with the item manager and puts the result in the
        // inventory. The loop relies on each piece taking a place of its own, which is why it adds
        // pieces and not stackable materials.
        while (Game().HasEmptyBeibaoItem())
            Game().AddEquipItem(Items().AddEquipItem(Items().CreateEquipItem(10003, ItemLevel::普通)));
    }
    // Closes the dialog if one is open and then lets time pass, so that the next case of a table
    // reads its own message and not the last one.
    static void DismissMessages() {
        if (Node* dialog = Drive::Find("PromptLayer/Dialog"); dialog && dialog->IsActive())
            Drive::Tap("PromptLayer/Dialog/Content/Btn");
        Drive::Wait(1.5f);
    }

    CityLogHeard* heard = nullptr;
};

TEST_F(ShopWindowTest, TheGridHasTenCellsAndPastTenGrowsInRowsOfFiveWithAnEmptyOne) {
    // Up to ten goods the grid stays at 10 cells. Past that it has (goods / 5 + 1) * 5 in whole
    // numbers: 14 goods give (2 + 1) * 5 = 15 cells, and 15 goods give (3 + 1) * 5 = 20, so a full
    // last row brings an empty one after it.
    const struct { int goods, cells; } cases[] = {{0, 10}, {3, 10}, {10, 10}, {11, 15}, {14, 15}, {15, 20}, {20, 25}};
    for (const auto& c : cases) {
        Stock(std::vector<ShopItem>(static_cast<std::size_t>(c.goods), Material(5, 2, 40)));
        Open();
        EXPECT_EQ(CellsShown(), c.cells) << c.goods;
        for (int i = 0; i < c.cells; ++i) {
            // Goods fill the cells from the front without gaps; each cell after them holds a null
            // item and hides its picture.
            EXPECT_EQ(Cell(i).GetShopItem() != nullptr, i < c.goods) << c.goods << " " << i;
            EXPECT_EQ(Drive::Find(fmt::format("{}/[{}]/ItemImage", grid, i))->IsActive(), i < c.goods);
        }
        Close();
    }
}

TEST_F(ShopWindowTest, OpeningChoosesTheFirstGoodsAndATapMovesTheChoiceButAnEmptyCellDoesNot) {
    Stock({Material(5, 3, 60), Piece(10001, ItemLevel::传说, 5000), Material(20021, 1, 150)});
    Open();
    EXPECT_TRUE(Chosen(0));
    EXPECT_THAT(ShopReads("GoodsInfo"), HasSubstr("铁片"));
    EXPECT_THAT(ShopReads("GoodsInfo"), HasSubstr("【材料】"));
    EXPECT_THAT(ShopReads("GoodsInfo/魂石"), HasSubstr("60"));
    EXPECT_TRUE(Shown("GoodsInfo/ItemDesc"));
    EXPECT_FALSE(Shown("GoodsInfo/ScrollView"));

    // A piece shows what it was rolled with, its fixed passives first, in place of the description.
    Drive::Tap(fmt::format("{}/[1]", grid));
    EXPECT_FALSE(Chosen(0));
    EXPECT_TRUE(Chosen(1));
    EXPECT_THAT(ShopReads("GoodsInfo/ItemName"), HasSubstr("铁剑"));
    EXPECT_THAT(ShopReads("GoodsInfo/ItemType"), HasSubstr("【武器】"));
    EXPECT_FALSE(Shown("GoodsInfo/ItemDesc"));
    const EquipItem& piece = *Game().shopItems[1].equipItem;
    std::vector<std::string> lines;
    // The order of the two lists matters, because the joined text is compared as a whole with what
    // the panel reads.
    for (const auto* passives : {&piece.fixedPassives, &piece.passives})
        for (const Passive& passive : *passives) lines.push_back(Passives().PassiveText(passive, 0));
    EXPECT_EQ(ShopReads("GoodsInfo/ScrollView"), fmt::format("{}", fmt::join(lines, " | ")));
    EXPECT_EQ(Drive::Find(fmt::format("{}GoodsInfo/ItemName", shop))->GetComponent<Text>()->color,
              ColorManager::ItemLeveColor(ItemLevel::传说));

    // Three goods lie in a grid of ten cells, so cell 7 is empty and the tap has to leave the
    // choice on cell 1.
    Drive::Tap(fmt::format("{}/[7]", grid));
    EXPECT_TRUE(Chosen(1));
    EXPECT_THAT(ShopReads("GoodsInfo/ItemName"), HasSubstr("铁剑"));
}

TEST_F(ShopWindowTest, BuyingChecksRoomBeforeThePriceAndARefusalSpendsNothing) {
    // An empty refusal means that the purchase goes through. The price is 60 throughout, so 60 and
    // 59 in the purse test both sides of the limit, and the case with neither room nor 魂石 shows
    // which check comes first.
    const struct {
        std::string_view what;
        bool full, holdsIt, piece;
        int hunshi;
        std::string_view refusal;
    } cases[] = {
        {"room, exactly the price", false, false, false, 60, ""},
        {"full, onto the stack it has", true, true, false, 100, ""},
        {"full, nothing to stack onto", true, false, false, 100, "仓库空间不足，无法购买"},
        {"full, a piece never stacks", true, true, true, 100, "仓库空间不足，无法购买"},
        {"full and too poor: room first", true, false, false, 0, "仓库空间不足，无法购买"},
        {"room, too poor", false, false, false, 59, "魂石不足"},
    };
    for (const auto& c : cases) {
        const int itemId = c.piece ? 10001 : 5;
        Game().items.clear();
        // The piece already held has the same id and quality as the one on sale, so the refusal
        // cannot be put down to a difference between them.
        if (c.holdsIt && c.piece)
            Game().AddEquipItem(Items().AddEquipItem(Items().CreateEquipItem(itemId, ItemLevel::高级)));
        if (c.holdsIt && !c.piece) Game().AddItem(itemId, 4);
        // Filling comes after the held item is added, since that item needs a place of its own.
        if (c.full) FillInventory();
        // Counted once the inventory is laid out, so that the comparisons below see only what the
        // purchase changed.
        const std::size_t entries = Game().items.size();
        Game().hunshi = c.hunshi;
        Stock({c.piece ? Piece(itemId, ItemLevel::高级, 60) : Material(itemId, 3, 60), Material(12, 1, 20)});
        Open();
        Tap("GoodsInfo/BuyBtn");
        if (c.refusal.empty()) {
            EXPECT_EQ(Game().hunshi, c.hunshi - 60) << c.what;
            EXPECT_EQ(Game().shopItems.size(), 1u) << c.what;
            // A material that is already held joins its stack, 4 + 3 = 7, and takes no new place;
            // otherwise the purchase adds one entry.
            EXPECT_EQ(Game().items.size(), entries + (c.holdsIt ? 0 : 1)) << c.what;
            EXPECT_EQ(Game().ItemCount(itemId), c.holdsIt ? 7 : 3) << c.what;
        } else {
            // The two refusals appear in different places: lack of room opens the dialog, while
            // lack of 魂石 shows in the message box.
            const bool inDialog = c.refusal != "魂石不足";
            EXPECT_THAT(Reads(inDialog ? "PromptLayer/Dialog" : "PromptLayer/Show"), HasSubstr(c.refusal)) << c.what;
            EXPECT_EQ(Game().hunshi, c.hunshi) << c.what;
            EXPECT_EQ(Game().shopItems.size(), 2u) << c.what;
            EXPECT_EQ(Game().items.size(), entries) << c.what;
        }
        DismissMessages();
        Close();
    }
}

TEST_F(ShopWindowTest, APieceBoughtIsTheOneOnSaleAndThePurchaseIsToldAndLogged) {
    Game().hunshi = 10000;
    Stock({Piece(10001, ItemLevel::珍贵, 3000), Material(5, 2, 40)});
    // A copy, not a reference, because the purchase removes the goods from the stock and the piece
    // on sale with it.
    const EquipItem onSale = *Game().shopItems[0].equipItem;
    Open();
    Tap("GoodsInfo/BuyBtn");
    ASSERT_EQ(Game().items.size(), 1u);
    // The inventory entry holds only the piece's id; the piece itself is looked up in the item
    // manager.
    const EquipItem& bought = *Items().GetEquipItem(Game().items[0].equipId);
    EXPECT_EQ(bought.itemLevel, ItemLevel::珍贵);
    EXPECT_EQ(bought.fixedPassives, onSale.fixedPassives);
    EXPECT_EQ(bought.passives, onSale.passives);
    EXPECT_EQ(Game().hunshi, 7000);
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("购买铁剑成功"));
    EXPECT_THAT(heard->lines, ElementsAre("购买铁剑成功"));
    // The next goods is chosen at once.
    EXPECT_TRUE(Chosen(0));
    EXPECT_THAT(ShopReads("GoodsInfo/ItemName"), HasSubstr("铁片"));
}

TEST_F(ShopWindowTest, TwoTapsOnBuyInOneFrameBuyOnlyTheChosenGoods) {
    // The four touches are fed in one frame and play out over the next four.
    ExpectABounceBuysOnlyTheChosenGoods([] { Drive::DoubleTap(fmt::format("{}GoodsInfo/BuyBtn", shop)); });
}

// Emits the click on the button itself, past the touch handling, with no frame in between. The
// second click therefore arrives after the first purchase has changed the stock but before a step
// could separate the two.
TEST_F(ShopWindowTest, TwoClicksThatReachBuyInOneFrameBuyOnlyTheChosenGoods) {
    ExpectABounceBuysOnlyTheChosenGoods([] {
        const Button& buy = Drive::Visible(fmt::format("{}GoodsInfo/BuyBtn", shop)).Get<Button>();
        buy.onClick.Emit();
        buy.onClick.Emit();
        Drive::Step();
    });
}

TEST_F(ShopWindowTest, ACertificateShowsThePriceAndTheFrameOfItsOwnQuality) {
    // At this level every draw is 珍贵 or better, so the 高级 certificate always comes of a better draw than its own.
    Game().shopLevel = 9;
    Game().shopItemCount = 7;
    struct Certificate {
        int itemId;
        ItemLevel level;
        std::string_view price;
    };
    const Certificate certificates[] = {{40023, ItemLevel::高级, "500"}, {40024, ItemLevel::珍贵, "2000"}};
    std::set<int> seen;
    // What a restock brings is drawn at random, so the shop is restocked until both certificates
    // have turned up, at most 30 times. The check after the loop fails if one of them never did,
    // so the test cannot pass without having compared anything.
    for (int restock = 0; restock < 30 && seen.size() < std::size(certificates); ++restock) {
        Game().RestockShop();
        Open();
        for (std::size_t i = 0; i < Game().shopItems.size(); ++i) {
            // Searches the table by item id; goods that are no certificate give the end of the
            // array and are skipped.
            const Certificate* c = std::ranges::find(certificates, Game().shopItems[i].itemId, &Certificate::itemId);
            if (c == std::end(certificates)) continue;
            seen.insert(c->itemId);
            Drive::Tap(fmt::format("{}/[{}]", grid, i));
            // The frame is compared by the address of its sprite, in the grid's cell as well as in
            // the panel, so both have to use the very sprite that the item manager gives for this
            // quality.
            const Sprite* frame = &Items().ItemLevelSprite(c->level);
            EXPECT_EQ(ShopReads("GoodsInfo/魂石/Text"), c->price) << c->itemId;
            EXPECT_EQ(Drive::Find(fmt::format("{}/[{}]/ItemBg", grid, i))->GetComponent<Image>()->GetSprite(), frame);
            EXPECT_EQ(Drive::Find(fmt::format("{}GoodsInfo/ItemBg", shop))->GetComponent<Image>()->GetSprite(), frame);
            EXPECT_EQ(Drive::Find(fmt::format("{}GoodsInfo/ItemName", shop))->GetComponent<Text>()->color,
                      ColorManager::ItemLeveColor(c->level));
        }
        Close();
    }
    EXPECT_EQ(seen.size(), std::size(certificates));
}

TEST_F(ShopWindowTest, BuyingTheLastGoodsLeavesTenEmptyCellsAndNothingToBuy) {
    Game().hunshi = 100;
    Stock({Material(5, 1, 20)});
    Open();
    Tap("GoodsInfo/BuyBtn");
    EXPECT_TRUE(Game().shopItems.empty());
    EXPECT_EQ(CellsShown(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Chosen(i));
    // With nothing chosen, the panel hides every part that describes goods and shows SoldOut in
    // their place.
    for (const std::string_view part : {"ItemImage", "ItemName", "ItemType", "魂石", "ItemDesc"})
        EXPECT_FALSE(Shown(fmt::format("GoodsInfo/{}", part))) << part;
    EXPECT_TRUE(Shown("GoodsInfo/SoldOut"));
    Drive::Wait(1);
    Tap("GoodsInfo/BuyBtn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("没有可购买的物品"));
    // The first purchase took 20 from 100, and the tap on the empty shop takes nothing more.
    EXPECT_EQ(Game().hunshi, 80);
}

TEST_F(ShopWindowTest, ACountdownThatRanOutWhileClosedRestocksInTheFirstFrameOpen) {
    // The price 1234 marks the old stock: goods that still cost that much have not been restocked.
    Stock({Material(5, 1, 1234), Material(5, 1, 1234)});
    Game().shopRefreshTime = 2;
    // The countdown starts at 2 and runs for 5 seconds, which leaves about -3; the limit of -2.5
    // allows for uneven frames.
    Drive::Wait(5);
    // Closed, the stock stays and the countdown runs on below 0.
    EXPECT_LT(Game().shopRefreshTime, -2.5f);
    EXPECT_EQ(Game().shopItems.size(), 2u);
    EXPECT_EQ(Game().shopItems[0].hunshi, 1234);

    // Taps the button directly because Open() would add a step, and the restock has to be there
    // without it.
    Drive::Tap("WindowLayer/City/Content/ScrollView/Viewport/Content/商店/Button");
    EXPECT_FALSE(Game().shopItems.empty());
    for (const ShopItem& goods : Game().shopItems) EXPECT_NE(goods.hunshi, 1234);
    EXPECT_THAT(ShopReads("RefreshTime"), HasSubstr("15 : 00"));
    // After 1.5 seconds about 898.5 of the 900 are left, which reads as 14 : 58 since the fraction
    // is dropped.
    Drive::Wait(1.5f);
    EXPECT_THAT(ShopReads("RefreshTime"), HasSubstr("14 : 58"));

    // Open, it restocks when the countdown runs out.
    const auto stock = Game().shopItems;
    // Half a second remains and one second passes, so the new countdown has run for about half a
    // second and still stands above 899.
    Game().shopRefreshTime = 0.5f;
    Drive::Wait(1);
    EXPECT_NE(Game().shopItems, stock);
    EXPECT_GT(Game().shopRefreshTime, 899);
}

class ShopVideoTest : public ShopWindowTest {
protected:
    // The base fixture is built first, so the fake videos are installed after the city has been
    // entered but before a test opens the shop.
    ShopVideoTest() : videos(FakeVideos::Install()) {}
    FakeVideos& videos;
};

TEST_F(ShopVideoTest, AVideoRestocksATenthOfASecondAfterItsRewardAndCountsOnce) {
    Stock({Material(5, 1, 1234)});
    Open();
    EXPECT_THAT(ShopReads("RefreshBtn"), HasSubstr("(0/5)刷新"));
    Tap("RefreshBtn");
    EXPECT_THAT(videos.calls, ElementsAre("show"));
    videos.Reward();
    // Two frames are shorter than the delay, so the second reward arrives while the restock of the
    // first is still pending.
    Drive::Step(2);
    videos.Reward();  // told twice
    EXPECT_EQ(Game().shopRefreshCount, 0);
    EXPECT_EQ(Game().shopItems[0].hunshi, 1234);
    // Longer than the tenth of a second that the restock waits, so it has happened by the next
    // line.
    Drive::Wait(0.2f);
    EXPECT_EQ(Game().shopRefreshCount, 1);
    EXPECT_NE(Game().shopItems[0].hunshi, 1234);
    const auto stock = Game().shopItems;
    // Leaves time for a second restock to show itself if the repeated reward had started one. The
    // countdown was set back to 900 a little over a second before the last check, hence the limit
    // of 898.
    Drive::Wait(1);
    EXPECT_EQ(Game().shopRefreshCount, 1);
    EXPECT_EQ(Game().shopItems, stock);
    EXPECT_THAT(ShopReads("RefreshBtn"), HasSubstr("(1/5)刷新"));
    EXPECT_GT(Game().shopRefreshTime, 898);
}

TEST_F(ShopVideoTest, WithoutAdsASecondTapBeforeTheRestockCountsNothing) {
    Game().ToVip(true);
    Stock({Material(5, 1, 1234)});
    Open();
    // Three taps in a row reach the button while the first restock is pending. Without ads no
    // video is asked for, so the taps alone must not raise the count above 1.
    Drive::DoubleTap(fmt::format("{}RefreshBtn", shop));
    Tap("RefreshBtn");
    Drive::Wait(0.5f);
    EXPECT_EQ(Game().shopRefreshCount, 1);
    EXPECT_TRUE(videos.calls.empty());
}

TEST_F(ShopVideoTest, TheSixthRefreshOfADayIsRefusedBeforeAnyVideoUntilTheNextDay) {
    // Starts one below the limit of five, so a single reward uses up the day.
    Game().shopRefreshCount = 4;
    Stock({Material(5, 1, 1234)});
    Open();
    Tap("RefreshBtn");
    videos.Reward();
    Drive::Wait(0.3f);
    EXPECT_EQ(Game().shopRefreshCount, 5);
    EXPECT_THAT(ShopReads("RefreshBtn"), HasSubstr("(5/5)刷新"));

    // Forgets the video of the fifth restock, so that an empty list below speaks only for the
    // refused tap.
    videos.calls.clear();
    Tap("RefreshBtn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("今日刷新次数已用完！"));
    EXPECT_TRUE(videos.calls.empty());
    Drive::Tap("PromptLayer/Dialog/Content/Btn");

    // The next day's first server time renews the count.
    Game().ResetReward(GameUtils::Time() + 86400);
    Drive::Step();
    EXPECT_THAT(ShopReads("RefreshBtn"), HasSubstr("(0/5)刷新"));
    // The renewed count shows in more than the label: the tap gets as far as asking for a video
    // again.
    Tap("RefreshBtn");
    EXPECT_THAT(videos.calls, ElementsAre("show"));
}

TEST_F(ShopVideoTest, AShopLeftOpenPastMidnightInChinaRenewsItsRestocksWhenOpenedAgain) {
    Stock({Material(5, 1, 1234)});
    Game().shopRefreshCount = 5;
    // Ten seconds before the day changes, so the answer fetched on opening still belongs to the
    // old day and the used-up count of 5 stands.
    unixTime = midnight - 10;
    Open();
    Drive::Step(5);
    Tap("RefreshBtn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("今日刷新次数已用完！"));
    Drive::Tap("PromptLayer/Dialog/Content/Btn");

    // The device's clock alone renews nothing.
    unixTime = midnight + 10;
    Drive::Wait(20);
    Tap("RefreshBtn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("今日刷新次数已用完！"));
    Drive::Tap("PromptLayer/Dialog/Content/Btn");
    EXPECT_TRUE(videos.calls.empty());

    // Opening is what fetches the time, so the shop has to be closed and opened again before the
    // new day counts; the steps that follow give the answer time to arrive.
    Close();
    Open();
    Drive::Step(5);
    // The day is stored as a number of the form 20260101, so adding 1 gives 2 January.
    EXPECT_EQ(Game().refreshAdTime, today + 1);
    EXPECT_THAT(ShopReads("RefreshBtn"), HasSubstr("(0/5)刷新"));
    Tap("RefreshBtn");
    EXPECT_THAT(videos.calls, ElementsAre("show"));
}

TEST_F(ShopVideoTest, OpeningTheShopRenewsTheDayOnlyWhenTheServerSaysItIsANewOne) {
    // The clock stands one second before midnight, exactly on it and 40 days later, which pins the
    // limit to the second and shows that a long absence renews like a single day. In the last case
    // it is past midnight but no answer comes, so nothing may be renewed.
    const struct {
        std::int64_t clock;
        bool answered, renewed;
    } cases[] = {
        {midnight - 1, true, false},
        {midnight, true, true},
        {midnight + std::int64_t{40} * 86400, true, true},
        {midnight + 3600, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        Stock({Material(5, 1, 1234)});
        // An earlier case may have renewed the counts and moved the day and the time, so each case
        // puts all of them back.
        Game().refreshAdTime = today;
        Game().shopRefreshCount = 5;
        Game().hunshiGiftCount = 0;
        Game().SetTime(0);
        unixTime = c.clock;
        // Nothing in the loop takes the held requests away again, so the unanswered case stands
        // last in the table.
        if (!c.answered) HeldRequests::Install();
        Open();
        Drive::Step(5);
        EXPECT_EQ(Game().shopRefreshCount, c.renewed ? 0 : 5);
        EXPECT_EQ(Game().hunshiGiftCount, c.renewed ? 10 : 0);
        // Without an answer the game's time stays at the 0 set above, although the clock has moved
        // on.
        EXPECT_EQ(Game().Time(), c.answered ? c.clock : 0);
        EXPECT_THAT(ShopReads("RefreshBtn"), HasSubstr(c.renewed ? "(0/5)刷新" : "(5/5)刷新"));
        Close();
    }
}

TEST_F(ShopVideoTest, WithNoVideoReadyNothingIsCounted) {
    videos.ready = false;
    Stock({Material(5, 1, 1234)});
    Open();
    Tap("RefreshBtn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("广告加载失败,请稍后再试"));
    // Waits well past the delay of a restock, so that one started in spite of the message would be
    // noticed.
    Drive::Wait(0.5f);
    EXPECT_EQ(Game().shopRefreshCount, 0);
    EXPECT_EQ(Game().shopItems[0].hunshi, 1234);
}

}  // namespace
}  // namespace kelvarin
