#pragma once

#include <atomic>
#include <functional>

#include "engine/Director.h"
#include "platform/Window.h"

namespace platform {

/// Drives a director in a window: the mouse is the finger, Escape the back key, and minimising is going to
/// the background.
class FrameLoop {
public:
    FrameLoop(Window& window, engine::Director& director, engine::Application& application)
        : _window(window), _director(director), _application(application) {}

    /// Until the window is closed, the director ends or `stop` is set, which any thread or signal handler may do.
    void run(const std::atomic<bool>& stop);
    /// Hands over the input that is waiting, then updates and, unless minimised, draws.
    void step(float seconds);

    /// Asked before the game when the back key is released; returns whether it has dealt with the key.
    std::function<bool()> takeBackKey;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int what);
    void handleMouse(engine::TouchPhase phase, int x, int y);
    void cancelTouch();
    void setMinimised(bool minimised);

    Window& _window;
    engine::Director& _director;
    engine::Application& _application;
    std::optional<engine::Vec2> _finger;  ///< Where it is while the button is down.
    bool _minimised = false;
};

}  // namespace platform
