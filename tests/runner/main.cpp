/*
 * Reads the command line, gives the game a fresh data folder and plays one scenario in it.
 * Scenario hands Live and Fail to Lives::Play: Live plays one life from the line that the shared
 * Progress names, and Fail prints a finding under that line. The exit code tells whether the
 * scenario held.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "runner/Life.h"
#include "support/Lives.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

namespace kelvarin {
namespace {

/// Plays a scenario, each life of the game in a process of its own: nothing but the data folder survives a restart, and
/// even a crash is reported with its line.
class Scenario {
public:
    // _file is declared before _script, so it is already set when ReadScript uses it.
    Scenario(std::filesystem::path file, ScenarioSetup setup)
        : _file(std::move(file)), _script(ReadScript(_file)), _setup(std::move(setup)) {
        if (_script.empty()) throw Failure("{} holds no command", _file.string());
        _progress = &Lives::Shared<Progress>();
        // The zone of the command line goes in before the first life; a zone line in the scenario
        // overwrites it.
        _progress->zone = _setup.zone;
    }

    bool Run() {
        return Lives::Play([this] { return Live(); }, [this](std::string_view finding) { return Fail(finding); });
    }

private:
    int Live() {
        try {
            Life(_setup, *_progress).Play(_script);
            return EXIT_SUCCESS;
        } catch (const std::exception& failure) {
            // Printed here, where the exception's text is at hand; the exit code marks the finding
            // as reported.
            Fail(failure.what());
            return Lives::reportedExitCode;
        }
    }

    bool Fail(std::string_view finding) const {
        // After a restart on the last of five lines the index is 5, so a failed start is shown
        // under the last line, index 4. The constructor refuses an empty script, so size() - 1
        // does not wrap.
        const ScriptLine& line = _script[std::min(_progress->line, _script.size() - 1)];
        fmt::print(stderr, "{}:{}: {}\n  {}\n", _file.string(), line.number, line.text, finding);
        return false;
    }

    std::filesystem::path _file;
    std::vector<ScriptLine> _script;
    ScenarioSetup _setup;
    Progress* _progress = nullptr;
};

int Main(int argc, char** argv) {
    std::string file;
    std::string shots;
    std::string size = "1080x1920";
    std::optional<int> zone;
    CLI::App parser("Plays a scenario against the game. docs/testing.md has the commands.", "kelvarin-scenario");
    parser.add_option("FILE", file, "The scenario")->required();
    parser.add_option("--shots", shots, "Write screenshots into this folder")->type_name("DIR");
    parser.add_option("--size", size, "The size of the screen")->type_name("WxH");
    parser.add_option("--zone", zone, "The device's time zone, in hours ahead of UTC, unless the scenario sets one")
        ->type_name("HOURS")
        ->check(CLI::Range(-12, 14));
    CLI11_PARSE(parser, argc, argv);

    const auto pixels = Screen::ParseSize(size);
    if (!pixels) throw Failure("--size: expected a size such as 540x960");
    // Outlives the whole run, so each life finds the files of the one before.
    const TempFolder dataFolder;
    return Scenario(file, {dataFolder.Path(), std::filesystem::path(file).parent_path(), shots, *pixels, zone}).Run()
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvarin

int main(int argc, char** argv) {
    return kelvarin::RunTool("kelvarin-scenario", kelvarin::Main, argc, argv);
}
