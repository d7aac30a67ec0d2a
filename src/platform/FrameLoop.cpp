#include "platform/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

using namespace engine;

namespace {

/// After a stall, such as a suspended laptop, the game goes on where it was and does not leap ahead.
constexpr float kLongestFrameSeconds = 0.25f;
/// How often a minimised game looks whether it is wanted again.
constexpr float kMinimisedFrameSeconds = 0.1f;

}  // namespace

void FrameLoop::run(const std::atomic<bool>& stop) {
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    // Vsync only keeps the picture from tearing. Many displays lack it or are faster, so sleeping sets the pace.
    SDL_GL_SetSwapInterval(1);
    auto lastFrame = Steady::now();
    auto nextFrame = lastFrame;
    while (!stop && !_director.hasEnded()) {
        const auto now = Steady::now();
        step(std::min(Seconds(now - lastFrame).count(), kLongestFrameSeconds));
        lastFrame = now;

        const Seconds interval(_minimised ? kMinimisedFrameSeconds : _director.getFrameInterval());
        nextFrame = std::max(nextFrame + std::chrono::round<Steady::duration>(interval), Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void FrameLoop::step(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    _director.update(seconds);
    if (_minimised) return;
    _director.render();
    _window.renderer().present();
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return _director.end();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.x, event.button.y);
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_ESCAPE || (takeBackKey && takeBackKey())) return;
            return _director.handleKeyRelease(Key::Back);
    }
}

void FrameLoop::handleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return cancelTouch();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
    }
}

void FrameLoop::handleMouse(TouchPhase phase, int x, int y) {
    const Vec2 onScreen = _window.toScreen(x, y);
    // A drag may leave the picture, but none starts on the black bars beside it.
    const bool counts = phase == TouchPhase::Began ? Rect{{}, {1, 1}}.contains(onScreen) : _finger.has_value();
    if (!counts) return;

    _finger = _director.screenToWorld(onScreen);
    _director.handleTouch(phase, *_finger);
    if (phase == TouchPhase::Ended) _finger.reset();
}

void FrameLoop::cancelTouch() {
    if (_finger) _director.handleTouch(TouchPhase::Cancelled, *_finger);
    _finger.reset();
}

void FrameLoop::setMinimised(bool minimised) {
    if (minimised == _minimised) return;
    _minimised = minimised;
    if (minimised) {
        cancelTouch();
        _application.enterBackground();
    } else {
        _application.enterForeground();
    }
}

}  // namespace platform
