/*
 * Draws the forge's four tabs, its item picker and its gem windows, and saves a picture of each
 * state. Every test takes the empty picture first, then stocks pieces, stones and gems, and
 * chooses again so that the panel is drawn from the new stock. Pieces are chosen by their place in
 * the picker, so the order in which a test adds them decides which one a later index means.
 */
#include "city/ForgeTest.h"
#include "support/Shots.h"

namespace kelvarin {
namespace {

using enum ItemLevel;

/// Every tab and window of the forge drawn empty and at its fullest: each test leaves its pictures in shots/city
/// beside the executable, for the eye, and checks that every text fits.
class ForgeShotsTest : public ForgeTest {
protected:
    ForgeShotsTest() {
        Shots::DressItems(assetFolder.Path(), {{"石", "血精石"}, {"符文", "强化符文"}, {"剑", "营地铁剑"}});
    }

    /// Checks that what shows fits, and draws it.
    static void Shoot(const std::string& name) {
        // Only the forge window is checked for fit, and it must be open and visible. Prompts live
        // in another layer and are not part of this check.
        Drive::Wait(0.5f);
        Shots::ExpectFits(Drive::Visible("WindowLayer/City/Window/DuanzaoWindow"));
        Shots::Save("city", "forge-" + name);
    }

    /// Nine digits of everything the forge spends.
    static void Rich() {
        Game().tiekuang = 999'999'999;
        Game().hunshi = 999'999'999;
        // The two runs of six ids are the strengthening and the punching stones, one for each
        // quality, so a piece of any quality finds its stone.
        for (const int itemId :
             {20010, 20011, 20012, 20013, 20014, 20015, 20000, 20001, 20002, 20003, 20004, 20005, ItemIds::Charm})
            AddStack(itemId, 999'999'999);
    }
};

TEST_F(ForgeShotsTest, Strengthening) {
    OpenForge();
    Shoot("qianghua-empty");
    Drive::Tap(Panel("Qianghua", "SelectBtn"));
    Shoot("picker-empty");
    Drive::Tap(Part("ItemWindow/Content/CloseBtn"));

    // Set ahead of the 75 entries that follow: two pieces, the 13 stacks of Rich and 60 more
    // pieces.
    Game().itemCount = 100;
    AddPiece(10001, 传说, 5, {20025, 20045, 20085, 20115}, 19);
    AddPiece(10001, 传说, 0, {}, 20);
    Rich();
    // The remainders mix seven kinds, six qualities and levels 0 to 20, with every fifth piece
    // locked. For i = 20 this gives item 10007 of quality 2 at level 20, locked.
    for (int i = 0; i < 60; ++i) AddPiece(10001 + i % 7, static_cast<ItemLevel>(i % 6), 0, {}, i % 21, i % 5 == 0);
    Game().useQianghua = true;
    Drive::Tap(Panel("Qianghua", "SelectBtn"));
    Shoot("picker-full");
    PickCell(0);
    Shoot("qianghua-full");
    // The piece stands at level 19, so the outcome is left to chance. The picture shows whichever
    // message comes, and Told then clears it.
    Drive::Tap(Panel("Qianghua", "Btn"));
    Shoot("qianghua-attempt");
    Told();
    Choose("Qianghua", 1);
    Shoot("qianghua-top");
}

TEST_F(ForgeShotsTest, Punching) {
    OpenForge();
    Tab("DakongBtn");
    Shoot("dakong-empty");
    AddPiece(10001, 珍贵, 4, {}, 20);
    AddPiece(10001, 高级, 5);
    Game().tiekuang = 12345;
    Choose("Dakong", 0);
    Shoot("dakong-short");
    // The piece is chosen a second time after the stock grows, so that the next picture is drawn
    // with the new amounts.
    Rich();
    Choose("Dakong", 0);
    Shoot("dakong-full");
    Choose("Dakong", 1);
    Shoot("dakong-top");
}

TEST_F(ForgeShotsTest, Gems) {
    OpenForge();
    Tab("XiangqianBtn");
    Shoot("xiangqian-empty");
    AddPiece(10003, 普通);
    // The third socket is left empty on purpose. Tapping it opens the inlay window, while the
    // filled second socket opens the removal.
    AddPiece(10001, 传说, 5, {20025, 20045, 0, 20085, 20115}, 20);
    Choose("Zaichu", 0);
    Shoot("xiangqian-no-socket");
    Choose("Zaichu", 1);
    Shoot("xiangqian-full");

    Drive::Tap(Panel("Zaichu", "AttrBox/Slot3"));
    Shoot("inlay-empty");
    Drive::Tap(Part("Window/XiangqianWindow/Content/Slot/Mask/Image"));
    Shoot("gem-picker-empty");
    Drive::Tap(Part("ItemWindow/Content/CloseBtn"));
    // Ten stacks, so that the picker has cells 0 to 9 for the picks below. One of them is locked,
    // to bring the lock into the picture.
    for (const int itemId : {20020, 20021, 20022, 20023, 20024, 20025, 20045, 20085, 20090, 20115})
        AddStack(itemId, 999'999'999, itemId == 20022);
    Game().hunshi = 199;
    Drive::Tap(Part("Window/XiangqianWindow/Content/Slot/Mask/Image"));
    Shoot("gem-picker-full");
    PickCell(5);
    Shoot("inlay-short");
    Game().hunshi = 999'999'999;
    Drive::Tap(Part("Window/XiangqianWindow/Content/Slot/Mask/Image"));
    PickCell(9);
    Shoot("inlay-full");
    Drive::Tap(Part("Window/XiangqianWindow/Content/CloseBtn"));

    Drive::Tap(Panel("Zaichu", "AttrBox/Slot2"));
    Shoot("removal");
}

TEST_F(ForgeShotsTest, Combining) {
    OpenForge();
    Tab("HechengBtn");
    Shoot("hecheng-empty");
    // One stack for each of the six qualities, so that every count in the line of totals has nine
    // digits. The tab is tapped again to redraw that line.
    for (const int itemId : {20000, 20011, 20022, 20023, 20024, 20025}) AddStack(itemId, 999'999'999);
    Tab("HechengBtn");
    Shoot("hecheng-full");
}

}  // namespace
}  // namespace kelvarin
