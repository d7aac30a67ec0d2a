#pragma once

#include <optional>

#include "engine/Director.h"
#include "platform/SdlRenderer.h"

namespace platform {

/// A resizable window that stands for a phone's screen. With SDL_VIDEODRIVER=offscreen it needs no display.
class Window {
public:
    /// Without a `screen` it is 9:16 and fits the display. Throws when there is no display. See `SdlRenderer` for
    /// the `decoder`.
    Window(const engine::SurfaceRequest& surface, std::optional<engine::Size> screen, Decoder* decoder = nullptr);

    /// The phone's screen, which resizing the window does not change.
    engine::Size screen() const { return _screen; }
    SdlRenderer& renderer() { return _renderer; }
    /// Where a mouse position lies on the screen, in fractions from its top-left corner.
    engine::Vec2 toScreen(int x, int y) const;

private:
    /// Keeps SDL's video subsystem up.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    engine::Size _screen;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    SdlRenderer _renderer;
};

}  // namespace platform
