/*
 * Sets up extreme states of the offline panels and the idle record, such as long times, very large
 * amounts, many rows or none, and passes each one to Shoot. The offline panels take their data as
 * arguments of OffLineReward, while the idle record is put into Game().lixianData before its
 * dialog is shown. The amounts themselves are not compared here; the check is on the fit of the
 * texts.
 */
#include "data/Content.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "support/Shots.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The two panels of the offline income and the idle run's record drawn empty and at their fullest: each test leaves
/// pictures in shots/dialogs beside the executable, for the eye, and checks that every visible text fits.
class OffLineShotsTest : public WorldTest {
protected:
    OffLineShotsTest() { Begin(); }

    // The tests show a dialog without stepping, so this wait is what gives it time to be laid out
    // before the texts are measured and the picture is saved.
    static void Shoot(std::string_view dialog, const std::string& name) {
        Drive::Wait(0.3f);
        Shots::ExpectFits(dialog);
        Shots::Save("dialogs", name);
    }

    static constexpr std::string_view offline = "PromptLayer/OffLineRewardDialog";
    static constexpr std::string_view lixian = "PromptLayer/LixianGuajiDialog";
};

TEST_F(OffLineShotsTest, TheResourcePanel) {
    Dialogs().OffLineReward(ResourceConsume{.jinqian = 1234}, 7200);
    Shoot(offline, "offline-one");
    // An unclaimed offer would be added to the next one and spoil its picture, so each is claimed
    // first.
    Drive::Tap("PromptLayer/OffLineRewardDialog/ResourceContent/Button");

    const ResourceConsume most{.jinqian = 999999999, .mucai = 888888888, .liangshi = 77777777, .tiekuang = 123456789};
    // One second short of four days, 345599 seconds, so the time text has large parts and the note
    // on the limit as well.
    Dialogs().OffLineReward(most, 3 * 86400 + 23 * 3600 + 59 * 60 + 59);
    Shoot(offline, "offline-all-capped");
    Drive::Tap("PromptLayer/OffLineRewardDialog/ResourceContent/Button");

    // Mixes both ways of writing amounts, 25000 and 10000 in w, 300 and 9999 plain. 28800 seconds
    // is exactly the limit, so no note appears.
    Dialogs().OffLineReward(ResourceConsume{.jinqian = 25000, .mucai = 300, .liangshi = 9999, .tiekuang = 10000},
                            28800);
    Shoot(offline, "offline-all");
    Drive::Tap("PromptLayer/OffLineRewardDialog/ResourceContent/Button");

    Dialogs().OffLineReward(ResourceConsume{.liangshi = -40}, 600);
    Shoot(offline, "offline-only-costs");
}

TEST_F(OffLineShotsTest, TheBattlePanel) {
    std::vector<OffLineExperience> many;
    many.reserve(14);
    // Goes through the seven roles twice, with experience growing to 123456.75 * 14 = 1728394.5 in
    // the last row.
    for (int i = 0; i < 14; ++i)
        many.push_back({std::array{5, 6, 7, 22, 23, 24, 30}[i % 7], 123456.75f * static_cast<float>(i + 1),
                        i % 3 == 0 ? RoleType::玩家 : RoleType::部队});
    Dialogs().OffLineReward(ResourceConsume{.jinqian = 999999999, .liangshi = 1200, .hunshi = 0}, many, 72000);
    Shoot(offline, "offline-battle-full");
    Drive::Tap("PromptLayer/OffLineRewardDialog/BattleContent/Button");

    Dialogs().OffLineReward(ResourceConsume{}, {}, 600);
    Shoot(offline, "offline-battle-empty");
}

TEST_F(OffLineShotsTest, TheIdleRecord) {
    AppendRows("Tansuo",
               "40,被遗忘的古代矿坑最深处的地下湖,远征,谷底#5$1$2$0$0,5,14,@@12@0@0@0@0@100@0@0@0@0@0@1,,出谷了,0,\n");
    // Totals this large over 10817 seconds give long rates, 999999999 / 10817 being about
    // 92447.07. The tansuoId is that of the row appended above, with its long name.
    LixianData data{.battleTime = 10817,
                    .experienceTotal = 987654321.0f,
                    .jinqian = 999999999,
                    .liangshi = 123456789,
                    .hunshi = 4321,
                    .playerRoleId = 22,
                    .heroIds = {7, 30},
                    .tansuoId = 40};
    for (int unit = 0; unit < 40; ++unit) data.armyIds.push_back(unit % 2 == 0 ? 5 : 6);
    // Adds 28 ids to the two already there, so heroIds ends with 30 entries and many repeats.
    for (int hero = 0; hero < 4; ++hero)
        for (const int roleId : {23, 24, 5, 6, 7, 30, 22}) data.heroIds.push_back(roleId);
    Game().lixianData = data;
    Dialogs().LixianDialogShow();
    Shoot(lixian, "lixian-full");

    Game().lixianData = LixianData{.tansuoId = 1};
    Dialogs().LixianDialogShow();
    Shoot(lixian, "lixian-no-time");
}

}  // namespace
}  // namespace kelvarin
