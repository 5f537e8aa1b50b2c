#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace kelvarin {

class Bitmap;

/// The game's window.
class Display {
public:
    /// A resizable window on the desktop. Without a size it is as large as fits there at 9:16.
    static Display Open(const std::string& title, std::optional<Size2> size);
    /// One that nobody sees and that needs no desktop, for screenshots and benchmarks.
    static Display Offscreen(Size2 size);

    /// May be more than the window's size on a dense screen.
    Size2 PixelSize() const;
    /// Pixels for each unit that the system measures the window and the mouse in.
    Vec2 PixelDensity() const;

    SDL_Renderer& NativeRenderer() const { return *_renderer; }
    /// The name of what SDL draws with, such as "opengl" or "software".
    std::string DriverName() const;

    /// The picture that the desktop shows for the window.
    void SetIcon(const Bitmap& icon);

    /// Shows what was drawn, and has the graphics driver begin drawing it at once. Off screen nothing would otherwise
    /// start it, and a software driver would draw it only when the next frame first changes a texture, making that
    /// frame wait.
    void Present();

private:
    /// Keeps the video system started for as long as the display lives.
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    Display(const std::string& title, std::optional<Size2> size, bool visible);

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    /// The OpenGL driver's flush, where SDL draws with OpenGL.
    void (*_flush)() = nullptr;
};

}  // namespace kelvarin
