/*
 * Plays the lines of a scenario one after another against a running game and throws at the first
 * that does not hold. Settings are only stored; the first other line starts the game with them,
 * and from then on a setting is refused. Each command is first read in full into an action and
 * only then carried out, and an error the game has logged by then fails the line. The line index,
 * seed, clock and zone lie in a Progress owned by the caller, so the life after a restart starts
 * the game at once and goes on behind the restart.
 */
#include "runner/Life.h"

#include <cstdlib>
#include <ctime>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "gallery/Gallery.h"
#include "runner/Conditions.h"
#include "save/SaveManager.h"
#include "support/Drive.h"
#include "support/Lives.h"

namespace kelvarin {

namespace {

/// A scenario measures from the top left, as a screenshot does.
Vec2 ReadPoint(LineReader& line) {
    const auto x = line.Number<float>("a coordinate");
    // On a screen 1920 high, a y of 420 becomes 1500. Play has started the game before any command
    // is read, so the size is that of the running game.
    return {x, Screen::Get().Size().y - line.Number<float>("a coordinate")};
}

/// Whole hours ahead of UTC, as far as the world's clocks go.
int ReadZone(LineReader& line) {
    const std::string word = line.Word("hours ahead of UTC");
    // LineReader::Number refuses a leading minus, so a zone such as -5 is parsed here instead.
    // Fractions like 5.5 do not parse as an int and fail too.
    const std::optional<int> hours = ParseNumber<int>(word);
    if (!hours || *hours < -12 || *hours > 14) throw Failure("expected hours from -12 to 14, not \"{}\"", word);
    return *hours;
}

/// Puts the process into a zone that many hours ahead of UTC. The rule of TZ counts the other way: "<+08>-8" is
/// eight hours ahead.
void SetZone(int hours) {
    // For -5 this gives "<-05>5" and for 0 "<+00>0". The part in angle brackets is only the zone's
    // name; the number behind it sets the offset.
    const std::string zone = fmt::format("<{:+03}>{}", hours, -hours);
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

void Await(float seconds, const Condition& condition) {
    // A Condition returns nothing when it holds, hence the negation.
    if (!Drive::WaitUntil(seconds, [&] { return !condition(); })) throw Failure("{}", *condition());
}

/// Reads a command of the form "PATH VALUE".
template <class Value, class Operation>
std::function<void()> OnNode(LineReader& line, std::string_view what, Operation operation) {
    std::string path = line.Word("a path");
    Value value;
    if constexpr (std::is_arithmetic_v<Value>) {
        value = line.Number<Value>(what);
    } else {
        value = line.Word(what);
    }
    // The node is looked up when the action runs, not while the line is read. Path and value are
    // copied because this function's locals are gone by then.
    return [=] { operation(Drive::Visible(path), value); };
}

}  // namespace

Life::Life(const ScenarioSetup& setup, Progress& progress) : _setup(setup), _progress(progress) {
    Log::Redirect([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) _loggedErrors += fmt::format("\n  {}", text);
        if (level == Log::Level::Warning) fmt::print(stderr, "warning: {}\n", text);
    });
}

Life::~Life() {
    // The redirected function holds `this`, so it has to go before the members do. What the
    // application logs while it is destroyed no longer reaches _loggedErrors.
    Log::Redirect({});
}

void Life::Play(std::span<const ScriptLine> script) {
    // After a restart the settings lie before _progress.line and are not read again: seed, clock
    // and zone come from Progress, while _save and _backup stay empty, so the files in the data
    // folder are left as the last life had them.
    if (_progress.hasStarted) Start();
    for (; _progress.line < script.size(); ++_progress.line) {
        LineReader line(script[_progress.line].text);
        const std::string command = line.Word("a command");
        if (ReadSetting(command, line)) continue;
        if (!_application) Start();
        const Action action = ReadCommand(command, line);
        // Checked before the action runs, so "wait 1 2" fails without waiting.
        line.ExpectEnd();
        action();
        if (!_loggedErrors.empty()) throw Failure("the game logged an error:{}", _loggedErrors);
    }
}

bool Life::ReadSetting(std::string_view command, LineReader& line) {
    if (command != "save" && command != "backup" && command != "seed" && command != "clock" && command != "zone")
        return false;
    if (_application) throw Failure("{} has to come before the game starts", command);
    // A relative name is looked up beside the scenario; an absolute one replaces the folder, as
    // `/` does for paths.
    if (command == "save") _save = ReadFile(_setup.scriptFolder / line.Word("a file"));
    if (command == "backup") _backup = ReadFile(_setup.scriptFolder / line.Word("a file"));
    if (command == "seed") _progress.seed = line.Number<std::uint32_t>("a seed");
    if (command == "clock") _progress.clock = line.Number<std::int64_t>("a Unix time");
    if (command == "zone") _progress.zone = ReadZone(line);
    line.ExpectEnd();
    return true;
}

Life::Action Life::ReadCommand(std::string_view command, LineReader& line) {
    if (command == "tap") return [path = line.Word("a path")] { Drive::Tap(path); };
    if (command == "hold") return OnNode<float>(line, "seconds", Drive::Hold);
    if (command == "type") return OnNode<std::string>(line, "a text", Drive::Type);
    if (command == "slide") return OnNode<float>(line, "a fraction", Drive::Slide);
    if (command == "choose") return OnNode<int>(line, "an index", Drive::Choose);
    if (command == "drag") {
        // The points are read in statements of their own because the order in which a call's
        // arguments are evaluated is not fixed.
        const Vec2 from = ReadPoint(line);
        const Vec2 to = ReadPoint(line);
        return std::bind_front(Drive::Drag, from, to, line.Number<float>("seconds"));
    }
    if (command == "wait") return std::bind_front(Drive::Wait, line.Number<float>("seconds"));
    if (command == "where")
        return [path = line.Word("a path")] {
            // The y is turned back to count from the top, so the printed numbers can be used in a
            // `drag` line.
            const Vec2 centre = Drive::Reach(Drive::Visible(path));
            fmt::print("where {} {:.0f} {:.0f}\n", path, centre.x, Screen::Get().Size().y - centre.y);
        };
    if (command == "expect" || command == "until") {
        const float seconds = command == "until" ? line.Number<float>("seconds") : 0;
        return std::bind_front(Await, seconds, ReadCondition(line));
    }
    if (command == "restart") return std::bind_front(&Life::Restart, this, line.Number<std::int64_t>("whole seconds"));
    if (command == "pause") return std::bind_front(&Life::Pause, this, line.Number<std::int64_t>("whole seconds"));
    if (command == "screenshot") return std::bind_front(&Life::Screenshot, this, line.Word("a name"));
    if (command == "gallery")
        return [] {
            Gallery::Open();
            Drive::Step();
        };
    throw Failure("unknown command {}", command);
}

void Life::Start() {
    // Zone and clock are in place before the Application is built, so nothing in it sees the
    // machine's own.
    if (_progress.zone) SetZone(*_progress.zone);
    SetClock();
    _progress.hasStarted = true;
    _application.emplace(Options{.dataFolder = _setup.dataFolder, .size = _setup.size, .seed = _progress.seed},
                         Gallery::AssetFolder());
    if (_save && !Files::WriteAtomically(Saves().FileName(), *_save)) throw Failure("cannot place the save");
    if (_backup && !Files::WriteAtomically(Saves().FileNameDist(), *_backup)) throw Failure("cannot place the backup");
    _application->Start();
    const bool titled = Drive::WaitUntil(1, [] { return Drive::Find("WindowLayer/Menu"); });
    // Asked before the title screen, so that a logged error is named as the cause rather than the
    // missing menu.
    if (!_loggedErrors.empty()) throw Failure("the game logged an error at its start:{}", _loggedErrors);
    if (!titled) throw Failure("the game did not reach its title screen");
}

/// The game's time stands still while it lies in the background, so the clock is moved on by hand.
void Life::Pause(std::int64_t seconds) {
    Engine::Get().SetMinimized(true);
    // Long enough for the server to answer what the game asks as it goes.
    Drive::Wait(0.5f);
    // Only the base moves; SetClock adds the game's time again. With a base of 1767240000, 10.7
    // seconds played and a pause of 3600, the clock reads 1767243610.
    _progress.clock += seconds;
    SetClock();
    Engine::Get().SetMinimized(false);
    Drive::Step();
}

void Life::SetClock() {
    Clock::Replace([start = _progress.clock] { return start + static_cast<std::int64_t>(Time::Now()); });
}

void Life::Restart(std::int64_t seconds) {
    _progress.clock = Clock::UnixTime() + seconds;
    // The loop in Play does not get to count this line, as the process ends here; without the step
    // the next life would play the same restart again.
    ++_progress.line;
    std::_Exit(Lives::restartExitCode);
}

void Life::Screenshot(const std::string& name) {
    if (name.find('/') != std::string::npos) throw Failure("a screenshot's name holds no \"/\"");
    // A scenario with screenshots also plays without a folder for them, and then no display is
    // made. A bad name fails either way.
    if (_setup.shotsFolder.empty()) return;
    if (!_display) {
        _display.reset(new Display(Display::Offscreen(_setup.size)));
        _renderer.emplace(*_display);
    }
    std::filesystem::create_directories(_setup.shotsFolder);
    _renderer->Capture().SavePng(_setup.shotsFolder / (name + ".png"));
}

}  // namespace kelvarin
