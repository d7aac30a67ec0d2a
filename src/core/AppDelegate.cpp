/*
 * Connects the game to the engine: it names the surface and the first pictures, starts the first
 * scene, and halts and resumes animation and sound as the app leaves and returns. The scene's
 * `GameManager` builds the rest of the game.
 */
#include "core/AppDelegate.h"

#include "core/GameManager.h"
#include "ui/UITitle.h"

namespace petaloom {
namespace {

constexpr Size kDesignSize{720, 1280};

Ref<Node> makeStartScene() {
    auto scene = make<Node>();
    const auto splash = scene->add(Sprite::create(kBackgroundImage), visibleArea().centre());
    splash->setScale(2);
    splash->run(sequence(delay(1), removeSelf()));
    scene->add(make<GameManager>(), {}, 10)->initGameManager();
    return scene;
}

void setAudioPaused(bool paused) {
    audio().setPaused(Channel::Music, paused);
    audio().setPaused(Channel::Effects, paused);
}

}  // namespace

SurfaceRequest AppDelegate::surface() const {
    return {.viewName = "QuadrivoPetaloom", .bitsPerChannel = 8, .depthBits = 24, .stencilBits = 8};
}

std::vector<std::string> AppDelegate::firstPictures() const {
    return UITitle::firstPictures();
}

void AppDelegate::start() {
    director().setFrameInterval(1.0f / 60);
    director().setDesignResolution(kDesignSize);
    // The design size must be set before this, because building the scene runs `fitScreen`, which
    // reads it.
    director().runScene(makeStartScene());
}

void AppDelegate::enterBackground() {
    director().stopAnimation();
    setAudioPaused(true);
}

void AppDelegate::enterForeground() {
    director().startAnimation();
    // `gameManager()` dereferences this pointer unchecked, and it is null until a manager has been
    // constructed.
    if (GameManager::_sm_SharedGameManager) gameManager().checkResume();
    setAudioPaused(false);
}

}  // namespace petaloom
