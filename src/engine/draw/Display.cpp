#include "engine/draw/Display.h"

#include <SDL.h>

#include "engine/Screen.h"
#include "engine/core/Failure.h"
#include "engine/draw/Bitmap.h"

namespace kelvarin {

namespace {

Size2 SizeForDesktop() {
    // Leaves room for the title bar and for panels that the system does not report.
    constexpr float share = 0.9f;
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 fit = Vec2{desktop.w, desktop.h} * share / Screen::designSize;
    return glm::round(Screen::designSize * std::min({fit.x, fit.y, 1.0f}));
}

/// With no desktop to be found SDL falls back to drawing off screen, where the game would run for ever unseen.
void RequireDesktop() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw Failure("cannot open a window: there is no desktop");
}

}  // namespace

Display::VideoSystem::VideoSystem() {
    // The mouse is turned into a touch by the main loop, so SDL must not turn either into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Failure("cannot open a window: {}", SDL_GetError());
    SDL_StopTextInput();
}

Display::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Display Display::Open(const std::string& title, std::optional<Size2> size) {
    return {title, size, true};
}

void Display::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(_window.get(), &icon.NativeSurface());
}

Display Display::Offscreen(Size2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {"", size, false};
}

Display::Display(const std::string& title, std::optional<Size2> size, bool visible)
    : _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
    if (visible) RequireDesktop();
    if (!size) size = SizeForDesktop();
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y, flags));
    if (_window) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, visible ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_renderer) throw Failure("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(_window.get(), Screen::smallestWindow.x, Screen::smallestWindow.y);
    if (DriverName().starts_with("opengl"))
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): SDL hands out the driver's functions untyped.
        _flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

void Display::Present() {
    SDL_RenderPresent(_renderer.get());
    if (_flush) _flush();
}

Size2 Display::PixelSize() const {
    Size2 size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

std::string Display::DriverName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 ? info.name : "unknown";
}

Vec2 Display::PixelDensity() const {
    Size2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

}  // namespace kelvarin
