// How the map moves: under the finger, coasting after it, and where the game sends it.

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "garden/MapBackGround.h"
#include "garden/MapBase.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr int MAP_MOVE_ACTION_TAG = 101010;

constexpr float kDragStart = 10;
constexpr float kDragClosingSkinPanel = 130;
/// A touch that has moved the map no farther than this is a tap.
constexpr float kTapSlack = 80;
constexpr float kFastestStep = 60;
constexpr float kCoastedSteps = 20;

bool isHeldByTutorial() {
    // The spotlight on the first sign takes a while to come, and is aimed at where the sign is now.
    const GameManager& game = gameManager();
    const bool spotlightDue = !game.getIsTutorial_1_Action() && game.getUserData_Current_MapClearIndex() == 0;
    return !game.getIsTutorial_1() || spotlightDue || game.isTutorialMaskUp();
}

/// These windows let touches through. One would buy a plot behind them, or open or close a skin panel and so
/// change what a video pays.
bool isBehindWindow() {
    return uiManager().IsShow_PupUpUI() || uiManager().IsShow_QuestUI();
}

}  // namespace

bool MapBase::refusesTouches() const {
    // The garden's own tutorial wants its sign tapped through the mask; any later one keeps the map out of reach.
    // The block-skin tutorial does so before its mask has come, which a tap on an object would call off.
    const GameManager& game = gameManager();
    const bool pointsElsewhere =
        game.isTutorialMaskUp() || (game.getIsTutorial_2_Action() && !uiManager().IsShow_SelectBlockUI());
    return _bTouchLock || (game.getIsTutorial_1() && game.getIsTutorial_1_Action() && pointsElsewhere);
}

bool MapBase::TouchBegin_CheckPuzzle(const Touch& touch) {
    if (refusesTouches()) return false;
    _bBalloonTouched = isOnBalloon(convertFromWorld(touch.location));
    if (_bBalloonTouched) return false;

    _fTouchBeganPosY = getPosition().y;
    _fTouchBeganY = touch.location.y;
    _fMoveDelta = 0;
    stopAction(MAP_MOVE_ACTION_TAG);
    if (uiManager().IsShow_SelectBlockUI()) uiManager().UIShow_UISelectBlock(false);
    return true;
}

bool MapBase::TouchMove_CheckPuzzle(const Touch& touch) {
    if (refusesTouches() || _bBalloonTouched || isHeldByTutorial() || isBehindWindow()) return false;
    const float travel = visibleArea().bottom() + std::abs(_fTouchBeganY - touch.location.y);
    if (travel < kDragStart) return false;

    // A glide that went on under the finger would add to the drag and carry the map past its end.
    stopMoving();
    setPosition({getPosition().x, withinBounds(_fTouchBeganPosY + touch.previousLocation.y - touch.startLocation.y)});
    _fMoveDelta = touch.delta().y;

    return travel <= kDragClosingSkinPanel || !closeSkinPanel();
}

void MapBase::TouchEnd_CheckPuzzle(const Touch& touch) {
    if (refusesTouches() || isBehindWindow()) return;
    const bool beganOnBalloon = std::exchange(_bBalloonTouched, false);
    const Vec2 point = convertFromWorld(touch.location);
    if (isOnBalloon(point)) return claimBalloon();
    if (beganOnBalloon) return;

    if (std::abs(_fTouchBeganPosY - getPosition().y) <= kTapSlack) {
        _pMapBackGround->Map_Touched_Controller(point);
    } else {
        coast();
    }
}

void MapBase::coast() {
    _fMoveDelta = std::clamp(_fMoveDelta, -kFastestStep, kFastestStep);
    const float reach = getPosition().y + kCoastedSteps * _fMoveDelta;
    const float y = reach > _fScrollTop ? visibleArea().bottom() : withinBounds(reach);
    if (y == getPosition().y) return;
    stopMoving();
    run(easeSineOut(moveTo(0.5f, {getPosition().x, y})), MAP_MOVE_ACTION_TAG);
}

void MapBase::Action_Scroll_Map_for_Tutorial(float wait) {
    const Rect& area = visibleArea();
    const float climb = static_cast<float>(Get_MapStartHeight(1)) - area.size.height / getScale().y;
    setPosition({getPosition().x, withinBounds(area.bottom() - climb)});

    constexpr float kPanSeconds = 4.5f;
    glideTo(0, wait, kPanSeconds);
    _bTouchLock = true;
    run(after(wait + kPanSeconds + 0.5f, [this] { TouchControll_DelayAble(); }));
}

void MapBase::TouchControll_DelayAble() {
    _fTouchBeganPosY = getPosition().y;
    _bTouchLock = false;
}

void MapBase::glideTo(float y, float wait, float seconds) {
    stopMoving();
    _glideEndY = withinBounds(y);
    run(sequence(delay(wait), easeSineOut(moveTo(seconds, {getPosition().x, _glideEndY}))));
}

Vec2 MapBase::worldPointAfterGlide(Vec2 point) const {
    return convertToWorld(point) + Vec2{0, _glideEndY - getPosition().y};
}

void MapBase::stopMoving() {
    stopAllActions();
    if (_bTouchLock) TouchControll_DelayAble();
}

float MapBase::withinBounds(float y) const {
    const Rect& area = visibleArea();
    return std::min(std::max(y, area.size.height - _fMaxScroll), area.bottom() + _fScrollTop);
}

}  // namespace petaloom
