/*
 * Runs the scenario runner as a process of its own on small scripts and checks its exit code and
 * what it prints. Play writes the script into a temporary folder, starts the runner there and
 * waits for it. Most scripts are meant to fail, so the tests look for the number of the failing
 * line and for what was found there. Zones and restarts are checked through the clock text that
 * the gallery shows.
 */
#include "engine/core/Files.h"
#include "engine/core/System.h"
#include "support/EngineTest.h"
#include "support/Games.h"
#include "support/Process.h"

namespace kelvarin {
namespace {

// The runner is started inside the folder and given the bare file name, so its findings begin with
// "test.scenario:" and files named in the script are looked up there. The folder is removed only
// after Wait has returned.
Process::Result Play(const std::string& script, const std::vector<std::string>& options = {}) {
    const TempFolder folder;
    EXPECT_TRUE(Files::WriteAtomically(folder / "test.scenario", script));
    std::vector<std::string> command{(System::ExecutableFolder() / "kelvarin-scenario").string(), "test.scenario"};
    command.insert(command.end(), options.begin(), options.end());
    return Process(command, folder.Path()).Wait();
}

// The scenarios that pass show that each command works. This shows that each can fail.
TEST(Runner, ALineThatDoesNotHoldFailsWithWhatWasFound) {
    // The empty second line is dropped when the script is read but still counted, so the line
    // under test is number 4.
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
        {"zone 8", "before the game starts"},
        {"backup saves/camp.json", "before the game starts"},
        {"pause soon", "expected whole seconds"},
        {"expect state /killCount == 0", "no game has been begun"},
        {"wait soon", "expected seconds"},
        {"wait 1 2", "unexpected \"2\""},
        {"jump", "unknown command jump"},
    };
    for (const auto& c : cases) {
        const auto [exitCode, output] = Play(opening + c.line + "\nwait 1\n");
        EXPECT_EQ(exitCode, 1) << c.line;
        EXPECT_THAT(output, testing::AllOf(HasSubstr("test.scenario:4: " + c.line), HasSubstr(c.finding)));
    }
    // The opening passes by itself, so the failures above come from the fourth line.
    EXPECT_EQ(Play(opening).exitCode, 0);
}

TEST(Runner, TheStateIsComparedOnlyWithWhatIsThere) {
    const std::string opening = fmt::format(
        "save \"{}\"\ngallery\ntap GameLayer/Hud/Pages/Services\ntap WindowLayer/Services/Content/Buttons/Load\n",
        (Games::TestTables() / "../scenarios/saves/camp.json").string());
    // The amount in the save is 1200, so the comparisons with it fail right at their limit: 1200
    // is neither unequal to 1200 nor below it, and falls short of 1200.5.
    const std::pair<std::string, std::string> cases[] = {
        {"/resourceSaveData/jinqian == 1", "it is 1200"},
        {"/resourceSaveData/jinqian != 1200", "it is 1200"},
        {"/resourceSaveData/jinqian < 1200", "it is 1200"},
        {"/resourceSaveData/jinqian >= 1200.5", "it is 1200"},
        {"/mapName > 0", "it is \"神魔界\""},
        {"/roleIds/0 != 5", "no such place"},
        {"/killCount = 0", "unknown comparison ="},
        {"/killCount == none", "expected JSON"},
        {"/killCount == 0 1", "unexpected \"1\""},
    };
    for (const auto& [condition, finding] : cases)
        EXPECT_THAT(Play(fmt::format("{}expect state {}", opening, condition)),
                    testing::FieldsAre(1, testing::AllOf(HasSubstr(":5: "), HasSubstr(finding))));
    // The file is read together with its line, before the game starts. The script's name has no
    // folder part, so the message names the file without one.
    for (const std::string_view setting : {"save", "backup"})
        EXPECT_THAT(Play(fmt::format("{} nothing.json\nwait 1", setting)),
                    testing::FieldsAre(1, HasSubstr("cannot read nothing.json")));
}

TEST(Runner, TheDevicesTimeZoneIsTheScenariosFromItsStartAndAfterARestart) {
    const std::string clock =
        "tap GameLayer/Hud/Pages/Services\ntap WindowLayer/Services/Content/Buttons/Clock\nuntil 1 shows ";
    // The default clock is 04:00 in UTC, which is 12:00 at UTC+8 and 23:00 of the day before at
    // UTC-5. The restart adds 7200 seconds to the time reached, two hours in each zone, and in the
    // last case crosses into the new year.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"8", {"2026年01月01日 12:00 UTC+8", "2026年01月01日 14:00 UTC+8"}},
        {"0", {"2026年01月01日 04:00 UTC+0", "2026年01月01日 06:00 UTC+0"}},
        {"-5", {"2025年12月31日 23:00 UTC-5", "2026年01月01日 01:00 UTC-5"}},
    };
    for (const auto& [zone, shown] : cases) {
        // The zone is set once: the second life has it from Progress. The gallery is opened again
        // because the new process starts at the title screen.
        const std::string script = fmt::format("zone {}\ngallery\n{}\"{}\"\nrestart 7200\ngallery\n{}\"{}\"\n", zone,
                                               clock, shown[0], clock, shown[1]);
        EXPECT_THAT(Play(script), testing::FieldsAre(0, testing::_)) << zone;
    }
    // The first two are whole numbers just outside the range; the others are no whole numbers at
    // all.
    for (const std::string_view zone : {"15", "-13", "5.5", "east"})
        EXPECT_THAT(Play(fmt::format("zone {}\ngallery\n", zone)),
                    testing::FieldsAre(1, testing::AllOf(HasSubstr(fmt::format(":1: zone {}", zone)),
                                                         HasSubstr("expected hours from -12 to 14"))));

    // A zone given to the runner holds unless the scenario sets its own.
    const std::string script = clock + "\"{}\"\n";
    // The format string is put together at run time, and fmt takes such a string only through
    // fmt::runtime.
    EXPECT_EQ(Play("gallery\n" + fmt::format(fmt::runtime(script), "12:00 UTC+8"), {"--zone", "8"}).exitCode, 0);
    EXPECT_EQ(Play("zone -5\ngallery\n" + fmt::format(fmt::runtime(script), "23:00 UTC-5"), {"--zone", "8"}).exitCode,
              0);
    // The option parser refuses this before a scenario is read and has exit codes of its own, so
    // any code but 0 will do.
    EXPECT_NE(Play("gallery\n", {"--zone", "15"}).exitCode, 0);
}

TEST(Runner, ALineAfterARestartCanFailAndSoDoesAnEmptyScript) {
    // The third line fails because the gallery is not opened again after the restart. Its number
    // shows that the second life went on behind the restart.
    EXPECT_THAT(Play("gallery\nrestart 1\nexpect visible GameLayer/Hud\n"), testing::FieldsAre(1, HasSubstr(":3: ")));
    // A script of comments alone leaves no lines, which is refused before any life begins.
    EXPECT_THAT(Play("# nothing\n"), testing::FieldsAre(1, HasSubstr("holds no command")));
}

}  // namespace
}  // namespace kelvarin
