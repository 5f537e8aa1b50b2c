/*
 * Plays one seeded run from the command line and turns its report into printed lines and an exit
 * code. Main reads the options into Settings, sets up the log, clock, data folder, application,
 * rules and battlefield, and hands control to Player::Play, which calls back at each milestone.
 * The summary joins that report with the game state the run left behind. The exit code is 0 for
 * the goal met, 2 for a stall, 3 for time run out and 4 for logged errors.
 */
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "battle/Battle.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "engine/core/Clock.h"
#include "playthrough/Player.h"
#include "playthrough/Quiet.h"
#include "support/Games.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

namespace kelvarin {
namespace {

constexpr std::string_view leftOut =
    "no gift codes, no videos of the gift dialog and no restocks of the shop for a video; the starting skill and the "
    "idle runs are taken as a player gets them";

/// Noon of 2026-01-01 in UTC+8: the device's clock stands still, so that no day renews anything.
constexpr std::int64_t fixedTime = 1767240000;

// The widths keep the columns straight: a time such as 1:02:03 gets two spaces in front, and 11 is
// the length of "exploration", the longest kind.
std::string Line(const Playthrough::Milestone& m) {
    return fmt::format("{:>9}  {:<11}  {}  (army {}, hero level {})", Playthrough::Clock(m.seconds), m.kind, m.name,
                       m.armySize, m.heroLevel);
}

/// The hero, each hero and each kind of troop with its level: "勇者 120, 骑士 118, 剑士 ×8 115".
std::string ArmyLine() {
    // Needs a game that has been begun, since it reads through the hero's pointer; Main calls this
    // after Play, so it shows the army as the run left it.
    const GameManager& game = Game();
    std::vector<std::string> units{
        fmt::format("{} {}", Roles().RoleName(game.player->roleId), Roles().RoleLevel(*game.player))};
    for (const auto& hero : game.roles)
        units.push_back(fmt::format("{} {}", Roles().RoleName(hero->roleId), Roles().RoleLevel(*hero)));
    std::map<int, int> troops;
    // A kind not yet met starts at zero, so roleIds 3, 3, 5 give two of 3 and one of 5, listed in
    // order of id.
    for (const int roleId : game.roleIds) ++troops[roleId];
    for (const auto& [roleId, count] : troops)
        units.push_back(fmt::format("{} ×{} {}", Roles().RoleName(roleId), count, game.GetArmyLevel(roleId)));
    return fmt::format("{}", fmt::join(units, ", "));
}

int Main(int argc, char** argv) {
    std::uint32_t seed = 1;
    std::optional<int> untilCity;
    std::vector<std::string> forbidden;
    std::optional<double> wipeAt;
    CLI::App parser("Plays the shipped content from a new game, undrawn, and prints when each thing was first won.",
                    "kelvarin-playthrough");
    parser.add_option("--seed", seed, "The random seed");
    parser.add_option("--until-city", untilCity, "Stop once every exploration and challenge of this city is won")
        ->type_name("ID");
    // "--forbid recruit,forge" gives two entries; any other word is refused at parsing.
    parser.add_option("--forbid", forbidden, "Play without some of: recruit, equip, forge")
        ->delimiter(',')
        ->check(CLI::IsMember({"recruit", "equip", "forge"}));
    parser.add_option("--wipe-at", wipeAt, "At this game hour lose every unit and the purse")->type_name("HOURS");
    // Returns from Main on a bad option or --help, before the log, clock or data folder is set up.
    CLI11_PARSE(parser, argc, argv);

    Playthrough::Settings settings{.untilCity = untilCity, .wipeAtHour = wipeAt};
    settings.mayRecruit = !Contains(forbidden, std::string("recruit"));
    settings.mayEquip = !Contains(forbidden, std::string("equip"));
    settings.mayForge = !Contains(forbidden, std::string("forge"));

    // What the rules log as they go is not the player's; a warning or an error is shown, and an error fails the run.
    int errors = 0;
    // Set before start-up, so that errors logged while the application and the rules start count
    // too.
    PrintWarnings(errors);
    Clock::Replace([] { return fixedTime; });
    // Declared before the application so that the folder outlives it: locals are destroyed in
    // reverse order.
    TempFolder data;
    Application application({.dataFolder = data.Path(), .seed = seed});
    Playthrough::Quiet quiet;
    Games::StartRules();
    Battle& battle = Games::MakeBattle();
    Game().showDamage = false;
    Playthrough::Player player(battle, settings);

    fmt::print("seed {}, goal: {}; {}", seed, untilCity ? fmt::format("city {} done", *untilCity) : "the last boss",
               leftOut);
    if (!forbidden.empty()) fmt::print("; forbidden: {}", fmt::join(forbidden, ", "));
    if (wipeAt) fmt::print("; wiped at hour {}", *wipeAt);
    fmt::print("\n");
    // Measured with steady_clock, since Clock now stands still.
    const auto started = std::chrono::steady_clock::now();
    const Playthrough::Report report = player.Play([](const Playthrough::Milestone& m) {
        fmt::print("{}\n", Line(m));
        // Flushed at each line, since piped output is otherwise held in a buffer and a long run
        // would seem silent.
        std::fflush(stdout);
    });
    const double machine = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    fmt::print("starting skill: {}\n", report.startingSkill);
    fmt::print("army at the end: {}\n", ArmyLine());
    fmt::print("first troops: {}\n", report.firstTroops ? Playthrough::Clock(*report.firstTroops) : "never");
    fmt::print("losses: {} (and {} idle runs that fell)\n", report.losses, report.idleLosses);
    fmt::print("longest stretch without anything new: {}, from {} at {} to {} at {}\n",
               Playthrough::Clock(report.longestGap), report.gapFrom, Playthrough::Clock(report.gapStart), report.gapTo,
               Playthrough::Clock(report.gapStart + report.longestGap));
    // The floor of a millisecond avoids a division by zero; 7200 game seconds in 4 machine seconds
    // print as 1800.
    fmt::print("speed: {:.0f} game seconds a machine second ({} frames played, {} ticks of gathering skipped)\n",
               report.seconds / std::max(machine, 1e-3), report.frames, report.skippedTicks);
    // Tested ahead of the ending, so a run that reached its goal still fails if an error was
    // logged.
    if (errors > 0) {
        fmt::print("failed: the rules logged {} errors\n", errors);
        return 4;
    }
    switch (report.ending) {
        case Playthrough::Ending::达成:
            fmt::print("reached {} at {}\n", report.goal, Playthrough::Clock(report.seconds));
            return EXIT_SUCCESS;
        case Playthrough::Ending::停滞:
            fmt::print("stuck: nothing new for {} game hours, at {}; goal {}\n", settings.hoursStuck,
                       Playthrough::Clock(report.seconds), report.goal);
            return 2;
        case Playthrough::Ending::超时:
            fmt::print("gave up: {} game hours passed without reaching {}\n", settings.hoursAtMost, report.goal);
            return 3;
    }
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvarin

int main(int argc, char** argv) {
    return kelvarin::RunTool("kelvarin-playthrough", kelvarin::Main, argc, argv);
}
