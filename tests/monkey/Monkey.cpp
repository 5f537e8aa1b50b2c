/*
 * Plays the game with random input and throws as soon as its state looks wrong. The constructor
 * sets up the log, the clock and the application for one life, and Play then makes one numbered
 * input after another, checking the game after each. What to touch is asked of Sight, and the
 * touches go through Drive. Counters, seed and clock live in the MonkeyProgress passed in, since a
 * restart ends the process in the middle of an input and the next life goes on from those values.
 */
#include "monkey/Monkey.h"

#include <cstdlib>

#include "data/player/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "monkey/Sight.h"
#include "platform/Platform.h"
#include "save/SaveManager.h"
#include "support/Drive.h"
#include "support/Lives.h"

namespace kelvarin {

namespace {

// Note drops the oldest entry once there are more than this many.
constexpr size_t historyLength = 40;
/// How often the monkey stops to find its way back to the map, and how many presses that may take.
constexpr std::uint64_t escapeEvery = 250;
constexpr int escapePresses = 60;

/// Controls that lead back, and those of the screens that only lead forward: the title and a new game's start.
/// A question is answered either way, since leaving a fight asks whether to give up its reward.
const std::vector<std::string_view> backNames{"CloseBtn", "Back", "Leave", "离开", "返回"};
const std::vector<std::string_view> forwardNames{"EnterGame", "Button", "NextButton", "Btn", "Yes", "No", "IconAdd"};

// Turns a file that cannot be read into a Failure, so that callers need not handle an empty
// result.
std::string ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) throw Failure("cannot read {}", file.string());
    return *std::move(text);
}

/// Pieces of what a person might type: plain words, Chinese, emoji that take two UTF-16 units, a combining mark, and
/// what a format string or a JSON writer might trip over.
const std::vector<std::string_view> typedPieces{
    "a",        "Z",       "7",  " ",      "hello", "凯",    "尔",  "瓦林", "勇者", "魂石", "😀", "🏰",
    "👍🏽", "e\u0301", "\"", "\\",     "{}",    "{0}",   "%s",  "%n",   "\n",   "\t",   "'", "<b>",
    "&",        "ｗ",      "—",  "\u200b", "ß",     "עברית", "١٢٣", "🇨🇳",   "\x7f", "~",    "0", "-1",
};

}  // namespace

Monkey::Monkey(const std::filesystem::path& dataFolder, MonkeyStart start, MonkeyProgress& progress)
    : _progress(progress) {
    // The life is mixed into the seed, so that a life after a restart does not repeat the choices
    // of the one before, while the same seed and life always give the same sequence.
    std::seed_seq seeds{progress.seed, static_cast<std::uint32_t>(progress.life)};
    _random.seed(seeds);
    // Errors are only gathered here, and Check throws them once the input is over, so that no
    // exception passes through the code that logs. This comes before the application is made, so
    // errors from its start count too.
    Log::Redirect([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) _loggedErrors += fmt::format("\n  {}", text);
    });
    // The game's time is the life's starting time plus the whole seconds of Time::Now. It does not
    // follow the machine's clock, which would make a seed play differently from run to run.
    Clock::Replace([begin = progress.clock] { return begin + static_cast<std::int64_t>(Time::Now()); });
    _application.emplace(
        Options{.dataFolder = dataFolder, .size = Size2{1080, 1920}, .seed = progress.seed + progress.life});
    // Nothing leaves this machine: a link that a button would open in the browser goes nowhere.
    Platform::Get().links.openUrl = [](const std::string&) { return true; };
    Start(start);
}

// The log callback holds this monkey's address, so it is taken out before the members are
// destroyed.
Monkey::~Monkey() {
    Log::Redirect({});
}

// Brings the game to its title screen. Only life 0 places a ready save, and it does so before the
// application starts; a later life must go on with what the data folder holds, or the restart
// would test nothing.
void Monkey::Start(MonkeyStart start) {
    if (_progress.life == 0 && start != MonkeyStart::New) {
        const char* file = start == MonkeyStart::Mid ? "mid-game.json" : "late-city.json";
        if (!Files::WriteAtomically(Saves().FileName(), ReadFile(std::filesystem::path(MONKEY_SAVES) / file)))
            throw Failure("cannot place the save");
    }
    _application->Start();
    if (!Drive::WaitUntil(2, [] { return Drive::Find("WindowLayer/Menu"); }))
        throw Failure("the game did not reach its title screen");
    Check();
    // Only a ready save is entered by a certain tap. A new game and every later life leave the
    // title screen by the random inputs.
    if (_progress.life == 0 && start != MonkeyStart::New) {
        Note("tap EnterGame");
        Drive::Tap("WindowLayer/Menu/Buttons/EnterGame");
    }
}

void Monkey::Play() {
    while (_progress.inputs < _progress.wanted) {
        // Counted before the input is made, because a restart never comes back here. After a
        // restart at input 300 the next life begins with 301 instead of making 300 again.
        ++_progress.inputs;
        if (_progress.inputs % escapeEvery == 0) {
            Escape();
        } else {
            Act();
        }
        Check();
    }
}

// To be called before the input is made, so that the entry names the screens it is made on and,
// when verbose, is printed even if the input then crashes the game.
void Monkey::Note(std::string what) {
    _history.push_back(fmt::format("#{} {} on {}", _progress.inputs, what, Sight::Screens()));
    if (_progress.verbose) fmt::print("{}\n", _history.back());
    if (_history.size() > historyLength) _history.pop_front();
}

std::string Monkey::History() const {
    return fmt::format("{}", fmt::join(_history, "\n  "));
}

void Monkey::Act() {
    // One roll from 0 to 999 picks the kind of input: 600 in 1000 tap a control, 80 tap anywhere,
    // 70 hold, 90 drag, 60 type, 60 wait, 37 pause and 3 restart. Without a control the chain
    // falls through: a roll of 300 becomes a tap anywhere, and one of 700 a drag.
    const int roll = Roll(1000);
    const Rect screen = Screen::Get().Bounds();
    const auto anywhere = [&] {
        return Vec2{Between(screen.min.x, screen.max.x), Between(screen.min.y, screen.max.y)};
    };
    const std::vector<Node*> controls = Sight::Controls();
    // The empty case is kept apart because Roll(0) would ask for a number between 0 and -1.
    Node* control = controls.empty() ? nullptr : controls[Roll(static_cast<int>(controls.size()))];
    // A new game would throw away the save that the monkey began from, and the title has few buttons.
    if (control && Sight::NameOf(*control) == "NewGame" && Roll(20) != 0) return Act();

    if (roll < 600 && control) {
        // This needs no check: a control is listed only if it has a touch point, and the game has
        // not moved on since.
        const Vec2 point = *Sight::TouchPoint(*control);
        Note(fmt::format("tap {}", control->Path()));
        Drive::Press(point);
        Drive::Release(point);
        Drive::Wait(Between(0, 0.4f));
    } else if (roll < 680) {
        const Vec2 point = anywhere();
        Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
        Drive::Press(point);
        Drive::Release(point);
    } else if (roll < 750 && control) {
        const Vec2 point = *Sight::TouchPoint(*control);
        const float seconds = Between(0.3f, 2.5f);
        Note(fmt::format("hold {} {:.1f} s", control->Path(), seconds));
        Drive::Press(point);
        Drive::Wait(seconds);
        Drive::Release(point);
    } else if (roll < 840) {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        const float seconds = Between(0.1f, 3);
        Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} {:.1f} s", from.x, from.y, to.x, to.y, seconds));
        Drive::Drag(from, to, seconds);
    } else if (roll < 900) {
        std::vector<Node*> fields;
        for (Node* node : controls)
            if (node->GetComponent<InputField>()) fields.push_back(node);
        // Draws a whole new input. Nothing has been noted yet, so it still counts and shows as
        // one.
        if (fields.empty()) return Act();
        Node& field = *fields[Roll(static_cast<int>(fields.size()))];
        std::string text;
        // Between 0 and 29 pieces, so the text may also be empty.
        for (int left = Roll(30); left > 0; --left) text += typedPieces[Roll(static_cast<int>(typedPieces.size()))];
        Note(fmt::format("type {} \"{}\"", field.Path(), text));
        const Vec2 point = *Sight::TouchPoint(field);
        Drive::Press(point);
        Drive::Release(point);
        const auto& input = field.Get<InputField>();
        // Half of the time the old text is deleted first. The length is read once, before the
        // first Backspace.
        for (size_t left = Roll(2) ? input.GetText().size() : 0; left > 0; --left)
            Input::Get().Feed(Input::Key::Backspace);
        Drive::Do(Input::Typing{text});
        if (Roll(2)) Drive::Do(Input::Key::Enter);
    } else if (roll < 960) {
        const float seconds = Between(1, 6);
        Note(fmt::format("wait {:.1f} s", seconds));
        Drive::Wait(seconds);
    } else if (roll < 997) {
        const float seconds = Between(0.1f, 20);
        Note(fmt::format("pause {:.1f} s", seconds));
        Input::Get().Feed(Input::Interruption{});
        Engine::Get().SetMinimized(true);
        Drive::Wait(seconds);
        Engine::Get().SetMinimized(false);
        // Lets the game run on after it comes back, before Check looks at it.
        Drive::Step();
    } else if (control) {
        Restart();
    } else {
        Drive::Step();
    }
}

// Throws at the first finding. The log and the save files are checked even while there is no
// player; the amounts only once there is one.
void Monkey::Check() {
    if (!_loggedErrors.empty()) throw Failure("the game logged an error:{}", _loggedErrors);
    CheckSaveFiles();
    GameManager& game = Game();
    if (!game.player) return;
    const std::pair<std::string_view, int> amounts[] = {
        {"money", game.jinqian},
        {"wood", game.mucai},
        {"grain", game.liangshi},
        {"iron ore", game.tiekuang},
        {"population", game.renkou},
        {"soul stones", game.hunshi},
        {"inventory entries", game.itemCount},
        {"shop goods", game.shopItemCount},
        {"restocks", game.shopRefreshCount},
        {"soul stone videos", game.hunshiGiftCount},
        {"charm videos", game.qianghuaGiftCount},
        {"gem videos", game.baoshiGiftCount},
        {"certificate videos", game.zhengmingGiftCount},
    };
    // Zero is a fair amount; only less than that is a fault.
    for (const auto& [what, amount] : amounts)
        if (amount < 0) throw Failure("the player has {} {}", amount, what);
    for (const ItemCollection& entry : game.items)
        if (entry.count < 0) throw Failure("the player has {} of item {}", entry.count, entry.itemId);
}

// Loads each save file again when it has changed. As this runs after every input, the time of the
// last write is remembered for each file, and one with the same time is not read again.
void Monkey::CheckSaveFiles() {
    const auto check = [this](const std::filesystem::path& file, std::filesystem::file_time_type& checked) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(file, error);
        // A file that does not exist yet gives an error here and is passed over.
        if (error || written == checked) return;
        checked = written;
        ++_progress.saveChecks;
        try {
            CheckSave(JsonSaveToSave(ReadFile(file)));
        } catch (const std::exception& failure) {
            // Whatever goes wrong in reading, parsing or checking is thrown on with the name of
            // the file.
            throw Failure("{} does not load again: {}", file.filename().string(), failure.what());
        }
    };
    check(Saves().FileName(), _checkedSave);
    check(Saves().FileNameDist(), _checkedBackup);
}

/// Presses mostly what leads back, and otherwise what leads forward, until the map is up.
void Monkey::Escape() {
    ++_progress.escapes;
    // Kept apart from the history, which holds fewer entries than one escape may take presses, so
    // that a failure can show the whole way.
    std::vector<std::string> path{Sight::Screens()};
    for (int press = 0; press < escapePresses; ++press) {
        if (Sight::OnMap()) return;
        // Looked up anew for each press, since the one before may have opened or closed a window.
        std::vector<std::pair<Node*, Vec2>> back = Sight::Backdrops();
        // When both lists have entries, Roll(3) picks back two times in three and forward once. If
        // only one has entries, that one is used.
        std::vector<std::pair<Node*, Vec2>> forward;
        for (Node* control : Sight::Controls()) {
            if (Contains(backNames, Sight::NameOf(*control))) back.emplace_back(control, *Sight::TouchPoint(*control));
            if (Contains(forwardNames, Sight::NameOf(*control)))
                forward.emplace_back(control, *Sight::TouchPoint(*control));
        }
        // A backdrop need not close its window, so what leads forward is tried now and then even beside it.
        const auto& ways = !back.empty() && (forward.empty() || Roll(3) != 0) ? back : forward;
        // Nothing to press may just mean that something is still moving. The wait uses up one of
        // the presses, so the loop ends even if nothing ever appears.
        if (ways.empty()) {
            Drive::Wait(1);
            path.push_back("(waits) " + Sight::Screens());
            continue;
        }
        const auto& [way, point] = ways[Roll(static_cast<int>(ways.size()))];
        // Copied before the press, because it is needed afterwards, when the control may be gone.
        const std::string name = way->Path();
        Note("escape by " + name);
        Drive::Press(point);
        Drive::Release(point);
        Drive::Wait(0.5f);
        path.push_back(name + " → " + Sight::Screens());
        // Checked after each press, so that a fault is reported beside the press that led to it.
        Check();
    }
    // Asked once more, as the last press may have reached the map.
    if (!Sight::OnMap()) throw Failure("no way back to the map:\n  {}", fmt::join(path, "\n  "));
}

// One time in three the game stays away for up to a day, otherwise for less than ten minutes.
void Monkey::Restart() {
    const int seconds = Roll(3) == 0 ? Roll(86400) : Roll(600);
    Note(fmt::format("restart after {} s", seconds));
    // Goes on from the game's own time: a life begun at 1767240000 that ran 100 s and rolls 300
    // hands on 1767240400. Both values must be written before the exit, as the next life reads
    // them.
    _progress.clock = Clock::UnixTime() + seconds;
    ++_progress.life;
    // Runs no destructors and no exit handlers, so the game gets no chance to tidy up or save.
    std::_Exit(Lives::restartExitCode);
}

}  // namespace kelvarin
