// The balloon that drifts over the garden and offers coins for a video.

#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "garden/MapBase.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr int kSecondsBetweenBalloons = 10 * kMinute;
constexpr Vec2 kMarginToScreen{50, 120};
constexpr float kDriftSpeed = 100;
constexpr float kLongestDriftSeconds = 5;
constexpr float kShortestDrift = 20;

int now() {
    return static_cast<int>(wallClock().epochSeconds());
}

}  // namespace

bool MapBase::isBalloonDue() const {
    return gameManager().getIsTutorial_1() && now() - gameManager().getADsJewelGetTime() > kSecondsBetweenBalloons;
}

void MapBase::MakeADBalloon() {
    _pADBalloon = add(Sprite::create("NewUI/balloon_gift.png"), convertFromWorld(visibleArea().centre()), 50000);
    _pADBalloon->setAnchor({0.5f, 0.8f});
    _pADBalloon->setScale(0.8f);
    _pADBalloon->run(forever(easeSineInOut(moveBy(0.6f, {0, 10})), easeSineInOut(moveBy(0.6f, {0, -10}))));
    _pADBalloon->run(forever(easeSineInOut(rotateTo(0.6f, 5)), easeSineInOut(rotateTo(0.6f, -5))));
    // The balloon keeps its own time: every glide stops the map's actions, and would leave it stranded.
    _pADBalloon->run(after(1, [this] { Action_ADBallon(); }));
}

void MapBase::Action_ADBallon() {
    const Rect view = toWorld().inverse()(visibleArea());
    const float x = randomReal(view.left() + kMarginToScreen.x, view.right() - kMarginToScreen.x);
    const float y = randomReal(view.bottom() + kMarginToScreen.y, view.top() - kMarginToScreen.y);
    const float way = distance(_pADBalloon->getPosition(), {x, y});

    ActionPtr drift = delay(1);
    if (way > kShortestDrift) drift = easeSineInOut(moveTo(std::min(way / kDriftSpeed, kLongestDriftSeconds), {x, y}));
    _pADBalloon->run(sequence(std::move(drift), call([this] { Action_ADBallon(); })));
}

bool MapBase::isOnBalloon(Vec2 point) const {
    return _pADBalloon && _pADBalloon->isVisible() && _pADBalloon->getBoundingBox().contains(point);
}

void MapBase::claimBalloon() {
    UIManager& windows = uiManager();
    // With the skin panel open, the video would pay a skin in place of the coins.
    closeSkinPanel();
    windows.UIShow_UIPupup(true, POPUP_COINS_FOR_VIDEO);
    // No panel opens while the curtain is still parting; the gift is not used up then.
    if (!windows.IsShow_PupUpUI()) return;

    store().setInt(keys::kJewelGetTime, now());
    gameManager().setADsJewelGetTime(now());
    _pADBalloon->setVisible(false);
    _pADBalloon->stopAllActions();
}

}  // namespace petaloom
