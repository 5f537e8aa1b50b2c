/*
 * Walks through the city's windows by their own buttons, once with nothing to show and once with
 * the game's data filled by hand with long lists and nine-digit numbers. The shop and the revivals
 * are closed before the data changes and opened again afterwards, while the market stays open and
 * takes up the new amounts. Shoot waits a moment, checks the texts and then saves the picture, so
 * a picture shows the state that was checked.
 */
#include "data/items/ItemManager.h"
#include "data/roles/RoleManager.h"
#include "support/Shots.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The shop, market and revive windows drawn empty and at their fullest: each test leaves pictures in shots/city
/// beside the executable, for the eye, and checks that every visible text fits.
class CityShotsTest : public WorldTest {
protected:
    CityShotsTest() {
        Begin();
        // Progress is set before the city is entered, since the entries it offers depend on it;
        // building 104 brings the market.
        Game().shopLevel = 10;
        Game().builts.push_back(104);
        EnterCity(9);
    }

    static constexpr std::string_view entries = "WindowLayer/City/Content/ScrollView/Viewport/Content/";
    static constexpr std::string_view windows = "WindowLayer/City/Window/";

    static void Open(std::string_view entry) {
        Drive::Tap(fmt::format("{}{}/Button", entries, entry));
        Drive::Step();
    }
    static void Close(std::string_view window) {
        Drive::Tap(fmt::format("{}{}/Content/CloseBtn", windows, window));
        Drive::Step();
    }
    static void Shoot(std::string_view window, const std::string& name) {
        Drive::Wait(0.3f);
        Shots::ExpectFits(fmt::format("{}{}", windows, window));
        Shots::Save("city", name);
    }

    /// A 传说 piece with a dozen lines of passives.
    static EquipItem ManyLines(int itemId) {
        EquipItem piece = Items().CreateEquipItem(itemId, ItemLevel::传说);
        // A copy, because inserting a vector's own elements into it would invalidate the iterators
        // being read. Whole sets are added until there are at least twelve lines: 4 fixed and 3
        // rolled go 7, 10, 13. One of the two lists has to hold something, or the count would
        // never grow.
        const std::vector<Passive> rolled = piece.passives.empty() ? piece.fixedPassives : piece.passives;
        while (piece.fixedPassives.size() + piece.passives.size() < 12)
            piece.passives.insert(piece.passives.end(), rolled.begin(), rolled.end());
        return piece;
    }
};

TEST_F(CityShotsTest, TheShop) {
    Game().shopItems.clear();
    Game().shopRefreshTime = 900;
    Open("商店");
    Shoot("ShopWindow", "shop-empty");
    Close("ShopWindow");

    Game().hunshi = 999'999'999;
    // Today's restocks are used up, and the server's time on opening finds it is still today.
    Game().refreshAdTime = 20260101;
    Game().shopRefreshCount = 5;
    std::vector<ShopItem> stock;
    const int stacks[] = {5, 12, 13, 20005, 20015, 20025, 20045, 20085, 20115, 40023, 40024};
    for (const int itemId : stacks) stock.push_back({.itemId = itemId, .count = 99, .hunshi = 999'999'999});
    // Four ids come twice, which makes eleven pieces to follow the eleven stacks.
    for (const int itemId : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10001, 10002, 10003, 10004})
        stock.push_back({itemId, ManyLines(itemId), 1, 999'999'999});
    Game().shopItems = stock;
    Open("商店");
    Shoot("ShopWindow", "shop-stones");
    // The stacks take the places 0 to 10 of the stock, so [11] is the first piece of equipment,
    // the kind with the long list of passives.
    Drive::Tap(fmt::format("{}ShopWindow/Content/ScrollView/Viewport/Content/[11]", windows));
    Shoot("ShopWindow", "shop-full");
}

TEST_F(CityShotsTest, TheMarket) {
    Game().SetResource(ResourceType::金钱, 0);
    Open("市场");
    Shoot("MarketWindow", "market-buy-empty");
    for (const ResourceType type : ResourceConsume::types) Game().SetResource(type, 999'999'999);
    // The market is still open, so one step is enough for it to take up the new amounts.
    Drive::Step();
    Shoot("MarketWindow", "market-buy-full");
    Drive::Tap(fmt::format("{}MarketWindow/Content/Nav/Sell", windows));
    Shoot("MarketWindow", "market-sell-full");
}

TEST_F(CityShotsTest, TheRevivals) {
    Open("复活");
    Shoot("RebornWindow", "revive-empty");
    Close("RebornWindow");

    for (int hero = 0; hero < 9; ++hero) {
        // Nine heroes of two kinds in turn, five of role 7 and four of role 30, each marked as
        // dead before it joins the forces.
        auto role = Roles().DataToRole(hero % 2 == 0 ? 7 : 30);
        role->isDie = true;
        Game().AddRole(role);
    }
    Open("复活");
    Shoot("RebornWindow", "revive-full");
}

}  // namespace
}  // namespace kelvarin
