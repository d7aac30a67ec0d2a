// The sign that shows what the current object costs to clear or to build.

#include <algorithm>

#include "garden/MapBase.h"
#include "garden/MapObject.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

// Height of the sign's foot above the plot's own position; signFoot adds it for the sign, the
// scrolling and the spotlight alike.
constexpr int kAbovePlot = 50;
constexpr float kDropHeight = 150;
constexpr Size kSpotlightSize{230, 230};

/// Seconds after the tap.
struct DropIn {
    // When the map starts its half-second glide to the sign.
    float glide;
    // When the hidden sign appears and starts to fall.
    float fall;
    // When the build lock is lifted and the sign begins to sway; it has to come after the landing.
    float end;
};
// The sign falls from 4.2 to 4.7 and its squash takes 0.22 more, so it rests at 4.92, just before
// `end`. The map glides from 4.5 to 5.
constexpr DropIn kAfterClearing{.glide = 4.5f, .fall = 4.2f, .end = 5};
// Here the map arrives first, at 8.0. The sign falls from 8.1 to 8.6 and is at rest by 8.82,
// before `end` at 9.
constexpr DropIn kAfterBuilding{.glide = 7.5f, .fall = 8.1f, .end = 9};

// One round takes 2.1 seconds and finishes upright, so the next starts without a jump.
ActionPtr sway() {
    return forever(rotateTo(0.5f, 3), rotateTo(0.7f, -3), rotateTo(0.4f, 0), delay(0.5f));
}

}  // namespace

void MapObject::Make_Object_Before(const MapObjectData& data) {
    standSign(data, OBJECT_STATE_BEFORE);
}

void MapObject::Make_Object_Before_Clear(const MapObjectData& data) {
    standSign(data, OBJECT_STATE_CLEAR);
    addFrontDecoration(data, kDecorationWait);
}

Vec2 MapObject::signFoot(const MapObjectData& data) const {
    return onPage(data.PosX, data.PosY) + Vec2{0, kAbovePlot};
}

// `lift` raises the sign above its foot: 0 for one that simply stands there, kDropHeight for one
// that has yet to fall.
const MapObjectInfo& MapObject::addSign(const MapObjectData& data, OBJECT_STATE state, float lift) {
    const Vec2 position = signFoot(data) + Vec2{0, lift};
    const char* picture = state == OBJECT_STATE_BEFORE ? "NewUI/notice_a.png" : "NewUI/notice_b.png";
    const auto sign = put(Sprite::create(picture), position, static_cast<int>(position.x + position.y));
    // With the anchor at the bottom, the position is the sign's foot, which is what signFoot works
    // out.
    sign->setAnchor(kMiddleBottom);
    sign->add(Sprite::create("MapObjectImage/object/goods.png"), {70, 132});
    sign->add(makeNumberLabel(std::to_string(data.Price), 35), {125, 130})->setRotation(5);

    MapObjectInfo& entry = addEntry(data, state);
    entry._node = sign;
    return entry;
}

void MapObject::standSign(const MapObjectData& data, OBJECT_STATE state) {
    const MapObjectInfo& entry = addSign(data, state, 0);
    // glideTo stops whatever the map is running, and on the tutorial plot that could be the long
    // pan of Action_Scroll_Map_for_Tutorial.
    if (!isTutorialPlot(data)) {
        const float y = viewShowing(signFoot(data), entry._node->getContentSize().height, kScreenMiddle);
        // The map is never sent above 0: a wanted y of 40 becomes 0, while -300 stays. It waits
        // two seconds and moves for one.
        _pMapLayer->glideTo(std::min(0.0f, y), 2, 1);
    }
    entry._node->run(sway());
    spotlight(entry, 7.5f);
}

const MapObjectInfo& MapObject::dropSign(const MapObjectData& data, OBJECT_STATE state) {
    const DropIn& timing = state == OBJECT_STATE_CLEAR ? kAfterClearing : kAfterBuilding;
    const MapObjectInfo& entry = addSign(data, state, kDropHeight);
    // A reference of its own, which the delayed call below copies, so the node is still there when
    // the call comes even if the entry has gone.
    const Ref<Node> sign = entry._node;
    sign->setVisible(false);
    sign->run(sequence(delay(timing.fall), show(), easeSineIn(moveTo(0.5f, signFoot(data))),
                       call(delay_play_sound_for_BoardObject), scaleTo(0.1f, {1.1f, 0.8f}),
                       scaleTo(0.07f, {0.9f, 1.1f}), scaleTo(0.05f, 1)));

    // Remembers that this object raised the build flag, so that endDropIn lowers it once and only
    // for a drop begun here.
    _isSignDropping = true;
    gameManager().setIsBuildAction(true);
    run(after(timing.end, [this, sign] { Delay_Animation_Action_Complete(*sign); }));

    // Aimed at the foot, because the sign itself still hangs kDropHeight above it.
    const float y = viewShowing(signFoot(data), sign->getContentSize().height, visibleArea().bottom() + kScreenMiddle);
    _pMapLayer->glideTo(std::min(0.0f, y), timing.glide, 0.5f);
    return entry;
}

void MapObject::Delay_Animation_Action_Complete(Node& sign) {
    endDropIn();
    sign.run(sway());
}

/// Also for a page that leaves in mid-drop, which would otherwise keep the garden locked for good.
void MapObject::endDropIn() {
    // Read directly and not through gameManager(), so that a missing manager can be tested for.
    GameManager* game = GameManager::_sm_SharedGameManager;
    if (std::exchange(_isSignDropping, false) && game) game->setIsBuildAction(false);
}

bool MapObject::isTutorialPlot(const MapObjectData& data) const {
    return getMapIndex() == 0 && data.ObjectIndex == 1;
}

void MapObject::spotlight(const MapObjectInfo& sign, float wait) {
    if (!isTutorialPlot(*sign._data) || gameManager().getIsTutorial_1_Action()) return;
    // The map may still be gliding, so the mask is aimed at where the sign will end up: with the
    // map at -300 and bound for 0, 300 is added to the sign's present y.
    const Vec2 middle = signFoot(*sign._data) + Vec2{0, sign._node->getContentCentre().y};
    gameManager().Make_tutorial_view(true, kSpotlightSize, _pMapLayer->worldPointAfterGlide(middle), wait);
}

void MapObject::delay_play_sound_for_BoardObject() {
    playSound("sound/Effect_board.wav");
}

}  // namespace petaloom
