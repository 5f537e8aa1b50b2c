/*
 * Stores hand-made LixianData records in the game, opens the dialog on them and reads the result
 * back from the node tree. Open is the usual way in, and Line, Chips and Shown then look at the
 * nodes it filled. The record lives in Game().lixianData, which the clearing test expects to be
 * emptied and the closing test expects to be kept. One dialog serves a whole test, so several
 * checks reopen it with other data to see that nothing of the earlier record stays on screen.
 */
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The record of an idle run that a save brought along, over a new game.
class LixianGuajiDialogTest : public WorldTest {
protected:
    LixianGuajiDialogTest() { Begin(); }

    static constexpr std::string_view dialog = "PromptLayer/LixianGuajiDialog";
    static constexpr std::string_view chips = "PromptLayer/LixianGuajiDialog/Content/ScrollView/Viewport/Content";

    // LixianDialogShow takes no record, so the data has to be in the game before the call. The
    // step afterwards comes before anything reads the nodes.
    static void Open(const LixianData& data) {
        Game().lixianData = data;
        Dialogs().LixianDialogShow();
        Drive::Step();
    }
    static bool Shown() { return Drive::Find(dialog)->IsActiveInHierarchy(); }
    static std::string Line(std::string_view path) { return Reads(fmt::format("{}/Content/{}", dialog, path)); }
    /// Each chip that shows, as "role id x count".
    static std::vector<std::string> Chips() {
        // The chip nodes carry no role id, so a portrait is recognised by comparing its sprite's
        // address with those of the listed roles. A portrait outside the list reads as role 0; a
        // test that uses another role has to add its id here. Inactive chips are left over for
        // reuse and are skipped.
        std::vector<std::string> shown;
        for (const auto& chip : Drive::Find(chips)->Children()) {
            if (!chip->IsActive()) continue;
            const Sprite* portrait = chip->At("Icon").Get<Image>().GetSprite();
            int roleId = 0;
            for (const int id : {5, 6, 7, 22, 23, 24, 30})
                if (portrait == &Roles().GetUISprite(id)) roleId = id;
            shown.push_back(fmt::format("{} {}", roleId, chip->At("Count").Get<Text>().GetText()));
        }
        return shown;
    }
};

// The rates are totals divided by battleTime: 1500 / 300 gives 5.00 and 30 / 300 gives 0.10. In
// the second case 2 / 7 rounds up to 0.29, while 999999999 / 7, about 142857142.7, is expected
// with only its first seven digits kept and zeros after them.
TEST_F(LixianGuajiDialogTest, TheRecordReadsAsWhatTheRunBroughtInEachSecond) {
    const struct {
        LixianData data;
        std::string map, experience, perSecond;
    } cases[] = {
        {{.battleTime = 300, .experienceTotal = 1500, .jinqian = 600, .liangshi = 0, .hunshi = 30, .tansuoId = 1},
         "挂机地图：草原(C)",
         "每秒获取总经验：5.00",
         "2.00 | 0.00 | 0.10"},
        {{.battleTime = 7, .experienceTotal = 1, .jinqian = 2, .liangshi = 999999999, .hunshi = 1, .tansuoId = 3},
         "挂机地图：深谷(灾害SSSS)",
         "每秒获取总经验：0.14",
         "0.29 | 142857100.00 | 0.14"},
        // A run of no time at all brought in nothing a second.
        {{.battleTime = 0, .experienceTotal = 1500, .jinqian = 600, .liangshi = 5, .hunshi = 30, .tansuoId = 2},
         "挂机地图：独木桥(D)",
         "每秒获取总经验：0.00",
         "0.00 | 0.00 | 0.00"},
    };
    for (const auto& c : cases) {
        Open(c.data);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Line("TansuoName"), c.map);
        EXPECT_EQ(Line("Experience"), c.experience);
        EXPECT_EQ(Line("Consume"), c.perSecond);
    }
}

TEST_F(LixianGuajiDialogTest, TheChipsAreTheHeroThenEachHeroThenEachKindOfTroop) {
    // A playerRoleId of 0 gives no chip. The heroes follow in their order, and the troops 5, 5, 6,
    // 5 are counted by kind into 5 x 3 and 6 x 1.
    Open({.battleTime = 1, .playerRoleId = 0, .heroIds = {7, 30}, .armyIds = {5, 5, 6, 5}, .tansuoId = 1});
    EXPECT_THAT(Chips(), ElementsAre("7 x 1", "30 x 1", "5 x 3", "6 x 1"));
    EXPECT_FALSE(Drive::Find(fmt::format("{}/Content/ScrollView/Empty", dialog))->IsActive());

    // A shorter record hides the chips it does not need.
    Open({.battleTime = 1, .playerRoleId = 22, .armyIds = {6}, .tansuoId = 1});
    EXPECT_THAT(Chips(), ElementsAre("22 x 1", "6 x 1"));

    Open({.battleTime = 1, .tansuoId = 1});
    EXPECT_THAT(Chips(), IsEmpty());
    EXPECT_EQ(Line("ScrollView/Empty"), "这次挂机没有部队参战");
}

TEST_F(LixianGuajiDialogTest, ClearingAsksFirstAndThenTheRecordIsGoneForGood) {
    const LixianData data{.battleTime = 300, .experienceTotal = 1500, .jinqian = 600, .tansuoId = 1};
    Open(data);
    Drive::Tap(fmt::format("{}/Content/RemoveBtn", dialog));
    EXPECT_EQ(Reads("PromptLayer/ConfirmDialog/Content/Text"), "清除战斗的离线收益吗？");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/No");
    EXPECT_TRUE(Shown());
    // The whole record is compared, so answering No may not change even one field of it.
    EXPECT_EQ(Game().lixianData, data);

    // The record holds 600 jinqian, so a payout on clearing would show against this balance.
    const int money = Game().jinqian;
    Drive::Tap(fmt::format("{}/Content/RemoveBtn", dialog));
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Game().lixianData, std::nullopt);
    EXPECT_EQ(Reads("PromptLayer/Show/Content/Text"), "清除成功");
    // Clearing grants nothing.
    EXPECT_EQ(Game().jinqian, money);

    Drive::Wait(1.5f);
    // Calls the dialog directly, since Open would put a record back into the game first.
    Dialogs().LixianDialogShow();
    Drive::Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Reads("PromptLayer/Dialog/Content/Text"), "暂时战斗离线奖励数据");
}

TEST_F(LixianGuajiDialogTest, TheCloseButtonAndTheBackdropCloseItAndKeepTheRecord) {
    Open({.battleTime = 1, .tansuoId = 1});
    Drive::Tap(fmt::format("{}/Content/CloseBtn", dialog));
    EXPECT_FALSE(Shown());

    Open({.battleTime = 1, .tansuoId = 1});
    // Below the panel, where only the backdrop is.
    Drive::Press({540, 80});
    Drive::Release({540, 80});
    Drive::Step();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Game().lixianData);
}

}  // namespace
}  // namespace kelvarin
