/*
 * Plays the gift box and the icons that fly to a counter, each as an action sequence on its own
 * node. The callbacks are steps in those sequences, and nothing is paid here: that is up to the
 * callers. `GiftBox` holds on to its node only while the box is closed.
 */
#include "ui/RewardEffects.h"

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {

void GiftBox::load() {
    _pBoxSkeletonData = loadSkeleton("json/box/box.json", "json/box/box.atlas");
}

void GiftBox::present(Node& parent, Vec2 position, std::function<void()> onReady) {
    // Without this an older box would stay on screen and its `onReady` would still come.
    dismiss();
    _pBoxAnimation = parent.add(Skeleton::create(_pBoxSkeletonData), position, 10001);
    _pBoxAnimation->setScale(0.2f);
    _pBoxAnimation->run(sequence(easeSineOut(scaleTo(1, 1)), after(0.5f, std::move(onReady))));
}

void GiftBox::open() {
    // Letting go first makes `isClosed` false at once, a second `open` harmless, and keeps a later
    // `dismiss` from cutting the opening short.
    if (const auto box = std::exchange(_pBoxAnimation, nullptr)) {
        box->play("normal", false);
        box->run(sequence(delay(kOpeningSeconds), removeSelf()));
    }
}

Ref<Sprite> addGainCoin(Node& parent, Vec2 position, int gain, int sparkleZ) {
    auto coin = parent.add(Sprite::create("UI/icon_goods.png"), position, 10002);
    coin->setVisible(false);
    coin->setOpacity(0);
    coin->add(ParticleSystem::create("particle/gem_ticle.plist"), coin->getContentCentre(), sparkleZ);
    coin->add(makeGainLabel(gain, 28), {coin->getContentCentre().x, 0}, 3);
    return coin;
}

void flyCoin(Node& parent, Vec2 from, Vec2 to, int gain, float wait, std::function<void()> onArrival) {
    const auto coin = addGainCoin(parent, from, gain, 1);
    coin->setScale(2);
    // Fading in, pausing and moving take 0.1 + 0.5 + 1 = 1.6 s. The coin has faded out 0.9 s into
    // the move, just before `onArrival`.
    coin->run(sequence(delay(wait), show(), fadeIn(0.1f), delay(0.5f),
                       spawn(easeSineOut(moveTo(1, to)), sequence(delay(0.5f), scaleTo(0.3f, 1), fadeOut(0.1f))),
                       call(std::move(onArrival)), removeSelf()));
}

Ref<Sprite> flyItem(Node& parent, const char* icon, Vec2 from, Vec2 to, int count, std::function<void()> onArrival) {
    auto item = parent.add(Sprite::create(icon), from, 20002);
    item->add(makeGainLabel(count, 40), item->getContentCentre() + Vec2{0, -30}, 5);
    // Pops up for 1 s and flies for 1 s, so `onArrival` comes after 2 s; the shrinking ends with
    // the flight.
    item->run(sequence(easeElasticOut(scaleTo(1, 1.5f)),
                       spawn(easeSineOut(moveTo(1, to)), sequence(delay(0.8f), scaleTo(0.2f, 0.5f))),
                       call(std::move(onArrival)), removeSelf()));
    playSound("sound/rotate.wav");
    return item;
}

}  // namespace petaloom
