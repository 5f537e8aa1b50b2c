/*
 * Plays the two ways of travelling between worlds: the teleport, which lists the cities of a world
 * under three tabs and goes straight into one, and the travel dialog, which lists the other worlds
 * and asks before it leaves. The fixture extends the test tables before the game begins, and its
 * helpers turn the visible rows and tabs into plain values. After a journey the tests call Arrive
 * to let the fade run out, and only then read the map name and the city id.
 */
#include "data/Content.h"
#include "data/cities/MapManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

// These prefixes end in a slash, so a path inside the dialog is simply appended.
constexpr std::string_view teleport = "PromptLayer/ChuansongDialog/Content/";
constexpr std::string_view travel = "PromptLayer/TransmitDialog/Content/";
constexpr std::string_view question = "PromptLayer/ConfirmDialog/Content/";

/// The test tables with seven cities in 神魔界 and in 武林界 and city 8 between the worlds, a building that opens
/// travel, and a layout for 武林界 with city 16 on it. 末日界 is in the map table but not open.
class TravelDialogsTest : public WorldTest {
protected:
    TravelDialogsTest() {
        // The added rows must be on disk before LoadContent reads the tables, and the tables must
        // be loaded before Begin starts a game on them.
        std::string cities = *Files::Read(assetFolder / "Datas/Csv/City.csv");
        // With cities 1 and 2 of the test tables, ids 3 to 7 make seven in 神魔界, and 16 to 22 make
        // seven in 武林界.
        for (const int cityId : {3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22})
            cities += fmt::format("{},城{},,0@0@0@0@0@0@0@0@0@0,,\n", cityId, cityId);
        cities += "8,界外,,0@0@0@0@0@0@0@0@0@0,,\n";
        WriteAsset("Datas/Csv/City.csv", cities);
        WriteAsset("Datas/Csv/BuildItem.csv",
                   *Files::Read(assetFolder / "Datas/Csv/BuildItem.csv") + "911,传送阵,传送,建好了,14@0@0@0,,\n");
        WriteAsset("Datas/Map/武林界.json", R"({"background": "测试", "defaultPoint": [2, 3], "buildDatas": [
            {"cityObject": 16, "buildSprite": "Textures/World/Castle", "pos": [-2, -3], "offset": [0, 0.5],
             "size": [2, 1.5]}], "airWalls": []})");
        LoadContent();
        Begin();
    }

    /// What the rows of a list read, in order.
    static std::vector<std::string> Rows(std::string_view list) {
        // A row's texts are joined by spaces, so a mark beside the name is part of the result, as
        // in "营地 当前所在". Hidden rows are left out.
        std::vector<std::string> rows;
        for (const auto& row : Drive::Visible(list).Children())
            if (row->IsActive()) rows.push_back(fmt::format("{}", fmt::join(Drive::VisibleTexts(*row), " ")));
        return rows;
    }
    static std::vector<std::string> CityRows() { return Rows(fmt::format("{}Content", teleport)); }
    static std::vector<std::string> WorldRows() { return Rows(fmt::format("{}ScrollView/Viewport/Content", travel)); }
    /// Which of the three tabs have the chosen look.
    static std::vector<bool> Chosen() {
        std::vector<bool> chosen;
        for (const std::string_view tab : {"Nav1", "Nav2", "Nav3"})
            chosen.push_back(Drive::Find(fmt::format("{}{}", teleport, tab))->Get<Image>().color.a == 1);
        return chosen;
    }
    static std::string Said(std::string_view path) { return Drive::Visible(path).Get<Text>().GetText(); }
    // Asks about the whole chain of parents, so a dialog inside a hidden layer counts as closed.
    static bool Open(std::string_view dialog) { return Drive::Find(dialog)->IsActiveInHierarchy(); }
    /// Lets the fade of a journey and the entry into the city on arrival happen.
    static void Arrive() { Drive::Wait(1); }
    static void Tap(std::string_view dialog, std::string_view path) { Drive::Tap(fmt::format("{}{}", dialog, path)); }
};

TEST_F(TravelDialogsTest, TheTeleportOpensOnTheWorldTheHeroIsOnAndNeverOffersCityEight) {
    const std::vector<std::string> shenmo{"营地", "小镇", "城3", "城4", "城5", "城6", "城7"};
    const std::vector<std::string> wulin{"城16", "城17", "城18", "城19", "城20", "城21", "城22"};
    const struct {
        std::string_view world;
        std::vector<bool> chosen;
        std::vector<std::string> cities;
    } cases[] = {
        // A world that is none of the three chooses no tab; the list stays as it was, empty the first time.
        {"仙界", {false, false, false}, {}},      {"末日界", {false, true, false}, {"废墟"}},
        {"武林界", {false, false, true}, wulin},  {"仙界", {false, false, true}, wulin},
        {"神魔界", {true, false, false}, shenmo},
    };
    // The order of the cases matters, since the dialog keeps its state between them. 仙界 comes
    // first with nothing listed, and again after 武林界, where it must still show the third tab and
    // its seven cities.
    for (const auto& c : cases) {
        Game().SetMapName(std::string(c.world));
        Dialogs().ChuansongShow();
        Drive::Step();
        EXPECT_EQ(Chosen(), c.chosen) << c.world;
        EXPECT_EQ(CityRows(), c.cities) << c.world;
        EXPECT_EQ(Drive::Find(fmt::format("{}Empty", teleport))->IsActive(), c.cities.empty()) << c.world;
    }
}

TEST_F(TravelDialogsTest, TheTabsShareSevenRows) {
    Dialogs().ChuansongShow();
    Drive::Step();
    // Four switches between lists of seven, one and seven cities. The container ends with seven
    // children, so rows are reused and not added at each switch.
    for (const std::string_view tab : {"Nav3", "Nav1", "Nav2", "Nav1"}) Tap(teleport, tab);
    EXPECT_THAT(Chosen(), ElementsAre(true, false, false));
    EXPECT_THAT(CityRows(), ElementsAre("营地", "小镇", "城3", "城4", "城5", "城6", "城7"));
    EXPECT_EQ(Drive::Find(fmt::format("{}Content", teleport))->Children().size(), 7u);
    Tap(teleport, "Nav2");
    EXPECT_THAT(CityRows(), ElementsAre("废墟"));
}

TEST_F(TravelDialogsTest, ATeleportGoesToTheCityOfAnyOpenWorldAgainAndAgain) {
    // The HUD's button waits for the camp, as the city's does.
    Tap("GameLayer/MapCanvas/", "Bottom/NavBox/传送");
    // The button does nothing until the Teleport flag is set just below.
    EXPECT_FALSE(Open("PromptLayer/ChuansongDialog"));
    Game().SetControlValue(ControlFlags::Teleport, true);
    EnterCity(1);
    Tap("WindowLayer/City/", "Content/MenuBox/传送");
    EXPECT_EQ(CityRows().front(), "营地 当前所在");

    // [1] is the second row, city 2. The dialog closes at once, while the city changes only after
    // the fade.
    Tap(teleport, "Content/[1]");
    EXPECT_FALSE(Open("PromptLayer/ChuansongDialog"));
    Arrive();
    EXPECT_EQ(Game().CityId(), 2);
    EXPECT_EQ(Reads("WindowLayer/City/Title"), "小镇");

    Tap("WindowLayer/City/", "Content/MenuBox/传送");
    Tap(teleport, "Nav3");
    Tap(teleport, "Content/[0]");
    Arrive();
    EXPECT_EQ(Game().MapName(), "武林界");
    EXPECT_EQ(Game().CityId(), 16);
    EXPECT_TRUE(Open("WindowLayer/City"));

    // The city the hero is in: he is taken there again, through the same fade.
    Tap("WindowLayer/City/", "Content/MenuBox/传送");
    EXPECT_EQ(CityRows().front(), "城16 当前所在");
    Tap(teleport, "Content/[0]");
    // Choosing the current city is not ignored. The fade is checked before Arrive, as the city id
    // is 16 before and after and could not tell.
    EXPECT_TRUE(Open("PromptLayer/FadeOutDialog"));
    Arrive();
    EXPECT_EQ(Game().CityId(), 16);
}

TEST_F(TravelDialogsTest, ACityOfAWorldThatIsNotOpenSaysSoAndStaysPut) {
    Game().SetControlValue(ControlFlags::Teleport, true);
    EnterCity(1);
    Tap("WindowLayer/City/", "Content/MenuBox/传送");
    Tap(teleport, "Nav2");
    Tap(teleport, "Content/[0]");
    EXPECT_EQ(Said("PromptLayer/Dialog/Content/Text"), "<color=#A62A2A>末日界</color>即将开放\n敬请期待");
    Tap("PromptLayer/Dialog/", "Content/Btn");
    // Waits as long as a real journey would take, so one started by mistake would show in the map
    // name or the city id.
    Arrive();
    EXPECT_TRUE(Open("PromptLayer/ChuansongDialog"));
    EXPECT_EQ(Game().MapName(), "神魔界");
    EXPECT_EQ(Game().CityId(), 1);
}

TEST_F(TravelDialogsTest, ATeleportInTheMiddleOfTheLogsSlideLeavesItsLinesInRows) {
    Game().SetControlValue(ControlFlags::Teleport, true);
    EnterCity(1);
    // A quarter of a second after entering, the log is still sliding its lines in. The teleport
    // interrupts that, and the long wait lets things settle before the lines are measured: 48
    // apart, with none stuck between rows.
    Drive::Wait(0.25f);
    Tap("WindowLayer/City/", "Content/MenuBox/传送");
    Tap(teleport, "Content/[1]");
    Drive::Wait(3);
    std::vector<float> rows;
    for (const auto& line : Drive::Visible("WindowLayer/City/Log/ScrollView/Viewport/Content").Children())
        if (line->IsActive()) rows.push_back(line->position.y);
    // Newest first: 进入 小镇, then the camp's description and 进入 营地.
    EXPECT_THAT(rows, ElementsAre(0, -48, -96));
}

TEST_F(TravelDialogsTest, TravelListsTheOtherWorldsAndMarksThoseNotOpen) {
    EnterCity(1);
    const std::string_view entry = "Content/ScrollView/Viewport/Content/传送/Button";
    Tap("WindowLayer/City/", entry);
    EXPECT_FALSE(Open("PromptLayer/TransmitDialog"));
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("传送功能尚未开启"));
    Tap("PromptLayer/Dialog/", "Content/Btn");

    // The building opens the entry that only gave a message before.
    Game().AddBuilt(911);
    const struct {
        std::string_view world;
        std::vector<std::string> rows;
    } cases[] = {
        {"神魔界", {"末日界 废墟 未开放", "武林界 江湖"}},
        {"末日界", {"神魔界 故乡", "武林界 江湖"}},
        {"武林界", {"神魔界 故乡", "末日界 废墟 未开放"}},
    };
    // The world the hero is on is left out, so the same index means another world in each case:
    // [0] is 末日界 from 神魔界, but 神魔界 from the other two.
    for (const auto& c : cases) {
        Game().SetMapName(std::string(c.world));
        Tap("WindowLayer/City/", entry);
        EXPECT_EQ(WorldRows(), c.rows) << c.world;
        Tap(travel, "CloseBtn");
    }
}

TEST_F(TravelDialogsTest, TravelAsksFirstAndANoLeavesEverything) {
    Game().AddBuilt(911);
    EnterCity(1);
    Tap("WindowLayer/City/", "Content/ScrollView/Viewport/Content/传送/Button");
    Tap(travel, "ScrollView/Viewport/Content/[1]");
    EXPECT_EQ(Said("PromptLayer/ConfirmDialog/Content/Text"), "传送到 <color=#A62A2A>武林界</color>\n\n(江湖)");
    Tap(question, "No");
    // Gives a journey time to happen, to show that the no started none.
    Arrive();
    EXPECT_TRUE(Open("PromptLayer/TransmitDialog"));
    EXPECT_EQ(Game().MapName(), "神魔界");
    EXPECT_EQ(Game().CityId(), 1);

    // A world that is not open answers only after the yes, and the list stays open.
    Tap(travel, "ScrollView/Viewport/Content/[0]");
    Tap(question, "Yes");
    EXPECT_EQ(Said("PromptLayer/Dialog/Content/Text"), "<color=#A62A2A>末日界</color>即将开放\n敬请期待");
    Tap("PromptLayer/Dialog/", "Content/Btn");
    EXPECT_TRUE(Open("PromptLayer/TransmitDialog"));
    EXPECT_EQ(Game().MapName(), "神魔界");

    Tap(travel, "ScrollView/Viewport/Content/[1]");
    Tap(question, "Yes");
    EXPECT_FALSE(Open("PromptLayer/TransmitDialog"));
    Arrive();
    EXPECT_EQ(Game().MapName(), "武林界");
    // Travel ends on the map and not in a city, hence city 0. The hero stands at the defaultPoint
    // of the layout written by the fixture, (2, 3).
    EXPECT_EQ(Game().CityId(), 0);
    EXPECT_EQ(TheMap().PlayerNode().position, Vec2(2, 3));
    EXPECT_TRUE(Open("GameLayer/MapCanvas"));
    EXPECT_EQ(Reads("GameLayer/MapCanvas/Top/WorldName"), "武林界");
}

TEST_F(TravelDialogsTest, WithASingleWorldThereIsNowhereToTravel) {
    // Replaces the whole map table. Init reads it again, and as the only world left is the one the
    // hero is on, the list is empty.
    WriteAsset("Datas/Csv/Map.csv", "mapName,mapDesc,map\n神魔界,故乡,1\n");
    Maps().Init();
    Dialogs().Transmit();
    Drive::Step();
    EXPECT_THAT(WorldRows(), IsEmpty());
    EXPECT_TRUE(Drive::Find(fmt::format("{}ScrollView/Empty", travel))->IsActiveInHierarchy());
    // A world that the table no longer has is simply not open.
    EXPECT_FALSE(Maps().AbleOpen("末日界"));
}

TEST_F(TravelDialogsTest, AWorldWithoutALayoutLeavesTheHeroWhereHeWas) {
    EnterCity(1);
    // The load has to fail before it touches the game: after the exception the map name, the city
    // id and the open city window are still the old ones.
    EXPECT_THROW(TheMap().LoadMap("仙界", false), Failure);
    EXPECT_EQ(Game().MapName(), "神魔界");
    EXPECT_EQ(Game().CityId(), 1);
    EXPECT_TRUE(Open("WindowLayer/City"));
}

}  // namespace
}  // namespace kelvarin
