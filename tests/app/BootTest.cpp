/*
 * Drives the start of the game up to the title screen. BootTest installs FakeAccounts, whose
 * answers a test sets before Start and whose calls it reads afterwards. BootServerTest runs an
 * Application against a LoopbackServer and waits in real time for the replies. Together they cover
 * the sign-in, failures that quit or stay, broken tables, the version check and the login at the
 * game server.
 */
#include "BuildSettings.h"
#include "app/Boot.h"
#include "data/player/GameManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace kelvarin {
namespace {

using Answer = AccountService::Answer;

const Account anna{"open-anna", "union-anna", "安娜"};

/// A start of the game with an account service that answers as the test says.
class BootTest : public EngineTest {
protected:
    // The answers of the fake accounts have to be set before this call, since the game asks for
    // them while it starts. The wait lets what follows an answer play out.
    void Start() {
        application.Start();
        Drive::Wait(1);
    }

    static bool ShowsTitle() { return Drive::Find("WindowLayer/Menu") != nullptr; }
    static bool Quits() { return Engine::Get().IsQuitting(); }

    // Installed while the fixture is built, so the game's first account call already reaches the
    // fake.
    FakeAccounts& accounts = FakeAccounts::Install();
};

TEST_F(BootTest, WithAnAccountTheTitleOpensWithoutAskingToSignIn) {
    accounts.current = Answer{anna};
    Start();
    EXPECT_TRUE(ShowsTitle());
    EXPECT_FALSE(Quits());
    // The age check comes last and gets the union id, so it needs the account first. No login call
    // stands between.
    EXPECT_THAT(accounts.calls, ElementsAre("init", "current", "compliance union-anna"));
    EXPECT_EQ(accounts.options.clientId, BuildSettings::clientId);
    EXPECT_EQ(accounts.options.clientToken, BuildSettings::clientToken);
    EXPECT_FALSE(accounts.options.offersAccountSwitch);
    EXPECT_TRUE(accounts.options.usesAgeRanges);
    // The built-in server has answered the login.
    EXPECT_EQ(Game().Time(), unixTime);
}

TEST_F(BootTest, WithoutAnAccountThePlayerSignsInFirst) {
    accounts.current = Answer{};
    accounts.login = Answer{anna};
    Start();
    EXPECT_TRUE(ShowsTitle());
    EXPECT_THAT(accounts.calls, ElementsAre("init", "current", "login public_profile", "compliance union-anna"));
}

TEST_F(BootTest, AnAccountThatCannotBeHadIsShownAndTheGameStaysWhereItIs) {
    accounts.current = Answer{.failure = "网络不可用"};
    Start();
    EXPECT_THAT(Drive::VisibleTexts(Drive::Visible("PromptLayer/Dialog")),
                testing::Contains("获取用户信息失败 网络不可用"));
    EXPECT_FALSE(ShowsTitle());
    EXPECT_FALSE(Quits());
    // A failure at "current" is not taken for a missing account: no login call follows it.
    EXPECT_THAT(accounts.calls, ElementsAre("init", "current"));
}

TEST_F(BootTest, ACancelledLoginEndsTheGame) {
    // The same empty answer means two things. From "current" it says that no one is signed in, and
    // from "login" that the player cancelled.
    accounts.current = Answer{};
    accounts.login = Answer{};
    Start();
    EXPECT_TRUE(Quits());
    EXPECT_FALSE(ShowsTitle());
    EXPECT_THAT(accounts.calls, ElementsAre("init", "current", "login public_profile"));
}

TEST_F(BootTest, AFailedLoginEndsTheGame) {
    accounts.current = Answer{};
    accounts.login = Answer{.failure = "denied"};
    Start();
    EXPECT_TRUE(Quits());
    EXPECT_FALSE(ShowsTitle());
}

TEST_F(BootTest, ALoginThatCannotBeginEndsTheGame) {
    accounts.current = Answer{};
    accounts.loginThrows = true;
    Start();
    EXPECT_TRUE(Quits());
    EXPECT_FALSE(ShowsTitle());
}

// The tables are read in a fixed order, the effect animations before the skills among them, and the first broken one
// stops the start there.
TEST_F(BootTest, TheFirstBrokenTableInTheOrderOfStartUpStopsIt) {
    for (const std::string_view table : {"Animation", "Skill"}) {
        const std::string path = fmt::format("Datas/Csv/{}.csv", table);
        const std::string text = Assets::Get().Read(path);
        // The first line is the header, so firstRow is where the second begins. That row is
        // appended with its line break, which leaves the table with the same row twice.
        const size_t firstRow = text.find('\n') + 1;
        WriteAsset(path, text + text.substr(firstRow, text.find('\n', firstRow) + 1 - firstRow));
    }
    try {
        Start();
        ADD_FAILURE() << "the start went on";
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("Animation"));
        // Both tables are broken, so the missing name shows that reading stopped at the first.
        EXPECT_THAT(failure.what(), testing::Not(testing::HasSubstr("Skill")));
    }
}

TEST_F(BootTest, TheAgeCheckIsOnlyLogged) {
    Start();
    accounts.onCompliance(1030, "未成年");
    EXPECT_THAT(log.lines, testing::Contains("1030未成年"));
}

TEST_F(BootTest, OnlyANewerVersionOffersTheUpdate) {
    accounts.current = Answer{};
    Start();
    // All digits, yet too large for any built-in integer, so it has to count as unreadable and not
    // as newer.
    const std::string huge(5000, '9');
    // The line lies at 42: 41 and 42 offer nothing, and 43 does. Blanks around the number are
    // accepted, as in " 43\n", while "4 3" and "43#" are logged as unreadable.
    const struct {
        std::optional<std::string> err, body;
        bool offered, logged;
    } cases[] = {
        {{}, "42", false, false}, {{}, "41", false, false},       {{}, "43", true, false},  {{}, " 43\n", true, false},
        {{}, "", false, true},    {{}, "abc", false, true},       {{}, "4 3", false, true}, {{}, huge, false, true},
        {{}, "43#", false, true}, {"timed out", {}, false, true},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the checks below see this reply alone.
        accounts.calls.clear();
        log.lines.clear();
        Boot::UpdateGameCallBack(c.err, c.body);
        EXPECT_EQ(accounts.calls == std::vector<std::string>{"update"}, c.offered) << c.body.value_or("");
        EXPECT_EQ(log.lines.size(), c.logged ? 1 : 0) << c.body.value_or("");
    }
    // A long reply is logged in part.
    Boot::UpdateGameCallBack({}, huge);
    EXPECT_THAT(log.lines.back(), HasSubstr("(5000 bytes)"));
    EXPECT_LT(log.lines.back().size(), 200);
}

/// The real services, against a server of the test's.
class BootServerTest : public testing::Test {
protected:
    /// Starts the game against the server, and plays until the title screen is there.
    void Start(const std::string& address) {
        // The option texts are named variables because words holds only pointers into them, which
        // have to stay good until Parse has run.
        const std::string dataOption = "--data-dir=" + folder.Path().string();
        const std::string serverOption = "--server=" + address;
        const char* const words[] = {"kelvarin", dataOption.c_str(), serverOption.c_str()};
        // The application is built here and not with the fixture, because its options need the
        // address of a server that the test starts first.
        application.emplace(Options::Parse(std::size(words), words).value());
        application->Start();
        ASSERT_TRUE(PlayInRealTimeUntil([] { return Drive::Find("WindowLayer/Menu"); }));
    }

    LogWatch log;
    TempFolder folder;
    // Members are destroyed in reverse order, so the application goes before its data folder and
    // the log watch.
    std::optional<Application> application;
};

TEST_F(BootServerTest, ANewerVersionOnTheServerOffersTheUpdateWhichThePlayerMayDecline) {
    // One handler serves both requests: the version path gets 43, and any other path gets the
    // login reply, whose last part is the time checked below.
    const LoopbackServer server([](const auto& request, auto& response) {
        response.body = request.path == "/Kelvarin/VersionCode" ? "43" : "200#1#1767240000";
    });
    Start(server.Address());
    // The two replies may come in either order.
    ASSERT_TRUE(PlayInRealTimeUntil([] { return Drive::Find("UpdatePrompt") && Game().Time() != 0; }));
    EXPECT_TRUE(Game().IsVip());
    EXPECT_EQ(Game().Time(), 1767240000);

    Drive::Tap("UpdatePrompt/Content/Buttons/Cancel");
    EXPECT_FALSE(Drive::Find("UpdatePrompt"));
    EXPECT_TRUE(Drive::Find("WindowLayer/Menu/Buttons/EnterGame"));
}

TEST_F(BootServerTest, AnUnreachableServerOnlyLeavesLinesInTheLog) {
    const auto IsFailure = [](const std::string& line) { return line.find("failed") != std::string::npos; };
    std::string address;
    {
        // Started only to obtain an address. The server is gone at the end of the block, so
        // nothing answers there when the game starts.
        const LoopbackServer gone([](const auto&, auto&) {});
        address = gone.Address();
    }
    Start(address);
    // Two lines are expected, one for each request. They are waited for because the failures
    // arrive while the game already runs.
    ASSERT_TRUE(PlayInRealTimeUntil([&] { return std::ranges::count_if(log.lines, IsFailure) == 2; }));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("the version check failed")));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("the login at the game server failed")));
    EXPECT_FALSE(Drive::Find("UpdatePrompt"));
    EXPECT_FALSE(Game().IsVip());
    EXPECT_EQ(Game().Time(), 0);
    EXPECT_TRUE(Drive::Find("WindowLayer/Menu/Buttons/EnterGame"));
}

}  // namespace
}  // namespace kelvarin
