// The overlay that all tutorials outside the board point with: a mask, a hand and a label to skip them.

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kMaskZ = 9990;
constexpr int kPointerZ = 9991;
/// The width of the hole in the mask's picture.
constexpr float kMaskHole = 24;
constexpr int kTextSkip = 94;
/// The skip label stands 150 from the right, the gear 70, and the gear's face reaches 23 to the left of its middle:
/// what lies between, twice over, is the label's room. A longer word is set smaller.
constexpr float kSkipRoom = 2 * (150 - 70 - 23 - 3);

/// Appears, makes its gesture, fades and goes back to where it began.
ActionPtr gestureForever(ActionPtr gesture, ActionPtr rewind) {
    return forever(fadeIn(0.1f), std::move(gesture), delay(0.2f), fadeOut(0.2f), std::move(rewind), delay(0.2f));
}

/// `side` is 1 for a hand that comes from the right, -1 for its mirror image.
void startTapping(Sprite& hand, Vec2 position, float side) {
    hand.setPosition(position);
    hand.setRotation(20 * side);
    hand.setScale({side, 1});
    hand.run(gestureForever(rotateTo(0.3f, 0), rotateTo(0, 20 * side)));
}

void startDragging(Sprite& hand, Vec2 from, Vec2 to) {
    hand.setPosition(from);
    hand.setRotation(0);
    hand.setScale({-1, 1});
    hand.run(gestureForever(moveTo(0.3f, to), place(from)));
}

}  // namespace

void GameManager::Make_tutorial_view(bool shown, Size size, Vec2 position, float wait, int handType) {
    if (!shown) {
        for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{Tutorial_Back, _pTutorialHand, Tutorial_Skip}) {
            if (!node) continue;
            node->stopAllActions();
            node->setVisible(false);
        }
        return;
    }

    if (!Tutorial_Back) {
        Tutorial_Back = add(Sprite::create("tutorial/tutorial_01b_back.png"), {}, kMaskZ);
        _pTutorialHand = add(Sprite::create("UI/tuto_hand.png"), {}, kPointerZ);
        Tutorial_Skip = add(makeLabel(text(kTextSkip), {.size = 45, .room = {kSkipRoom, 0}}), {}, kPointerZ);
        Make_tutorial_view(false);
    }

    Tutorial_Back->stopAllActions();
    Tutorial_Back->setScale(30);
    Tutorial_Back->setPosition(position);
    Tutorial_Back->run(sequence(delay(wait), show(), scaleTo(0.5f, Vec2{size.width, size.height} / kMaskHole)));
    Tutorial_Skip->stopAllActions();
    Tutorial_Skip->run(sequence(delay(wait), show()));

    Sprite& hand = *_pTutorialHand;
    const auto [width, height] = hand.getContentSize();
    hand.stopAllActions();
    switch (handType) {
        case HAND_TAP_FROM_RIGHT: startTapping(hand, position + Vec2{width / 3, -height / 2.3f}, 1); break;
        case HAND_TAP_FROM_LEFT: startTapping(hand, position - Vec2{width / 3, height / 3}, -1); break;
        case HAND_DRAG: startDragging(hand, position - Vec2{300, 320}, position - Vec2{190, 210}); break;
        default: return;
    }
    hand.setVisible(false);
    hand.setOpacity(0);
    hand.run(sequence(delay(wait), show()));
    Tutorial_Skip->setPosition({visibleArea().right() - 150, visibleArea().top() - 120});
}

bool GameManager::isOnSkipLabel(const Touch& touch) const {
    return Tutorial_Skip && Tutorial_Skip->isVisible() &&
           Tutorial_Skip->getBoundingBox().contains(convertFromWorld(touch.location));
}

void GameManager::skipTutorial() {
    if (GameMode == GAME_MODE_PUZZLE) {
        endFirstFreeGame();
        Make_tutorial_view(false);
    } else if (GameMode == GAME_MODE_GARDEN && !IsBuildAction) {
        Make_tutorial_view(false);
        IsTutorial_1 = true;
        IsTutorial_1_Action = true;
        store().setBool(keys::kTutorial1, true);
        store().setBool(keys::kTutorial1Action, true);
        // While the block-skin lesson is pending the garden's other buttons are dead, and nothing would say why.
        IsTutorial_2_Action = false;
    }
}

}  // namespace petaloom
