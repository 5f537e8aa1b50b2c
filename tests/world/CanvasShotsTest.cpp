#include "battle/Battle.h"
#include "engine/core/System.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "framework/utils/GameUtils.h"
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

    static void Shoot(const std::string& name) {
        Display display = Display::Offscreen({1080, 1920});
        Renderer renderer(display);
        const auto folder = System::ExecutableFolder() / "shots" / "world";
        std::filesystem::create_directories(folder);
        renderer.Capture().SavePng(folder / (name + ".png"));
    }
    static void ExpectFits(std::string_view path) {
        Drive::Find(path)->Visit([](Node& node) {
            auto* text = node.GetComponent<Text>();
            if (text && node.IsActiveInHierarchy()) {
                EXPECT_FALSE(text->Overflows()) << node.Path();
            }
        });
    }
};

TEST_F(CanvasShotsTest, TheIdleCanvasWithTheScreenOnAndOff) {
    const TimeZone beijing("CST-8");
    Events().Emit(EventText::GuajiTansuo, 2);
    Events().Emit(EventText::BattleBegin, BattleData{.battleType = BattleType::挂机,
                                                     .battleEnvType = BattleEnvType::草地,
                                                     .battleItemId = 2,
                                                     .armies = {{.roleId = 71, .count = 12, .level = 1}}});
    Drive::Wait(3);
    ExpectFits("GameLayer/GuajiCanvas");
    Shoot("idle");

    Drive::Tap("GameLayer/GuajiCanvas/BattleUI/LightOff/Text");
    Drive::Wait(0.3f);
    // The longest line that the idle time can make, as the view would write it after a day and a bit.
    Drive::Visible("GameLayer/GuajiCanvas/LightOff/GuajiTime")
        .Get<Text>()
        .SetText("挂机时间：" + GameUtils::TimeFormat(11 * 86400 + 23 * 3600 + 59 * 60 + 59));
    ExpectFits("GameLayer/GuajiCanvas");
    Shoot("idle-screen-off");
}

TEST_F(CanvasShotsTest, TheDummyCanvasAndItsSettings) {
    Game().raceType = 2;
    Game().defType = 3;
    Game().defValue = -2147483647;
    Events().Emit(EventText::Muzhuang);
    Drive::Wait(3);
    ExpectFits("GameLayer/MuzhuangCanvas");
    Shoot("dummy");

    Drive::Tap("GameLayer/MuzhuangCanvas/Setting");
    Drive::Wait(0.3f);
    ExpectFits("GameLayer/MuzhuangCanvas");
    Shoot("dummy-settings");
}

}  // namespace
}  // namespace kelvarin
