#include "engine/core/Files.h"
#include "engine/core/System.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace kelvarin {
namespace {

Process::Result Play(const std::string& script) {
    const TempFolder folder;
    EXPECT_TRUE(Files::WriteAtomically(folder / "test.scenario", script));
    return Process({System::ExecutableFolder() / "kelvarin-scenario", "test.scenario"}, folder.Path()).Wait();
}

// The scenarios that pass show that each command works. This shows that each can fail.
TEST(Runner, ALineThatDoesNotHoldFailsWithWhatWasFound) {
    const std::string opening = "gallery\n\ntap GameLayer/Hud/Pages/Controls  # covers the rest\n";
    const struct {
        std::string line, finding;
    } cases[] = {
        {"tap GameLayer/Hud/Acts/Atk", "is covered by Canvas/WindowLayer/Controls/"},
        {"tap WindowLayer/Texts/Content/CloseBtn", "WindowLayer/Texts is hidden"},
        {"tap WindowLayer/[1]", "has no [1]; it shows Controls"},
        {"hold WindowLayer/Nothing 1", "has no Nothing"},
        {"type WindowLayer/Controls/Content/Status \"a\"", "has no InputField"},
        {"slide WindowLayer/Controls/Content/Input 1", "has no child Track"},
        {"choose WindowLayer/Controls/Content/Options/Dropdown 9", "has no option 9"},
        {"expect visible WindowLayer/Texts", "is hidden"},
        {"expect hidden WindowLayer/Controls", "it is visible"},
        {"expect text WindowLayer/Controls/Content/Status \"点击\"", "it reads \"试试每个控件\""},
        {"until 1 shows \"左对齐\"", "it reads"},
        {"seed 7", "before the game starts"},
        {"wait soon", "expected seconds"},
        {"wait 1 2", "unexpected \"2\""},
        {"jump", "unknown command jump"},
    };
    for (const auto& c : cases) {
        const auto [exitCode, output] = Play(opening + c.line + "\nwait 1\n");
        EXPECT_EQ(exitCode, 1) << c.line;
        EXPECT_THAT(output, testing::AllOf(HasSubstr("test.scenario:4: " + c.line), HasSubstr(c.finding)));
    }
    EXPECT_EQ(Play(opening).exitCode, 0);
}

TEST(Runner, ALineAfterARestartCanFailAndSoDoesAnEmptyScript) {
    EXPECT_THAT(Play("gallery\nrestart 1\nexpect visible GameLayer/Hud\n"), testing::FieldsAre(1, HasSubstr(":3: ")));
    EXPECT_THAT(Play("# nothing\n"), testing::FieldsAre(1, HasSubstr("holds no command")));
}

}  // namespace
}  // namespace kelvarin
