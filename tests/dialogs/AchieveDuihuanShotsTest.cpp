#include "data/Content.h"
#include "data/rewards/AchieveManager.h"
#include "dialogs/ItemsTest.h"
#include "engine/core/Files.h"
#include "support/Shots.h"

namespace kelvarin {
namespace {

/// The achievements and exchange dialogs drawn empty and at their fullest into shots/dialogs beside the executable,
/// for the eye; every text has to fit.
class AchieveDuihuanShotsTest : public ItemsTest {
protected:
    AchieveDuihuanShotsTest() {
        Shots::DressItems(
            assetFolder.Path(),
            {{"石", "血精石"}, {"符文", "强化符文"}, {"龙鳞", "魔晶碎片"}, {"铁片", "兽骨"}, {"剑", "营地铁剑"}});
    }

    static void Shoot(const std::string& name) { Shots::Save("dialogs", name, 0.3f); }

    /// Twenty achievements with long names and conditions, and rewards up to nine digits, of which the first ten are
    /// reached in turn and every other one of those claimed.
    void ManyAchievements() {
        std::string rows = "achieveId,achieveName,achieveType,condition,hunshi,isHide\n";
        for (int id = 1; id <= 20; ++id) {
            const std::string_view name = id % 3 == 0 ? "击退赤角督军和他麾下所有魔仆的无名勇者" : "百炼成钢";
            rows += fmt::format("{},{},{},{},{},0\n", id, name, id % 2 == 0 ? 14 : 1,
                                id % 2 == 0 ? "999999999" : "7@400", id % 4 == 1 ? 999'999'999 : 10 * id);
        }
        WriteAsset("Datas/Csv/Achieve.csv", rows);
        Achieves().Init();
        Game().achieves.clear();
        for (int id = 1; id <= 10; ++id) Game().SetAchieve(id, id % 2 == 0);
    }
};

TEST_F(AchieveDuihuanShotsTest, TheAchievementsDialog) {
    Game().achieves.clear();
    Dialogs().AchieveShow();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/AchieveDialog");
    Shoot("achieve-none-reached");
    Drive::Tap("PromptLayer/AchieveDialog/Content/Nav3");
    Shots::ExpectFits("PromptLayer/AchieveDialog");
    Shoot("achieve-open");
    Drive::Tap("PromptLayer/AchieveDialog/Content/CloseBtn");

    ManyAchievements();
    Dialogs().AchieveShow();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/AchieveDialog");
    Shoot("achieve-full");
    Drive::Tap("PromptLayer/AchieveDialog/Content/Nav2");
    Shots::ExpectFits("PromptLayer/AchieveDialog");
    Shoot("achieve-to-claim");
    Drive::Tap("PromptLayer/AchieveDialog/Content/ScrollView/Viewport/Content/[1]/Button");
    Shots::ExpectFits("PromptLayer/RewardDialog");
    Shoot("achieve-claimed");
}

TEST_F(AchieveDuihuanShotsTest, TheExchangeDialog) {
    Dialogs().DuihuanShow();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/DuihuanDialog");
    Shoot("duihuan-none-affordable");
    Drive::Tap("PromptLayer/DuihuanDialog/Content/CloseBtn");

    // Many trades, of items with long names, at nine-digit prices and amounts, most of them affordable.
    std::string items = *Files::Read(assetFolder / "Datas/Csv/Item.csv");
    items += "90,从魔王城废墟深处挖出的古老龙鳞碎片,材料,5,龙鳞,5,,0,0\n";
    items += "91,镶着七颗宝石的勇者传家宝剑,武器,0,剑,0,2@5$10$70$0$0@1,0,0\n";
    WriteAsset("Datas/Csv/Item.csv", items);
    std::string trades = "duihuanId,duihuanItemId,needItemId,count,itemCount\n";
    const int gets[] = {91, 90, 20020, 13, 12, 20021, 91, 90, 5, 20020, 13, 12};
    for (int i = 0; i < 12; ++i)
        trades += fmt::format("{},{},{},{},{}\n", i + 1, gets[i], i % 2 == 0 ? 90 : 5, i % 3 == 0 ? 999'999'999 : 3,
                              i % 4 == 1 ? 999'999'999 : i % 4);
    WriteAsset("Datas/Csv/Duihuan.csv", trades);
    LoadContent();
    AddStack(90, 999'999'999);
    AddStack(5, 2);
    Dialogs().DuihuanShow();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/DuihuanDialog");
    Shoot("duihuan-full");
    Drive::Tap("PromptLayer/DuihuanDialog/Content/ScrollView/Viewport/Content/[0]/Btn");
    Shots::ExpectFits("PromptLayer/Show");
    Shoot("duihuan-done");
}

}  // namespace
}  // namespace kelvarin
