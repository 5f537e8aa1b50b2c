/*
 * Drives the training dummy's canvas and its settings window, and checks that race, defence type
 * and defence value agree in four places: the game state, the label, the dummy being fought and
 * the next one. The values live in Game(); an accepted save also sends three refresh events that
 * carry them to the running dummy. The fixture's Ear hears just those events, so an empty list
 * means that the fight was told nothing. The settings helpers need the window open, and TheDummy
 * needs a battle that is on.
 */
#include "battle/Battle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "world/MuzhuangCanvasCtrl.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

constexpr std::string_view canvas = "GameLayer/MuzhuangCanvas/";
constexpr std::string_view settings = "GameLayer/MuzhuangCanvas/SettingWindow/Content/";

/// Keeps the names of the events that it hears.
struct Ear : Object {
    // In order of arrival, and as copies, because the event hands over only a view of its name.
    std::vector<std::string> heard;
    void Hear(std::string_view eventName, Payload) { heard.emplace_back(eventName); }
};

/// The training dummy, fought from the camp.
class MuzhuangCanvasTest : public WorldTest {
protected:
    MuzhuangCanvasTest() {
        Begin();
        EnterCity(1);
        for (const std::string_view name :
             {EventText::RefreshEnemyDefType, EventText::RefreshEnemyRaceType, EventText::RefreshEnemyDefValue})
            Events().AddListener(name, {&ear, &Ear::Hear});
    }

    static void StartDummy() {
        Events().Emit(EventText::Muzhuang);
        Drive::Step();
    }
    static Node& Setting(std::string_view path) { return Drive::Visible(fmt::format("{}{}", settings, path)); }
    /// Chooses in the settings window and saves.
    static void Save(int race, int type, std::string_view value) {
        // Does not check that the button accepted the value: after a bad one the window is still
        // open when this returns.
        Drive::Choose(Setting("RaceType/Dropdown"), race);
        Drive::Choose(Setting("DefType/Dropdown"), type);
        Drive::Type(Setting("DefValue/InputField"), value);
        Drive::Tap(Setting("Btn"));
    }
    static bool SettingsOpen() { return Drive::Find(fmt::format("{}SettingWindow", canvas))->IsActiveInHierarchy(); }
    // Call it only after StartDummy, since front needs at least one enemy unit.
    static BattleRole& TheDummy() { return *Game().Battle()->Units(Camp::敌方).front(); }

    Ear ear;
};

TEST_F(MuzhuangCanvasTest, TheSettingsReadAsThreeLinesAndANumberOutsideItsListAsTheNumber) {
    // Races are named from 0 to 8 and defence types from 0 to 3, so 9 and 4 are the first numbers
    // past their lists and are shown as they are. The value has no list and may be negative or the
    // largest int.
    const struct {
        int raceType, defType, defValue;
        std::string_view lines;
    } cases[] = {
        {3, 2, 50, "种族：兽人\n防御类型：重甲\n防御值：50"},
        {0, 0, 0, "种族：人类\n防御类型：无甲\n防御值：0"},
        {8, 3, -7, "种族：异类\n防御类型：神圣护甲\n防御值：-7"},
        {9, 4, 2147483647, "种族：9\n防御类型：4\n防御值：2147483647"},
    };
    for (const auto& c : cases) {
        Game().raceType = c.raceType;
        Game().defType = c.defType;
        Game().defValue = c.defValue;
        // Shown without a battle, so the lines can come only from the three fields set above.
        TheMap().MuzhuangCanvasCtrl().Show();
        Drive::Step();
        EXPECT_EQ(Reads(fmt::format("{}DefShow", canvas)), c.lines);
        EXPECT_FALSE(SettingsOpen());
    }
}

TEST_F(MuzhuangCanvasTest, SavedSettingsReachTheRunningDummyAndTheNextOne) {
    StartDummy();
    Drive::Tap(fmt::format("{}Setting", canvas));
    EXPECT_EQ(Setting("DefValue/InputField").Get<InputField>().GetText(), "0");
    Save(4, 3, "120");
    // The order is fixed: type, then race, then value, though the window lists the race first.
    EXPECT_THAT(ear.heard, ElementsAre("RefreshEnemyDefType", "RefreshEnemyRaceType", "RefreshEnemyDefValue"));
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(Reads(fmt::format("{}DefShow", canvas)), "种族：妖精\n防御类型：神圣护甲\n防御值：120");
    EXPECT_EQ(TheDummy().RaceType(), RaceType::妖精);
    EXPECT_EQ(TheDummy().DefType(), DefType::神圣护甲);
    EXPECT_EQ(TheDummy().def, 120);

    // The window opens on what is saved.
    Drive::Tap(fmt::format("{}Setting", canvas));
    EXPECT_EQ(Setting("RaceType/Dropdown").Get<Dropdown>().Value(), 4);
    EXPECT_EQ(Setting("DefType/Dropdown").Get<Dropdown>().Value(), 3);
    EXPECT_EQ(Setting("DefValue/InputField").Get<InputField>().GetText(), "120");
    // A touch beside the window, on its backdrop, closes it.
    const Vec2 beside = Drive::Visible(fmt::format("{}SettingWindow/Image", canvas)).ScreenBounds().min + Vec2(40);
    // A point 40 in from the backdrop's corner on both axes, away from the window's content.
    Drive::Press(beside);
    Drive::Release(beside);
    Drive::Step();
    EXPECT_FALSE(SettingsOpen());

    // Leaving the dummy must count neither as a challenge nor as an exploration.
    const int challenges = Game().challengeCount;
    const int explorations = Game().tansuoCount;
    Drive::Tap(fmt::format("{}Leave", canvas));
    Drive::Step();
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
    EXPECT_EQ(Game().challengeCount, challenges);
    EXPECT_EQ(Game().tansuoCount, explorations);

    StartDummy();
    // Nothing was chosen again, so the new dummy takes its settings from the game state.
    EXPECT_EQ(TheDummy().RaceType(), RaceType::妖精);
    EXPECT_EQ(TheDummy().DefType(), DefType::神圣护甲);
    EXPECT_EQ(TheDummy().def, 120);
}

TEST_F(MuzhuangCanvasTest, AValueThatIsNoWholeNumberKeepsTheWindowOpenAndTheFightAsItWas) {
    StartDummy();
    Drive::Tap(fmt::format("{}Setting", canvas));
    // A good save first, to give the refused ones something to leave unchanged. Its own three
    // events are then cleared from the list.
    Save(1, 1, "30");
    ear.heard.clear();
    // Nothing, a number in words, a number with a letter after it, a fraction, and a whole number
    // too large for an int, whose limit is 2147483647.
    for (const std::string_view value : {"", "三十", "12a", "1.5", "99999999999"}) {
        Drive::Tap(fmt::format("{}Setting", canvas));
        Save(5, 2, value);
        EXPECT_TRUE(SettingsOpen()) << value;
        EXPECT_THAT(ear.heard, IsEmpty()) << value;
        EXPECT_EQ(Game().defValue, 30) << value;
        // The choices are kept, though the fight does not hear of them.
        EXPECT_EQ(Game().raceType, 5) << value;
        EXPECT_EQ(Game().defType, 2) << value;
        // Race 1 and type 1 from the good save, while the game state already holds 5 and 2.
        EXPECT_EQ(TheDummy().RaceType(), RaceType::野兽) << value;
        EXPECT_EQ(TheDummy().DefType(), DefType::轻甲) << value;
        EXPECT_EQ(TheDummy().def, 30) << value;
        // The label goes with the fight and not with the choices just made.
        EXPECT_EQ(Reads(fmt::format("{}DefShow", canvas)), "种族：野兽\n防御类型：轻甲\n防御值：30");
        // A refused save leaves the window open, and the next pass starts by opening it.
        Drive::Tap(fmt::format("{}CloseBtn", settings));
    }
}

}  // namespace
}  // namespace kelvarin
