#pragma once

#include <gmock/gmock.h>

#include "platform/Window.h"
#include "rig/Headless.h"

namespace rig {

/// A real window that needs no display.
inline platform::Window offscreenWindow(Size screen) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return platform::Window({"test"}, screen);
}

inline Color pixelAt(const Image& image, int x, int y) {
    const auto* pixel = &image.pixels.at(4 * (y * image.width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace rig
