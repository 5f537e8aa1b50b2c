#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "app/Application.h"
#include "engine/draw/Renderer.h"
#include "runner/Script.h"

namespace kelvarin {

struct ScenarioSetup {
    std::filesystem::path dataFolder;
    /// Where the scenario lies.
    std::filesystem::path scriptFolder;
    /// Empty for no screenshots.
    std::filesystem::path shotsFolder;
    Size2 size{1080, 1920};
    /// The device's time zone, unless the scenario sets its own.
    std::optional<int> zone;
};

/// What outlasts a restart, apart from the data folder. It is plain data that lies in memory shared between processes.
struct Progress {
    /// The index of the line that is being played, or is next.
    size_t line = 0;
    std::uint32_t seed = 1;
    /// The Unix time at which the game starts, later than that by the time spent in the background: by default noon of
    /// 2026-01-01 in UTC+8.
    std::int64_t clock = 1767240000;
    /// The device's time zone in hours ahead of UTC; without one, the machine's own.
    std::optional<int> zone;
    bool hasStarted = false;
};

/// One life of the game under a scenario: from its start to the end of the script, or to a `restart`.
class Life {
public:
    Life(const ScenarioSetup& setup, Progress& progress);
    Life(const Life&) = delete;
    Life& operator=(const Life&) = delete;
    ~Life();

    /// Plays on from `progress.line`, and throws at the first line that does not hold. A `restart` does not return: it
    /// ends the process on the spot, as a kill would.
    void Play(std::span<const ScriptLine> script);

private:
    using Action = std::function<void()>;

    bool ReadSetting(std::string_view command, LineReader& line);
    Action ReadCommand(std::string_view command, LineReader& line);
    void Start();
    /// The clock reads `_progress.clock` at the start of this life, and runs with the game's time.
    void SetClock();
    void Pause(std::int64_t seconds);
    void Restart(std::int64_t seconds);
    void Screenshot(const std::string& name);

    const ScenarioSetup& _setup;
    Progress& _progress;
    /// What the save file and its backup are to hold at the start.
    std::optional<std::string> _save;
    std::optional<std::string> _backup;
    std::string _loggedErrors;
    std::optional<Application> _application;
    std::unique_ptr<Display> _display;
    std::optional<Renderer> _renderer;
};

}  // namespace kelvarin
