/*
 * Feeds SDL events to the engine and paces its frames against the real clock until it quits. Each
 * round handles the waiting events, plays either one drawn frame or a batch of undrawn ones, and
 * then updates the system's text input and screen saver. Both ways of playing take their time from
 * the same mark, _lastFrame, so switching between them neither loses time nor counts it twice.
 * Pointer positions are turned into design coordinates before they reach the input.
 */
#include "engine/MainLoop.h"

#include <thread>

#include <SDL.h>

#include "engine/ui/InputField.h"

namespace kelvarin {

namespace {

using Action = Input::Finger::Action;

/// After a stall the game goes on from where it was; it does not leap ahead.
constexpr float longestFrame = 0.1f;
/// A minimised game wakes this often and plays the frames that are due in one go.
constexpr int minimizedWakeMilliseconds = 100;
// In seconds: the most that a minimised game makes up for at one waking.
constexpr float longestCatchUp = 1;

/// No real finger has this id.
constexpr std::int64_t mouseFinger = -1;

// Takes over a string that SDL allocated and frees it once the copy is made. Null gives an empty
// string.
std::string TakeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return owned ? owned.get() : "";
}

// Ctrl+V, Command+V and Shift+Insert all count as paste.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Display& display) : _engine(engine), _display(display), _renderer(display) {}

void MainLoop::Run() {
    _lastFrame = _nextFrame = Moment::clock::now();
    while (!_engine.IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // An event just handled may have asked to quit, and then no further frame should be
        // played.
        if (_engine.IsQuitting()) break;
        _engine.IsMinimized() ? PlayMinimized() : PlayShown();
        TellSystem();
    }
}

void MainLoop::PlayShown() {
    // Set before the step, so that layout and drawing in this frame already use the size of a
    // resized window.
    Screen::Get().SetPixelSize(_display.PixelSize());
    const float elapsed = TakeElapsed();
    // Records the real length, before the cap that the step gets.
    _longestFrame = std::max(_longestFrame, elapsed);
    _engine.Step(std::min(elapsed, longestFrame));
    _renderer.Draw();

    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / _engine.targetFrameRate;
    // At 60 frames a second a frame is 16,666,666 ns. Adding to the planned time, not to the
    // present, keeps small sleep errors from piling up. When a frame is late, the plan restarts
    // from now, so that no burst of unslept frames follows.
    _nextFrame = std::max(_nextFrame + frame, Moment::clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

/// The frames are as long as those on screen, so that an unwatched fight goes the way a watched one would.
void MainLoop::PlayMinimized() {
    const float frame = 1.0f / static_cast<float>(_engine.targetFrameRate);
    // A wake after 0.1 seconds at 60 frames a second owes about six frames, and what is left over
    // waits for the next wake. After a stall of 5 seconds only one second, about 60 frames, is
    // played.
    _secondsOwed = std::min(_secondsOwed + TakeElapsed(), longestCatchUp);
    for (; _secondsOwed >= frame && !_engine.IsQuitting(); _secondsOwed -= frame) _engine.Step(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(minimizedWakeMilliseconds));
}

float MainLoop::TakeElapsed() {
    const Moment now = Moment::clock::now();
    // The mark moves to the same moment that was measured, so no time slips between two calls.
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return _engine.Quit();
        case SDL_APP_WILLENTERBACKGROUND: return _engine.SetMinimized(true);
        case SDL_APP_DIDENTERFOREGROUND: return _engine.SetMinimized(false);
        case SDL_RENDER_DEVICE_RESET: return _renderer.ForgetTextures();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        // Both handlers see the event, and each passes over the types that are not its own.
        default: HandlePointer(event); HandleKeyboard(event);
    }
}

void MainLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return _engine.SetMinimized(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return _engine.SetMinimized(false);
        // Losing focus interrupts the input but does not minimise the game, which goes on being
        // drawn.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Get().Feed(Input::Interruption{});
        default: return;
    }
}

void MainLoop::HandlePointer(const SDL_Event& event) {
    const auto toDesign = [](Vec2 pixel) { return Screen::Get().ToPixels().Inverse() * pixel; };
    // SDL gives the mouse in window units and fingers as fractions of the window, so each needs
    // its own way to pixels. At a density of 2, a mouse x of 100 is pixel 200; a finger x of 0.5
    // on a width of 1920 is pixel 960.
    const auto mouseAt = [&](int x, int y) { return toDesign(Vec2{x, y} * _display.PixelDensity()); };
    const auto feedFinger = [&](Action action) {
        const Vec2 pixel = Vec2{event.tfinger.x, event.tfinger.y} * Vec2(_display.PixelSize());
        Input::Get().Feed(Input::Finger{action, toDesign(pixel), event.tfinger.fingerId});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return feedFinger(Action::Down);
        case SDL_FINGERMOTION: return feedFinger(Action::Move);
        case SDL_FINGERUP: return feedFinger(Action::Up);
        case SDL_MOUSEMOTION:
            return Input::Get().Feed(Input::Finger{Action::Move, mouseAt(event.motion.x, event.motion.y), mouseFinger});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Action action = event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up;
            return Input::Get().Feed(Input::Finger{action, mouseAt(event.button.x, event.button.y), mouseFinger});
        }
        case SDL_MOUSEWHEEL:
            return Input::Get().Feed(
                Input::Wheel{mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        default: return;
    }
}

void MainLoop::HandleKeyboard(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_TEXTINPUT: return input.Feed(Input::Typing{event.text.text});
        case SDL_TEXTEDITING: return input.Feed(Input::Composition{event.edit.text});
        // Unlike the two events above, which carry their text inside, this one hands over an
        // allocated string that has to be freed.
        case SDL_TEXTEDITING_EXT: return input.Feed(Input::Composition{TakeText(event.editExt.text)});
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            if (key.sym == SDLK_BACKSPACE) input.Feed(Input::Key::Backspace);
            if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.Feed(Input::Key::Enter);
            // The clipboard is read only while a field has the focus, and its text then arrives as
            // if typed.
            if (IsPaste(key) && input.Focus()) input.Feed(Input::Typing{TakeText(SDL_GetClipboardText())});
            return;
        }
        default: return;
    }
}

/// Brings the input method and the screen saver in line with the game.
void MainLoop::TellSystem() {
    const InputField* field = Input::Get().Focus();
    // Comparing with SDL's own state makes this act only when the focus comes or goes, although it
    // runs every round.
    if (field && !SDL_IsTextInputActive()) {
        const Rect pixels = Screen::Get().ToPixels().Bounds(field->GetNode().ScreenBounds());
        // SDL wants window units here, so pixels are divided by the density: 400 pixels at a
        // density of 2 become 200. The rectangle is set before the input starts, so that the input
        // method knows the field's place from the outset.
        const Size2 corner = pixels.min / _display.PixelDensity();
        const Size2 size = pixels.Size() / _display.PixelDensity();
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }
    if (!field && SDL_IsTextInputActive()) SDL_StopTextInput();

    Screen::Get().sleepAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace kelvarin
