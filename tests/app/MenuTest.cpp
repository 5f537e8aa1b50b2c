/*
 * Walks the title screen of a started application by taps, waits and emitted events, and checks
 * when the main scene opens and what the save file and its backup then hold. Tests that need saves
 * or a role table in place write them before Open, which starts the application. A cloud save
 * comes in by two ways: the button with its question, or a LoadCloudSave event emitted by the test
 * itself, which needs no download. The portrait test instead watches the two cards frame by frame.
 */
#include <set>

#include "data/player/GameManager.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "save/SaveManager.h"
#include "support/EngineTest.h"
#include "support/Games.h"

namespace kelvarin {
namespace {

bool NotEmpty(std::string_view text) {
    return !text.empty();
}

/// The title screen of a started game, which leads into a main scene of the test's own.
class MenuTest : public EngineTest {
protected:
    // The scene has to exist before a tap leads out of the title. A bare node will do, since the
    // tests ask only whether a node named Main is found.
    MenuTest() { WriteAsset("Scenes/Main.xml", "<Node/>"); }

    // A failed ASSERT ends only this helper, so the calling test still runs on after it.
    void Open() {
        application.Start();
        ASSERT_TRUE(Drive::WaitUntil(1, [] { return Drive::Find("WindowLayer/Menu"); }));
    }

    static bool InMain() { return Scene::Get().Find("Main") != nullptr; }
    // False for a node that is missing as well as for one that is there but inactive, itself or
    // through a parent.
    static bool Shows(std::string_view path) {
        const Node* node = Drive::Find(path);
        return node && node->IsActiveInHierarchy();
    }
    /// Taps a button of the title, then yes or no in the question that it asks.
    static void Answer(std::string_view button, std::string_view answer) {
        Drive::Tap(fmt::format("WindowLayer/Menu/Buttons/{}", button));
        // The question has to come up before its answer can be tapped; the steps after the answer
        // let it take effect before the caller checks anything.
        Drive::Wait(0.3f);
        Drive::Tap(fmt::format("PromptLayer/ConfirmDialog/Content/{}", answer));
        Drive::Step(2);
    }

    // Plain words serve as contents: the tests compare the text afterwards to see which file was
    // touched.
    static void WriteSaves(std::string_view save, std::string_view backup) {
        ASSERT_TRUE(Files::WriteAtomically(Saves().FileName(), save));
        ASSERT_TRUE(Files::WriteAtomically(Saves().FileNameDist(), backup));
    }
    static std::optional<std::string> SaveFile() { return Files::Read(Saves().FileName()); }
    static std::optional<std::string> BackupFile() { return Files::Read(Saves().FileNameDist()); }
};

TEST_F(MenuTest, ShowsTheVersionAndWithoutASaveOffersNoNewGame) {
    Open();
    EXPECT_THAT(Drive::VisibleTexts(Drive::Visible("WindowLayer/Menu/Version")), ElementsAre("当前版本：1.42"));
    EXPECT_FALSE(Shows("WindowLayer/Menu/Buttons/NewGame"));

    Drive::Tap("WindowLayer/Menu/Buttons/EnterGame");
    Drive::Step();
    EXPECT_TRUE(InMain());
}

TEST_F(MenuTest, GoingOnKeepsTheSave) {
    WriteSaves("save", "backup");
    Open();
    EXPECT_TRUE(Shows("WindowLayer/Menu/Buttons/NewGame"));
    Drive::Tap("WindowLayer/Menu/Buttons/EnterGame");
    Drive::Step();
    EXPECT_TRUE(InMain());
    EXPECT_EQ(SaveFile(), "save");
}

TEST_F(MenuTest, ANewGameIsAskedForAndDeletesTheSaveButNotItsBackup) {
    WriteSaves("save", "backup");
    Open();
    // Refusing leaves the title standing, so the same button can ask a second time below.
    Answer("NewGame", "No");
    EXPECT_FALSE(InMain());
    EXPECT_EQ(SaveFile(), "save");

    Answer("NewGame", "Yes");
    EXPECT_TRUE(InMain());
    // Asks whether there is a file to read at all, not whether its text is empty.
    EXPECT_FALSE(SaveFile());
    EXPECT_EQ(BackupFile(), "backup");
}

TEST_F(MenuTest, TheCloudSaveIsAskedForThenTakesThePlaceOfTheSave) {
    Open();
    Games::BeginNew();
    Game().AddResource(ResourceType::金钱, 4321);
    Saves().CloudSave();
    // Until the box that says it was stored is gone.
    Drive::Wait(1.5f);
    // One more than what was uploaded, so the local save and the cloud's 4321 can be told apart
    // once one has replaced the other.
    Game().AddResource(ResourceType::金钱, 1);
    ASSERT_TRUE(Saves().Save(true));
    const std::optional<std::string> local = SaveFile();

    Drive::Tap("WindowLayer/Menu/Buttons/CloudGame");
    Drive::Wait(0.3f);
    EXPECT_THAT(Drive::VisibleTexts(Drive::Visible("PromptLayer/ConfirmDialog")),
                testing::Contains(HasSubstr("加载云存档每日仅限一次机会")));
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_TRUE(Drive::WaitUntil(1, InMain));
    EXPECT_EQ(BackupFile(), local);
    EXPECT_EQ(JsonSaveToSave(SaveFile().value()).resourceSaveData.jinqian, 4321);
}

TEST_F(MenuTest, ADownloadThatArrivesOnceTheGameIsOnItsWayInChangesNothing) {
    WriteSaves("save", "backup");
    Open();
    Games::BeginNew();
    // A complete save, so that only the moment of its arrival can be the reason for ignoring it.
    // The event goes out after the tap and before the next step.
    const Save cloud = Saves().GetSave(true);
    Drive::Tap("WindowLayer/Menu/Buttons/EnterGame");
    Events().Emit(EventText::LoadCloudSave, cloud);
    Drive::Step();
    EXPECT_TRUE(InMain());
    EXPECT_EQ(SaveFile(), "save");
    EXPECT_EQ(BackupFile(), "backup");
}

TEST_F(MenuTest, ACloudLoadWithoutASaveIsShownAndChangesNothing) {
    WriteSaves("save", "backup");
    Open();
    // One payload holds nothing, the other a number instead of a Save. The dialog is closed in
    // each round, so the second payload has to bring up its own.
    for (const Payload payload : {Payload{}, Payload{7}}) {
        Events().Emit(EventText::LoadCloudSave, payload);
        Drive::Step();
        EXPECT_THAT(Drive::VisibleTexts(Drive::Visible("PromptLayer/Dialog")), testing::Contains("云存档加载失败"));
        Drive::Tap("PromptLayer/Dialog/Content/Btn");
    }
    EXPECT_FALSE(InMain());
    EXPECT_EQ(SaveFile(), "save");
    EXPECT_EQ(BackupFile(), "backup");
}

TEST_F(MenuTest, ALoadedCloudSaveTakesThePlaceOfTheSaveWhichBecomesTheBackup) {
    Open();
    Games::BeginNew();
    ASSERT_TRUE(Saves().Save(true));
    const std::optional<std::string> local = SaveFile();

    Game().AddResource(ResourceType::金钱, 4321);
    const Save cloud = Saves().GetSave(true);
    Events().Emit(EventText::LoadCloudSave, cloud);
    Drive::Step();
    EXPECT_TRUE(InMain());
    EXPECT_EQ(BackupFile(), local);
    EXPECT_THAT(SaveFile().value_or(""), HasSubstr("4321"));
}

TEST_F(MenuTest, ThePortraitsChangeEveryFiveSecondsToRowsOfTheRoleTable) {
    // The tests' own role table, whose ids have gaps.
    std::filesystem::copy(Games::TestTables(), assetFolder.Path(), std::filesystem::copy_options::recursive);
    std::set<std::string> portraits;
    const std::string table = Files::Read(assetFolder / "Datas/Csv/Role.csv").value();
    const std::vector<std::string_view> rows = Split(table, '\n');
    // Row 0 is passed over, and reading ends at the first empty row.
    for (size_t row = 1; row < rows.size() && NotEmpty(rows[row]); ++row) {
        const std::string path = fmt::format("Prefabs/UI/Role/{}", Split(rows[row], ',').at(20));
        WriteAsset(path + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="180"><rect/></svg>)");
        portraits.insert(path);
    }
    // The shown portraits must come from this set, so the later demand for more than three could
    // not be met with fewer here.
    ASSERT_GT(portraits.size(), 3);
    Open();

    Image& left = Drive::Visible("WindowLayer/Menu/Portraits/Card/RoleImage").Get<Image>();
    Image& right = Drive::Visible("WindowLayer/Menu/Portraits/Card2/RoleImage2").Get<Image>();
    std::set<std::string> shown;
    std::vector<int> changes;
    const Sprite* last = left.GetSprite();
    // Forty seconds, time for about eight changes.
    for (int frame = 0; frame < 40 * Drive::framesPerSecond; ++frame) {
        Drive::Step();
        shown.insert({left.GetSprite()->Path(), right.GetSprite()->Path()});
        if (std::exchange(last, left.GetSprite()) != last) changes.push_back(frame);
    }
    EXPECT_THAT(shown, testing::Each(testing::AnyOfArray(portraits.begin(), portraits.end())));
    EXPECT_GT(shown.size(), 3);
    EXPECT_THAT(left.GetNode().Box().Size(), IsNear(200, 180));

    // The same portrait may be drawn twice in a row, which shows no change, but a change only ever comes a whole number
    // of five seconds after the one before.
    constexpr int period = 5 * Drive::framesPerSecond;
    ASSERT_GE(changes.size(), 3);
    for (size_t i = 1; i < changes.size(); ++i) {
        const int apart = changes[i] - changes[i - 1];
        // Rounds to the nearest whole number of periods. With a period of 300 frames, a gap of 601
        // gives (601 + 150) / 300 = 2, and 601 is within one frame of 600.
        const int periods = (apart + period / 2) / period;
        EXPECT_NEAR(apart, periods * period, 1) << apart;
        // Without this a gap of one frame would pass, as it rounds to 0 periods and lies within
        // one frame of 0.
        EXPECT_GE(apart, period - 1);
    }
}

}  // namespace
}  // namespace kelvarin
