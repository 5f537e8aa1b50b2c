/*
 * Plays the idle battle for many game hours as fast as frames can be computed and judges whether
 * the game keeps growing or slowing down. Each hour steps the engine through Drive, starts a new
 * run when none is going, and then logs memory, node counts and frame cost as one Hour. At the end
 * the last hour is compared with the second, leaving the first for the game to fill its pools.
 * Game time comes from a fixed clock and counted frames, while the frame cost is measured on the
 * real steady clock.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/Application.h"
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "engine/core/Clock.h"
#include "framework/events/EventManager.h"
#include "save/SaveManager.h"
#include "support/Drive.h"
#include "support/FakeAccounts.h"
#include "support/Games.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

namespace kelvarin {
namespace {

/// Noon of 2026-01-01 in UTC+8: the device's clock stands still, as in the test player.
constexpr std::int64_t fixedTime = 1767240000;

/// What one game hour of the run leaves behind.
struct Hour {
    // Resident memory of the whole process, in units of 1024 * 1024 bytes.
    double residentMb = 0;
    int nodes = 0;
    /// The nodes below each of the places where the game keeps what it makes again and again.
    std::map<std::string, int> pools;
    // Real time averaged over all frames of the hour, restarts included.
    double msPerFrame = 0;
    // How often the minute's check found no idle battle showing and began one, a first start
    // included.
    int restarts = 0;
};

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give 100. If
// the file cannot be read the result is 0.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Counts the node itself too, so a leaf gives 1; Pools subtracts that one again.
int CountBelow(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountBelow(*child);
    return count;
}

/// The pools by the names of their nodes: thrown things, graves, the bars, numbers and pop-ups of the battle screen.
std::map<std::string, int> Pools() {
    // Nodes that share a name are added up. A name that is not in the scene still gets an entry,
    // with 0, which lets Main look up each pool in the second hour with at().
    std::map<std::string, int> pools;
    for (const std::string_view name : {"ThrowPool", "Grave", "BattleCanvas"}) {
        int count = 0;
        Scene::Get().Root().Visit([&](Node& node) {
            if (node.name == name) count += CountBelow(node) - 1;
        });
        pools.emplace(name, count);
    }
    return pools;
}

bool Idling() {
    const Node* canvas = Drive::Find("GameLayer/GuajiCanvas");
    return canvas && canvas->IsActiveInHierarchy();
}

int Main(int argc, char** argv) {
    int hours = 12;
    std::uint32_t seed = 1;
    // Added to the second hour's memory to give the limit for the last hour.
    double growthMb = 20;
    CLI::App parser(
        "Idles on the hardest place of a late game for many game hours, undrawn, and prints what each hour "
        "leaves: memory, nodes, pools and the cost of a frame. Fails when they do not stay flat.",
        "kelvarin-soak");
    // At least two hours, because log[1] is read after the loop.
    parser.add_option("--hours", hours, "Game hours to idle")->check(CLI::Range(2, 1000));
    parser.add_option("--seed", seed, "The random seed");
    parser.add_option("--growth", growthMb, "Megabytes that memory may grow between the first hour and the last");
    CLI11_PARSE(parser, argc, argv);

    int errors = 0;
    PrintWarnings(errors);
    // Set before the application is built, so that its start already sees the fixed time.
    Clock::Replace([] { return fixedTime; });
    // Declared before the application and therefore destroyed after it, so the data folder
    // outlasts its user.
    TempFolder data;
    Application application({.dataFolder = data.Path(), .seed = seed});
    FakeAccounts::Install();
    application.Start();
    Drive::Step();
    Games::BeginLate();
    // The late game has to be saved before the main scene is loaded; if that fails, the run ends
    // without a measurement.
    if (!Saves().Save(true)) return EXIT_FAILURE;
    Scene::Get().Load("Scenes/Main");
    Drive::Step(2);

    // The last key is the place to idle on; back() needs the table to have at least one.
    const int place = Cities().tansuoDatas.Keys().back();
    std::vector<Hour> log;
    fmt::print("hour  resident MB  nodes  ThrowPool  Grave  BattleCanvas  ms a frame  restarts\n");
    for (int hour = 1; hour <= hours; ++hour) {
        Hour& now = log.emplace_back();
        const auto started = std::chrono::steady_clock::now();
        // Frames in a game minute. At 30 frames a second it would be 1800, and an hour 108000.
        constexpr int minute = 60 * Drive::framesPerSecond;
        for (int minutes = 0; minutes < 60; ++minutes) {
            // A run that the army lost is begun again, as a player would.
            if (!Idling()) {
                Events().Emit(EventText::GuajiTansuo, place);
                ++now.restarts;
            }
            Drive::Step(minute);
        }
        // Taken before the counting below, so that walking the tree does not add to the cost of a
        // frame.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        now.msPerFrame = seconds * 1000 / (60.0 * minute);
        now.residentMb = ResidentMb();
        now.nodes = CountBelow(Scene::Get().Root());
        now.pools = Pools();
        fmt::print("{:>4}  {:>11.1f}  {:>5}  {:>9}  {:>5}  {:>12}  {:>10.3f}  {:>8}\n", hour, now.residentMb, now.nodes,
                   now.pools["ThrowPool"], now.pools["Grave"], now.pools["BattleCanvas"], now.msPerFrame, now.restarts);
        // Shows each hour as it ends, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }

    // Flat after the first hour: what the second hour reached is what the last one may reach, give or take.
    const Hour& second = log[1];
    const Hour& last = log.back();
    std::vector<std::string> faults;
    if (last.residentMb > second.residentMb + growthMb)
        faults.push_back(fmt::format("memory grew from {:.1f} to {:.1f} MB", second.residentMb, last.residentMb));
    // For the printed summary alone; it has no part in the verdict.
    int mostNodes = 0;
    for (size_t hour = 1; hour < log.size(); ++hour) mostNodes = std::max(mostNodes, log[hour].nodes);
    // Half as much again plus 200: from 1000 nodes up to 1700 pass. The fixed part keeps small
    // counts from failing over a few nodes.
    if (last.nodes > second.nodes * 3 / 2 + 200)
        faults.push_back(fmt::format("the nodes grew from {} to {}", second.nodes, last.nodes));
    // The same rule with 100 to spare, so a pool that was empty in the second hour may hold 100.
    for (const auto& [pool, count] : last.pools)
        if (count > second.pools.at(pool) * 3 / 2 + 100)
            faults.push_back(fmt::format("{} grew from {} to {}", pool, second.pools.at(pool), count));
    // A quarter more is allowed, as timing varies with the machine's load: 2 ms may become 2.5.
    if (last.msPerFrame > second.msPerFrame * 1.25)
        faults.push_back(fmt::format("a frame cost {:.3f} ms in the second hour and {:.3f} in the last",
                                     second.msPerFrame, last.msPerFrame));
    if (errors > 0) faults.push_back(fmt::format("{} errors were logged", errors));
    for (const std::string& fault : faults) fmt::print(stderr, "not flat: {}\n", fault);
    fmt::print("most nodes after the first hour: {}\n", mostNodes);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvarin

int main(int argc, char** argv) {
    return kelvarin::RunTool("kelvarin-soak", kelvarin::Main, argc, argv);
}
