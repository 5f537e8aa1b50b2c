/*
 * Sets the four resource counts, opens the market by touch, trades with one button and compares
 * the counts and the toast with a table. Bought resources cost one 金钱 each, and sold ones bring 85
 * percent of their number. The fixture's helpers prefix part names with the window's path, and all
 * of them work on the one global game, so each case sets all four counts before it opens the
 * window. A second test follows the labels and pages while the counts change and the window is
 * reopened.
 */
#include "data/player/GameManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// A new game whose market is built, standing in the camp.
class MarketWindowTest : public WorldTest {
protected:
    MarketWindowTest() {
        Begin();
        Game().builts.push_back(104);
        EnterCity(1);
    }

    static constexpr std::string_view market = "WindowLayer/City/Window/MarketWindow/Content/";

    static void Open() {
        Drive::Tap("WindowLayer/City/Content/ScrollView/Viewport/Content/市场/Button");
        Drive::Step();
    }
    static void Tap(std::string_view part) { Drive::Tap(fmt::format("{}{}", market, part)); }
    static std::string MarketReads(std::string_view part) { return Reads(fmt::format("{}{}", market, part)); }
    // Looks at the node without a null check, so the part has to exist in the window even when its
    // page is hidden.
    static bool Shown(std::string_view part) { return Drive::Find(fmt::format("{}{}", market, part))->IsActive(); }
    static void Set(int jinqian, int mucai, int liangshi, int tiekuang) {
        GameManager& game = Game();
        game.jinqian = jinqian;
        game.mucai = mucai;
        game.liangshi = liangshi;
        game.tiekuang = tiekuang;
    }
};

TEST_F(MarketWindowTest, TradesPayForWhatFitsUnderTheCapAndSayWhatChanged) {
    constexpr int cap = 999'999'999;
    // Too little of what is paid with refuses the whole trade: 999,999 木材 does not cover a sale of
    // 1,000,000. Too little room under the cap shrinks it instead. With room for 1000 金钱 the last
    // 铁矿 sale takes 1177, because 1177 * 0.85 = 1000.45 reaches 1000 while 1176 * 0.85 = 999.6
    // does not.
    const struct {
        std::string_view page, button;
        int jinqian, mucai, liangshi, tiekuang;
        int jinqianAfter, mucaiAfter, liangshiAfter, tiekuangAfter;
        std::string_view toast;
    } cases[] = {
        {"BuyBox", "Tiekuang/AddBtn", 10000, 0, 0, 5, 0, 0, 0, 10005, "金钱 -10000,铁矿 +10000"},
        {"BuyBox", "Mucai/AddBtn3", 9'999'999, 0, 0, 0, 9'999'999, 0, 0, 0, "金钱不足"},
        // Near the cap only what fits is traded, and the toast says so.
        {"BuyBox", "Liangshi/AddBtn2", 3'000'000, 0, cap - 500'000, 0, 2'500'000, 0, cap, 0,
         "金钱 -500000,粮食 +500000"},
        {"SellBox", "Mucai/AddBtn", 0, 10000, 0, 0, 8500, 0, 0, 0, "木材 -10000,金钱 +8500"},
        {"SellBox", "Liangshi/AddBtn1", 7, 0, 99'999, 0, 7, 0, 99'999, 0, "粮食不足"},
        {"SellBox", "Tiekuang/AddBtn1", 7, 0, 0, 99'999, 7, 0, 0, 99'999, "铁矿不足"},
        {"SellBox", "Mucai/AddBtn2", 0, 999'999, 0, 0, 0, 999'999, 0, 0, "木材不足"},
        {"SellBox", "Tiekuang/AddBtn3", cap - 1000, 0, 0, 10'000'000, cap, 0, 0, 10'000'000 - 1177,
         "铁矿 -1177,金钱 +1000"},
        {"SellBox", "Liangshi/AddBtn2", 0, 0, 1'000'000, 0, 850'000, 0, 0, 0, "粮食 -1000000,金钱 +850000"},
    };
    for (const auto& c : cases) {
        Set(c.jinqian, c.mucai, c.liangshi, c.tiekuang);
        Open();
        // The window opens on the buying page, so only the selling cases have to change pages.
        if (c.page == "SellBox") Tap("Nav/Sell");
        Tap(fmt::format("{}/{}", c.page, c.button));
        const GameManager& game = Game();
        // The counts are compared before the next step, so the trade has to be done by the time
        // the tap returns; the toast is read one step later.
        EXPECT_EQ(game.jinqian, c.jinqianAfter) << c.button << " " << c.toast;
        EXPECT_EQ(game.mucai, c.mucaiAfter) << c.toast;
        EXPECT_EQ(game.liangshi, c.liangshiAfter) << c.toast;
        EXPECT_EQ(game.tiekuang, c.tiekuangAfter) << c.toast;
        Drive::Step();
        EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr(c.toast));
        Tap("CloseBtn");
        // The next case reads the same toast node, so time passes here to keep the two messages
        // apart.
        Drive::Wait(3);
    }
}

TEST_F(MarketWindowTest, ThePagesFollowTheResourcesAndTheWindowAlwaysOpensOnBuying) {
    Set(123, 4, 56, 789);
    Open();
    EXPECT_TRUE(Shown("BuyBox"));
    EXPECT_FALSE(Shown("SellBox"));
    EXPECT_THAT(MarketReads("BuyBox/Jinqian"), HasSubstr("当前金钱：123"));
    EXPECT_EQ(MarketReads("BuyBox/Mucai/Text"), "木材：4");
    EXPECT_EQ(MarketReads("BuyBox/Liangshi/Text"), "当前粮食：56");
    EXPECT_EQ(MarketReads("BuyBox/Tiekuang/Text"), "当前铁矿：789");

    Tap("Nav/Sell");
    EXPECT_FALSE(Shown("BuyBox"));
    EXPECT_EQ(MarketReads("SellBox/Mucai/Text"), "当前木材：4");
    // Changes from elsewhere show in the next frame.
    Game().jinqian = 999'999'999;
    Drive::Step();
    EXPECT_EQ(MarketReads("SellBox/Jinqian"), "当前金钱：999999999");

    // The window is closed while it shows the selling page, so finding BuyBox after reopening
    // proves that the last page is not kept.
    Tap("CloseBtn");
    Open();
    EXPECT_TRUE(Shown("BuyBox"));
    EXPECT_FALSE(Shown("SellBox"));
}

}  // namespace
}  // namespace kelvarin
