#include "dialogs/ItemsTest.h"
#include "engine/core/System.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Text.h"

namespace kelvarin {
namespace {

/// The inventory, the bulk sell panel and the item detail drawn empty and at their fullest: each test leaves its
/// pictures in shots/dialogs beside the executable, for the eye.
class ItemsShotsTest : public ItemsTest {
protected:
    ItemsShotsTest() {
        // The test tables' own pictures are plain; the shipped ones look like a game.
        const auto pictures = System::ExecutableFolder() / "assets/Textures/Item";
        for (const auto& [own, shipped] : {std::pair{"石", "血精石"}, {"符文", "强化符文"}})
            std::filesystem::copy_file(pictures / (std::string(shipped) + ".svg"),
                                       assetFolder.Path() / "Textures/Item" / (std::string(own) + ".svg"),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static void Shoot(const std::string& name) {
        Drive::Wait(0.5f);
        Display display = Display::Offscreen({1080, 1920});
        Renderer renderer(display);
        const auto folder = System::ExecutableFolder() / "shots" / "dialogs";
        std::filesystem::create_directories(folder);
        renderer.Capture().SavePng(folder / (name + ".png"));
    }

    /// Every visible text of the dialog fits its box.
    static void ExpectFits(std::string_view dialog) {
        Drive::Visible(dialog.substr(0, dialog.size() - 1)).Visit([](Node& node) {
            auto* text = node.GetComponent<Text>();
            if (text && node.IsActiveInHierarchy()) {
                EXPECT_FALSE(text->Overflows()) << node.Path();
            }
        });
    }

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
    ExpectFits(beibao);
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
    ExpectFits(beibao);
    Shoot("beibao-full");
    Drive::Reach(Drive::Visible(fmt::format("{}/[199]", grid)));
    Shoot("beibao-full-scrolled");

    Tap(beibao, "Content/RemoveBtn");
    ExpectFits(beibao);
    Shoot("beibao-bulk-sell");
}

TEST_F(ItemsShotsTest, TheDetailOfAnItemAndOfAPiece) {
    AddStack(20022, 999'999'999);
    AddStack(40024, 3);
    Dialogs().ItemDialog(20022, true, true);
    Drive::Step();
    ExpectFits(itemDialog);
    Shoot("item-sell-lock");
    Dialogs().ItemDialog(40024, false, false);
    Drive::Step();
    ExpectFits(itemDialog);
    Shoot("item-certificate");

    const int legend = Legend();
    Game().GetEquipConllection(legend)->isLock = true;
    Dialogs().OnlyEquipItemDialog(legend, true, true);
    Drive::Step();
    ExpectFits(itemDialog);
    Shoot("equip-legend");

    const int plain = MakePiece(10003, ItemLevel::普通);
    Dialogs().EquipItemChangeDialog(plain, 1);
    Drive::Step();
    ExpectFits(itemDialog);
    Shoot("equip-worn");

    Dialogs().EquipItemDialog(AddPiece(10004, ItemLevel::稀有, 2, {20090}));
    Drive::Step();
    ExpectFits(itemDialog);
    Shoot("equip-use");
}

}  // namespace
}  // namespace kelvarin
