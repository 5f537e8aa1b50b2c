#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "framework/Param.h"
#include "support/Shots.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The gift dialog drawn with every gift still to take, with all of them taken, and with a long code typed, into
/// shots/dialogs beside the executable, for the eye; every text has to fit.
class GiftShotsTest : public WorldTest {
protected:
    GiftShotsTest() { Begin(); }
    ~GiftShotsTest() override { Param::chatLink = BuildSettings::chatLink; }

    static constexpr std::string_view dialog = "PromptLayer/GiftDialog";

    static void Open() {
        Dialogs().GiftShow();
        Drive::Step(2);
    }
    static void Shoot(const std::string& name) {
        Shots::ExpectFits(dialog);
        Shots::Save("dialogs", name, 0.3f);
    }
};

TEST_F(GiftShotsTest, TheGiftDialog) {
    Param::chatLink = "https://chat.example/invite?group_code=123456";
    Game().hunshi = 999999999;
    Open();
    Shoot("gift-open");

    Game().refreshAdTime = 20260101;
    Game().hunshiGiftCount = Game().qianghuaGiftCount = Game().baoshiGiftCount = Game().zhengmingGiftCount = 0;
    Param::chatLink.clear();
    Open();
    Shoot("gift-taken");

    Drive::Type(Drive::Visible(fmt::format("{}/Content/InputField/Field", dialog)),
                "GIFT2026-ABCDEFGH-IJKLMNOP-QRSTUVWX");
    Shoot("gift-long-code");
}

}  // namespace
}  // namespace kelvarin
