#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/Node.h"
#include "engine/Painter.h"
#include "engine/Store.h"
#include "engine/Typesetter.h"

namespace engine {

class Label;

/// The window that an application asks for.
struct SurfaceRequest {
    std::string viewName;
    int bitsPerChannel = 8;
    int depthBits = 0;
    int stencilBits = 0;
};

/// What the engine calls of the game.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceRequest surface() const = 0;
    /// Sets the design resolution and runs the first scene.
    virtual void start() = 0;
    /// The pictures that the first scene shows at once, which may be decoded before there is a window.
    virtual std::vector<std::string> firstPictures() const { return {}; }
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// The outside world. All of it must outlive the director.
struct Services {
    Renderer& renderer;
    Typesetter& typesetter;
    AudioDevice& audioDevice;
    StoreBackend& storeBackend;
    Files& files;
    Clock& clock;
    Host& host;
};

/// Runs one scene: advances it, draws it and hands it the input. There is one director at a time. Whoever owns
/// it drives the loop (input, `update`, `render`), all on one thread, the frame thread.
class Director {
public:
    /// `screenSize` is the phone's screen; only its shape matters.
    Director(const Services& services, Size screenSize);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    /// Ends the scene, commits the store and silences the audio.
    ~Director();

    // For the game

    /// No-border: the design area covers the screen, and what sticks out on two sides is not visible.
    void setDesignResolution(Size size);
    Size getDesignSize() const { return _designSize; }
    const Rect& getVisibleArea() const { return _visibleArea; }
    float getFrameInterval() const { return _frameInterval; }
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    void runScene(Ref<Node> scene);
    const Ref<Node>& getScene() const { return _scene; }
    /// While stopped, time stands still and `update` only commits the store.
    void stopAnimation() { _animating = false; }
    void startAnimation();
    /// Asks the owner to leave the loop.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    const Services& services() const { return _services; }
    Assets& assets() { return _assets; }
    Audio& audio() { return _audio; }
    Store& store() { return _store; }

    // For labels made while the typesetter is not ready: they are laid out by `buildDrawList`.

    void layOutLater(Label& label) { _labelsToLayOut.push_back(&label); }
    void forgetLayout(const Label& label) { std::erase(_labelsToLayOut, &label); }

    // For the owner

    /// One frame: posted work, then actions and ticks, then the store's commit.
    void update(float seconds);
    /// Valid until the scene next changes. Lays out first the labels that wait for the typesetter: those that it
    /// draws at once, waiting for it, and the rest when it is ready.
    const DrawList& buildDrawList();
    void render() { _services.renderer.draw(buildDrawList()); }
    /// Asks the renderer for the pixels of the pictures in the node and below it that lie within a screen of the
    /// view, so that they are ready before they come into it. The node's parents must leave it where it is.
    void decodeAhead(Node& node);
    void decodeAhead(const Texture& texture) { _services.renderer.decodeAhead(texture); }
    std::uint64_t getFrameNumber() const { return _frameNumber; }

    /// The world point under a point of the screen, given in fractions from its top-left corner.
    Vec2 screenToWorld(Vec2 fraction) const;
    /// One finger. A begin cancels a touch that is still down; the other phases need one.
    void handleTouch(TouchPhase phase, Vec2 worldPoint);
    void handleKeyRelease(Key key);

private:
    /// The nodes that `wanted` picks, in drawing order, kept alive while callbacks run.
    std::vector<Ref<Node>> collect(bool (*wanted)(const Node&)) const;
    void beginTouch(Vec2 worldPoint);
    void layOutWaitingLabels();

    Services _services;
    Assets _assets;
    Audio _audio;
    Store _store;
    Painter _painter;
    Size _screenSize;
    Size _designSize;
    Rect _visibleArea;
    Ref<Node> _scene;
    Touch _touch;
    std::vector<Ref<Node>> _touchClaimants;
    /// Each label takes itself off as it is laid out or destroyed, so none of these dangles.
    std::vector<Label*> _labelsToLayOut;
    std::uint64_t _frameNumber = 0;
    float _frameInterval = 1.0f / 60;
    bool _animating = true;
    bool _justResumed = false;
    bool _ended = false;
};

// The running director and what it holds.
Director& director();

inline Assets& assets() {
    return director().assets();
}
inline Audio& audio() {
    return director().audio();
}
inline Store& store() {
    return director().store();
}
inline Host& host() {
    return director().services().host;
}
inline const Clock& wallClock() {
    return director().services().clock;
}
inline const Rect& visibleArea() {
    return director().getVisibleArea();
}

}  // namespace engine
