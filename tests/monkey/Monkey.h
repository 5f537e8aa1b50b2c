#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "app/Application.h"

namespace kelvarin {

/// Where a monkey's game begins.
enum class MonkeyStart { New, Mid, Late };

/// What outlasts a restart, apart from the data folder. It is plain data that lies in memory shared between processes.
struct MonkeyProgress {
    std::uint32_t seed = 1;
    std::uint64_t inputs = 0;
    std::uint64_t wanted = 0;
    int life = 0;
    /// The Unix time at which the next life starts: by default noon of 2026-01-01 in UTC+8.
    std::int64_t clock = 1767240000;
    std::uint64_t saveChecks = 0;
    std::uint64_t escapes = 0;
    /// Prints each input as it is made.
    bool verbose = false;
};

/// One life of the game under the monkey: it taps, holds, drags and types at random until the inputs are done, or it
/// ends the process without warning for a restart. It throws at the first thing that it finds wrong.
class Monkey {
public:
    Monkey(const std::filesystem::path& dataFolder, MonkeyStart start, MonkeyProgress& progress);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    void Play();

    /// The last inputs with the screens that they were made on, oldest first.
    std::string History() const;

private:
    void Start(MonkeyStart start);
    void Act();
    void Note(std::string what);
    void Check();
    void CheckSaveFiles();
    void Escape();
    [[noreturn]] void Restart();

    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(_random); }

    MonkeyProgress& _progress;
    std::mt19937 _random;
    std::string _loggedErrors;
    std::optional<Application> _application;
    std::deque<std::string> _history;
    std::filesystem::file_time_type _checkedSave{};
    std::filesystem::file_time_type _checkedBackup{};
};

}  // namespace kelvarin
