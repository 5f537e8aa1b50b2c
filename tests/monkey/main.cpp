/*
 * Runs the monkey from the command line and prints a summary with the seed that repeats the run.
 * Troop hands its callbacks to Lives, which plays one life after another, while the progress lies
 * in shared memory and the saves in one temporary folder. The summary is read from that same
 * progress once all lives are over.
 */
#include <chrono>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "monkey/Monkey.h"
#include "support/Lives.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

namespace kelvarin {
namespace {

/// Plays the monkey, each life of the game in a process of its own: nothing but the data folder survives a restart,
/// and even a crash is reported with the inputs that led to it.
class Troop {
public:
    // The progress is placed in shared memory because a life counts its inputs in its own process,
    // and ordinary memory would not carry them back.
    Troop(MonkeyStart start, std::uint32_t seed, std::uint64_t inputs, bool verbose)
        : _start(start),
          _progress(
              &Lives::Shared<MonkeyProgress>(MonkeyProgress{.seed = seed, .wanted = inputs, .verbose = verbose})) {}

    bool Run() {
        return Lives::Play([this] { return Live(); }, [this](std::string_view finding) { return Fail(finding); });
    }

    const MonkeyProgress& Progress() const { return *_progress; }

private:
    // Plays one life and gives its exit code: success when all inputs are made, or the code for a
    // failure already printed here. A restart does not return at all, but leaves the process from
    // within Play with a code of its own.
    int Live() {
        // Declared outside the try block so that the handler can still read the history. If the
        // constructor throws, it stays empty and there is no history to print.
        std::optional<Monkey> monkey;
        try {
            monkey.emplace(_dataFolder.Path(), _start, *_progress);
            monkey->Play();
            return EXIT_SUCCESS;
        } catch (const std::exception& failure) {
            Fail(failure.what());
            if (monkey) fmt::print(stderr, "the last inputs:\n  {}\n", monkey->History());
            return Lives::reportedExitCode;
        }
    }

    // Always returns false, so that Run can pass it on as the result.
    bool Fail(std::string_view finding) const {
        fmt::print(stderr, "kelvarin-monkey --seed {}: at input {} in life {}: {}\n", _progress->seed,
                   _progress->inputs, _progress->life, finding);
        return false;
    }

    MonkeyStart _start;
    // One folder for all lives, so that a life finds the saves of the one before.
    TempFolder _dataFolder;
    MonkeyProgress* _progress = nullptr;
};

int Main(int argc, char** argv) {
    std::uint32_t seed = 1;
    std::uint64_t inputs = 1000;
    MonkeyStart start = MonkeyStart::New;
    CLI::App parser("Taps, holds, drags and types at random over the game, and fails on what goes wrong.",
                    "kelvarin-monkey");
    parser.add_option("--seed", seed, "The monkey's and the game's random seed");
    parser.add_option("--inputs", inputs, "How many inputs to make");
    parser.add_option("--save", start, "Begin a new game, or from the mid-game or the late save")
        ->transform(CLI::CheckedTransformer(std::map<std::string, MonkeyStart>{
            {"new", MonkeyStart::New}, {"mid", MonkeyStart::Mid}, {"late", MonkeyStart::Late}}));
    bool verbose = false;
    parser.add_flag("--verbose", verbose, "Print each input with the screens that it is made on");
    // Returns from here on a bad option or a call for help, before any game starts.
    CLI11_PARSE(parser, argc, argv);

    // The device is in UTC+8, as the scenarios' is by default, so that a seed plays the same everywhere.
    setenv("TZ", "<+08>-8", 1);
    // Makes the C library take up the zone just set. In this notation the sign is reversed, so -8
    // lies east of Greenwich. It must come before the lives start, as they inherit it.
    tzset();
    const auto began = std::chrono::steady_clock::now();
    Troop troop(start, seed, inputs, verbose);
    const bool passed = troop.Run();
    const MonkeyProgress& progress = troop.Progress();
    // Lives count from 0, so two restarts leave life at 2 and print as 3 lives.
    fmt::print("kelvarin-monkey --seed {}: {} inputs in {:.0f} s over {} lives, {} saves checked, {} ways back\n", seed,
               progress.inputs, std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count(),
               progress.life + 1, progress.saveChecks, progress.escapes);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvarin

int main(int argc, char** argv) {
    return kelvarin::RunTool("kelvarin-monkey", kelvarin::Main, argc, argv);
}
