#include "battle/Battle.h"
#include "framework/utils/GameUtils.h"
#include "support/Shots.h"
#include "support/TimeZone.h"
#include "world/GuajiCanvasCtrl.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The idle and dummy canvases over their fights, drawn into shots/world beside the executable, for the eye; every
/// text has to fit.
class CanvasShotsTest : public WorldTest {
protected:
    CanvasShotsTest() {
        Begin();
        Game().SetPlayerLevel(22, 5);
        Game().ClearSkill();
        Game().showDamage = true;
        EnterCity(1);
    }

    static void Shoot(const std::string& name) { Shots::Save("world", name); }
};

TEST_F(CanvasShotsTest, TheIdleCanvasWithTheScreenOnAndOff) {
    const TimeZone beijing("CST-8");
    Events().Emit(EventText::GuajiTansuo, 2);
    Events().Emit(EventText::BattleBegin, BattleData{.battleType = BattleType::挂机,
                                                     .battleEnvType = BattleEnvType::草地,
                                                     .battleItemId = 2,
                                                     .armies = {{.roleId = 71, .count = 12, .level = 1}}});
    Drive::Wait(3);
    Shots::ExpectFits("GameLayer/GuajiCanvas");
    Shoot("idle");

    Drive::Tap("GameLayer/GuajiCanvas/BattleUI/LightOff/Text");
    Drive::Wait(0.3f);
    // The longest line that the idle time can make, as the view would write it after a day and a bit.
    Drive::Visible("GameLayer/GuajiCanvas/LightOff/GuajiTime")
        .Get<Text>()
        .SetText("挂机时间：" + GameUtils::TimeFormat(11 * 86400 + 23 * 3600 + 59 * 60 + 59));
    Shots::ExpectFits("GameLayer/GuajiCanvas");
    Shoot("idle-screen-off");
}

TEST_F(CanvasShotsTest, TheDummyCanvasAndItsSettings) {
    Game().raceType = 2;
    Game().defType = 3;
    Game().defValue = -2147483647;
    Events().Emit(EventText::Muzhuang);
    Drive::Wait(3);
    Shots::ExpectFits("GameLayer/MuzhuangCanvas");
    Shoot("dummy");

    Drive::Tap("GameLayer/MuzhuangCanvas/Setting");
    Drive::Wait(0.3f);
    Shots::ExpectFits("GameLayer/MuzhuangCanvas");
    Shoot("dummy-settings");
}

}  // namespace
}  // namespace kelvarin
