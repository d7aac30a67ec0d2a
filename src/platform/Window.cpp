/*
 * Brings up SDL's video, opens an OpenGL window in the size of the simulated phone screen and
 * gives it to the renderer. The picture size is settled once; after that `toScreen` uses the
 * window's current size to map the mouse.
 */
#include "platform/Window.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace platform {

using namespace engine;

namespace {

// Works in whole units of 9:16, so the ratio is exact. A usable area of 1920x1040 gives min(213,
// 65) = 65, less a tenth 58, hence 522x928; the smallest result is 180x320.
Size screenThatFitsTheDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return {540, 960};
    // A tenth is left for the title bar and for panels that the desktop did not declare.
    const int unit = std::max(20, std::min(display.w / 9, display.h / 16) * 9 / 10);
    return {9 * unit, 16 * unit};
}

SDL_Window* openWindow(const SurfaceRequest& surface, Size size) {
    // SDL reads these attributes while it creates the window, so they have to be set before.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, surface.bitsPerChannel);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencilBits);

    SDL_Window* window = SDL_CreateWindow(surface.viewName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(formatted("cannot open a window: %s", SDL_GetError()));
    return window;
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Otherwise SDL turns SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that focuses the window also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(formatted("no display to open a window on (%s)", SDL_GetError()));
    }
    // SDL 2 starts text input along with video on desktops.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

// The members are built in the order of their declaration: video first, then the size that
// `openWindow` needs, then the renderer on that window. They go in reverse, so `SDL_Quit` comes
// last.
Window::Window(const SurfaceRequest& surface, std::optional<Size> screen, Decoder* decoder)
    : _screen(screen ? *screen : screenThatFitsTheDisplay()),
      _window(openWindow(surface, _screen)),
      _renderer(_window.get(), _screen, decoder) {}

// Half is added to aim at the middle of a pixel: in a window 100 wide, x = 0 gives 0.005 and x =
// 99 gives 0.995.
Vec2 Window::toScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return _renderer.toPicture({(x + 0.5f) / width, (y + 0.5f) / height});
}

}  // namespace platform
