/*
 * Checks how the game starts, refuses to start and quits. Most tests run the real executable
 * beside the test as a child process, and match the pair that Wait() returns: the exit code, then
 * the output. The others build an Engine or an Application inside the test process, where an
 * exception or the effect of an option can be seen directly.
 */
#include <csignal>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "framework/HttpUtils.h"
#include "framework/Param.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace kelvarin {
namespace {

const std::filesystem::path game = System::ExecutableFolder() / "kelvarin";

/// Matches a run that failed and said why in a single line.
auto IsRefusal(const std::string& reason) {
    // The expression has to match the whole output, so a second line fails the test even when the
    // reason is in the first.
    return testing::FieldsAre(1, testing::AllOf(testing::MatchesRegex("kelvarin: [^\n]*\n"), HasSubstr(reason)));
}

TEST(Start, ABadOptionGetsOneLine) {
    // "540" lacks its second number, while "0x0" and "99999x960" are well formed and refused for
    // their range. No folder can be made below /dev/null, because it is not a folder.
    const struct {
        std::string option, value, reason;
    } cases[] = {
        {"--size", "540", "--size"},
        {"--size", "0x0", "--size"},
        {"--size", "99999x960", "--size"},
        {"--seed", "-1", "--seed"},
        {"--server", "ftp://game.example", "--server"},
        {"--data-dir", "/dev/null/saves", "cannot make the data folder"},
        {"--colour", "red", "--colour"},
    };
    for (const auto& c : cases) EXPECT_THAT(Process({game, c.option, c.value}).Wait(), IsRefusal(c.reason));
}

TEST(Start, HelpAndVersionArePrintedWithoutStarting) {
    EXPECT_THAT(Process({game, "--help"}).Wait(), testing::FieldsAre(0, HasSubstr("--data-dir DIR")));
    EXPECT_THAT(Process({game, "--version"}).Wait(), testing::FieldsAre(0, "Kelvarin 1.42\n"));
}

TEST(Start, MissingAssetsOrAMissingFontAreNamed) {
    const TempFolder folder;
    // The game looks for its assets beside itself, so a copy that stands alone finds none.
    std::filesystem::copy_file(game, folder / "kelvarin");
    EXPECT_THAT(Process({folder / "kelvarin", "--data-dir", folder / "data"}).Wait(), IsRefusal("assets is missing"));

    const EngineConfig fontless{.assetFolders = {folder.Path()}, .font = "nowhere.ttf"};
    EXPECT_THAT([&] { Engine engine(fontless); }, Fails("the font nowhere.ttf is missing"));
}

TEST(Start, RunsFromAnyFolderKeepsASecondGameOutAndQuitsCleanly) {
    const TempFolder folder;
    // Both runs get the same working folder and the same relative data folder, so they compete for
    // one lock. The offscreen driver spares them a display.
    const std::vector<std::string> command{"env", "SDL_VIDEODRIVER=offscreen", game, "--size=135x240",
                                           "--data-dir=data"};
    Process first(command, folder.Path());
    // The window's library takes this signal for a request to close, from the moment that it is started.
    ASSERT_TRUE(first.WaitUntilItHandles(SIGTERM));

    // This has to run while the first game is still alive and holds the folder.
    EXPECT_THAT(Process(command, folder.Path()).Wait(), IsRefusal("already running"));

    first.Signal(SIGTERM);
    EXPECT_THAT(first.Wait(), testing::FieldsAre(0, testing::Not(HasSubstr("ERROR"))));
    // Taking the lock here shows that the first game gave it up when it quit.
    EXPECT_NO_THROW(DataFolderLock(folder / "data"));
}

TEST(Start, TheOptionsChooseTheServerAndTheSeed) {
    const TempFolder folder;
    const LoopbackServer server([](const auto& request, auto& response) { response.body = "at " + request.path; });
    // The address ends in a slash and the path below begins with one, yet the server must see a
    // single slash: "/game/Common/Time".
    const std::string address = server.Address() + "/game/";
    const char* const words[] = {"kelvarin", "--data-dir", folder.Path().c_str(), "--server", address.c_str(),
                                 "--seed",   "5489"};
    const Application application(Options::Parse(std::size(words), words).value());

    std::optional<std::string> reply;
    HttpUtils::Post(Param::domain + "/Common/Time", Form{}, [&](const auto&, const auto& body) { reply = body; });
    // The reply arrives through the callback while frames run, so the test has to keep playing
    // until it is there.
    PlayInRealTimeUntil([&] { return reply.has_value(); });

    EXPECT_EQ(reply, "at /game/Common/Time");
    // The expected number depends on how many draws were made since the seed was set. A new draw
    // during the start would shift it.
    EXPECT_EQ(Random::Int(0, 999), 814);
}

}  // namespace
}  // namespace kelvarin
