/*
 * Drives the teleport and travel dialogs by taps in a game whose city and map tables are padded
 * before loading, and saves a picture at each stage after checking that the texts fit. Both tests
 * rest on the constructor, which writes the tables, loads the content and begins the game, in that
 * order. The travel test later cuts the map table down and loads it again to get the empty list.
 */
#include "data/Content.h"
#include "data/cities/MapManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Files.h"
#include "support/Shots.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The teleport and travel dialogs drawn empty and at their fullest into shots/dialogs beside the executable, for the
/// eye; every text has to fit.
class TravelShotsTest : public WorldTest {
protected:
    TravelShotsTest() {
        // 神魔界 full of cities with long names, and more worlds than the list has room for.
        std::string cities = *Files::Read(assetFolder / "Datas/Csv/City.csv");
        // Appends rows to the shipped table rather than replacing it, so the original cities stay.
        // Id 3 gives the row "3,边境3号要塞与它的十二座烽火台,…".
        for (const int cityId : {3, 4, 5, 6, 7})
            cities += fmt::format("{},边境{}号要塞与它的十二座烽火台,,0@0@0@0@0@0@0@0@0@0,,\n", cityId, cityId);
        WriteAsset("Datas/Csv/City.csv", cities);
        std::string maps = *Files::Read(assetFolder / "Datas/Csv/Map.csv");
        for (const std::string_view world : {"仙界", "冥界", "妖界", "天外天之上的九重云霄界"})
            maps +=
                fmt::format("{},云雾之上另有一片天地，传说只有打败所有魔王的勇者才能找到通往那里的道路。,\n", world);
        WriteAsset("Datas/Csv/Map.csv", maps);
        // Has to follow both writes, or the tables would be read without the added rows.
        LoadContent();
        Begin();
    }

    static void Shoot(const std::string& name) { Shots::Save("dialogs", name, 0.3f); }
};

TEST_F(TravelShotsTest, TheTeleportDialog) {
    Game().SetControlValue(ControlFlags::Teleport, true);
    EnterCity(1);
    Drive::Tap("WindowLayer/City/Content/MenuBox/传送");
    Shots::ExpectFits("PromptLayer/ChuansongDialog");
    Shoot("teleport-full");
    Drive::Tap("PromptLayer/ChuansongDialog/Content/Nav2");
    Shots::ExpectFits("PromptLayer/ChuansongDialog");
    Shoot("teleport-one");
    Drive::Tap("PromptLayer/ChuansongDialog/Content/Nav3");
    Shots::ExpectFits("PromptLayer/ChuansongDialog");
    Shoot("teleport-empty");
}

TEST_F(TravelShotsTest, TheTravelDialog) {
    Dialogs().Transmit();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/TransmitDialog");
    Shoot("travel-full");
    // [5] is the sixth entry, counted from 0. Agreeing to go there ends in a message instead of a
    // journey.
    Drive::Tap("PromptLayer/TransmitDialog/Content/ScrollView/Viewport/Content/[5]");
    Shots::ExpectFits("PromptLayer/ConfirmDialog");
    Shoot("travel-question");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    Shots::ExpectFits("PromptLayer/Dialog");
    Shoot("travel-not-open");
    Drive::Tap("PromptLayer/Dialog/Content/Btn");

    // Leaves 神魔界 as the only world. The file alone changes nothing until Init reads it again.
    WriteAsset("Datas/Csv/Map.csv", "mapName,mapDesc,map\n神魔界,故乡,1\n");
    Maps().Init();
    Dialogs().Transmit();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/TransmitDialog");
    Shoot("travel-empty");
}

}  // namespace
}  // namespace kelvarin
