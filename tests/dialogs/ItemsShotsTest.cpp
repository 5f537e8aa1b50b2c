#include "dialogs/ItemsTest.h"
#include "support/Shots.h"

namespace kelvarin {
namespace {

/// The inventory, the bulk sell panel and the item detail drawn empty and at their fullest: each test leaves its
/// pictures in shots/dialogs beside the executable, for the eye.
class ItemsShotsTest : public ItemsTest {
protected:
    ItemsShotsTest() { Shots::DressItems(assetFolder.Path(), {{"石", "血精石"}, {"符文", "强化符文"}}); }

    static void Shoot(const std::string& name) { Shots::Save("dialogs", name, 0.5f); }

    /// A 传说 sword strengthened to the top, with many rolled lines and five sockets of which four hold gems.
    static int Legend() {
        const int equipId = AddPiece(10001, ItemLevel::传说, 5, {20025, 20045, 20085, 20115}, 20);
        EquipItem& piece = *Items().GetEquipItem(equipId);
        while (piece.passives.size() < 8) piece.passives.push_back(piece.fixedPassives.front());
        return equipId;
    }
};

TEST_F(ItemsShotsTest, TheInventoryEmptyAndFull) {
    OpenBeibao();
    Shots::ExpectFits(beibao);
    Shoot("beibao-empty");
    Tap(beibao, "Content/Nav/BeibaoItem1");
    Shoot("beibao-no-equipment");

    Game().itemCount = 151;
    Legend();
    AddPiece(10003, ItemLevel::绝世, 0, {}, 0, true);
    AddStack(20022, 999'999'999, true);
    AddStack(5, 123'456'789);
    AddStack(40024, 12);
    for (int i = 0; i < 195; ++i) AddPiece(10001 + i % 7, static_cast<ItemLevel>(i % 6));
    OpenBeibao();
    EXPECT_EQ(CellsShown(), 200);
    Shots::ExpectFits(beibao);
    Shoot("beibao-full");
    Drive::Reach(Drive::Visible(fmt::format("{}/[199]", grid)));
    Shoot("beibao-full-scrolled");

    Tap(beibao, "Content/RemoveBtn");
    Shots::ExpectFits(beibao);
    Shoot("beibao-bulk-sell");
}

TEST_F(ItemsShotsTest, TheDetailOfAnItemAndOfAPiece) {
    AddStack(20022, 999'999'999);
    AddStack(40024, 3);
    Dialogs().ItemDialog(20022, true, true);
    Drive::Step();
    Shots::ExpectFits(itemDialog);
    Shoot("item-sell-lock");
    Dialogs().ItemDialog(40024, false, false);
    Drive::Step();
    Shots::ExpectFits(itemDialog);
    Shoot("item-certificate");

    const int legend = Legend();
    Game().GetEquipConllection(legend)->isLock = true;
    Dialogs().OnlyEquipItemDialog(legend, true, true);
    Drive::Step();
    Shots::ExpectFits(itemDialog);
    Shoot("equip-legend");

    const int plain = MakePiece(10003, ItemLevel::普通);
    Dialogs().EquipItemChangeDialog(plain, 1);
    Drive::Step();
    Shots::ExpectFits(itemDialog);
    Shoot("equip-worn");

    Dialogs().EquipItemDialog(AddPiece(10004, ItemLevel::稀有, 2, {20090}));
    Drive::Step();
    Shots::ExpectFits(itemDialog);
    Shoot("equip-use");
}

}  // namespace
}  // namespace kelvarin
