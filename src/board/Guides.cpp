// The pointing hand with its ghost picture, and the guides to the watering can and the saws.

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr float kHandTilt = 20;
constexpr int kFreeSaws = 3;

constexpr int kSawsHeadingText = 104;
constexpr int kVerticalSawText = 105;
constexpr int kHorizontalSawText = 106;

/// From the tip of a tilted hand's finger to its middle.
Vec2 tiltedGrip(const Sprite& hand) {
    // The result is added to the place to point at: a hand of 90 by 115 has its middle 30 to the
    // right of the fingertip and 50 below it.
    return {hand.getContentSize().width / 3, -hand.getContentSize().height / 2.3f};
}

/// The part of a shown drag that the hand and its ghost make together.
ActionPtr dragAndReturn(Vec2 from, Vec2 to) {
    // Hand and ghost stay together because their loops last equally long: 2.1 seconds here, after
    // a lead-in of 0.5 in both showDragHand() and showGhost(). A change to one lead-in needs the
    // same change in the other. Scaling to 1 lets go of the hand's press and does nothing to the
    // ghost. The jump back happens while both are faded out.
    return sequence(moveTo(0.7f, to), scaleTo(0.3f, 1), delay(0.5f), fadeOut(0.1f), place(from), delay(0.5f));
}

/// The same for the watering can, which fades on its way.
ActionPtr sweepAndReturn(Vec2 from, Vec2 to) {
    // Takes 1.2 seconds, as the fade ends within the move. Make_Item_1_Guide() puts 0.4 before it
    // and 0.4 after it for both the hand and the can, so the two loops of 2 seconds keep in step.
    return sequence(spawn(moveTo(0.7f, to), sequence(delay(0.3f), fadeOut(0.3f))), delay(0.5f), place(from));
}

}  // namespace

// Drops the hand of an earlier guide, so two never point at once. The new one starts at the
// origin, since its place depends on its size, which is known only once the picture is there.
void PlayTetris::replaceHand(int z) {
    discard(_hand);
    _hand = add(Sprite::create("UI/tuto_hand.png"), {}, z);
}

void PlayTetris::replaceGhost(const std::string& image, Vec2 position, int z) {
    discard(_ghost);
    _ghost = add(Sprite::create(image), position, z);
    // Starts unseen; the loop that the caller runs on it fades it in.
    _ghost->setOpacity(0);
}

void PlayTetris::addTiltedHand(Vec2 target) {
    replaceHand(10000);
    _hand->setPosition(target + tiltedGrip(*_hand));
    _hand->setRotation(kHandTilt);
    _hand->setGlobalZ(1000);
}

void PlayTetris::showTapHand(Vec2 target) {
    addTiltedHand(target);
    // Straightening the hand makes the tap. The tilt is put back while the hand is faded out, so
    // the jump is not seen.
    _hand->run(forever(fadeIn(0), rotateTo(0.3f, 0), delay(0.2f), fadeOut(0.2f), rotateTo(0, kHandTilt), delay(0.2f)));
}

void PlayTetris::showDragHand(Vec2 fromPiece, Vec2 fromGrid) {
    replaceHand(1000);
    const Vec2 grip{_hand->getContentSize().width / 3, -_hand->getContentSize().height / 3};
    const Vec2 from = slotHome(kLessonSlot) + fromPiece + grip;
    // The start is measured from the tray slot, but the end from the board's origin, raised by 90
    // times the game's scale. The same grip is added to both, so the fingertip and not the hand's
    // middle travels between the two places.
    const Vec2 to = Vec2{0, 90 * gameManager().getGameScaleSize()} + fromGrid + grip;
    _hand->setPosition(from);
    _hand->run(forever(fadeIn(0), scaleTo(0.3f, 0.9f), delay(0.2f), dragAndReturn(from, to)));
}

// The end is used exactly as given, with no raise for the game's scale as in showDragHand(), so
// the caller has to pass the finished position.
void PlayTetris::showGhost(const std::string& image, Vec2 fromPiece, Vec2 to) {
    const Vec2 from = slotHome(kLessonSlot) + fromPiece;
    replaceGhost(image, from, 1000);
    _ghost->run(forever(delay(0.2f), fadeIn(0.3f), dragAndReturn(from, to)));
}

void PlayTetris::showGuides(bool visible) {
    // Either picture may be missing, for instance under showTapHand(), which makes no ghost.
    if (_hand) _hand->setVisible(visible);
    if (_ghost) _ghost->setVisible(visible);
}

void PlayTetris::removeGuides() {
    discard(_hand);
    discard(_ghost);
}

void PlayTetris::Make_Item_1_Guide() {
    addTiltedHand(_can.offer->getPosition());
    const Vec2 from = _hand->getPosition();
    // With the grip as its x, the hand ends with its fingertip over the board's middle line, 300
    // above where it began.
    const Vec2 to{tiltedGrip(*_hand).x, from.y + 300};
    _hand->run(forever(fadeIn(0), rotateTo(0.2f, 0), delay(0.2f), sweepAndReturn(from, to), rotateTo(0, kHandTilt),
                       delay(0.4f)));

    // Added to both ends of the way, so the can keeps the same distance from the hand throughout.
    constexpr Vec2 kFromHand{-170, 210};
    replaceGhost("UI/item_watering_can.png", from + kFromHand, 10000);
    _ghost->setGlobalZ(999);
    _ghost->run(forever(delay(0.3f), fadeTo(0.1f, 125), sweepAndReturn(from + kFromHand, to + kFromHand), delay(0.4f)));
}

void PlayTetris::Make_Item_tutorial_V_H_Eraser() {
    IsItemGuideMode = true;
    const auto addPart = [this](const char* name, Ref<Node> part, float y, int z = 1001) {
        // A part left from an earlier call is removed first, so calling this twice does not stack
        // two dimmers. Remove_Item_tutorial_V_H_Eraser() finds the parts by the same names: a part
        // added here has to be listed there too.
        removeChildByName(name);
        part = add(std::move(part), {0, y}, z);
        part->setName(name);
        return part;
    };
    const auto caption = [](int number, float size) {
        return makeLabel(text(number), {.size = size, .box = {400, 150}});
    };
    // One step below the default depth of the other parts, so that the dimmer darkens the board
    // but not the icons and captions.
    addPart("bg", makeDimmer(200), 0, 1000);
    addPart("item_1", Sprite::create(itemIcon(BUY_ITEM_SAW_VERTICAL)), 200);
    addPart("item_2", Sprite::create(itemIcon(BUY_ITEM_SAW_HORIZONTAL)), -110);
    addPart("LB_T", caption(kSawsHeadingText, 45), 350)->run(blinkForever(50));
    addPart("LB_1", caption(kVerticalSawText, 35), 70);
    addPart("LB_2", caption(kHorizontalSawText, 35), -240);
}

void PlayTetris::Remove_Item_tutorial_V_H_Eraser() {
    IsItemGuideMode = false;
    for (const char* name : {"bg", "item_1", "item_2", "LB_T", "LB_1", "LB_2"}) removeChildByName(name);
    // The vertical saws set off at once and the horizontal ones half a second later.
    run(sequence(call([this] { Delay_getItemAction_V_at_Tutorial(); }),
                 after(0.5f, [this] { Delay_getItemAction_H_at_Tutorial(); })));
}

void PlayTetris::Delay_getItemAction_V_at_Tutorial() {
    // Just the flight: these saws are credited in the second step, together with the horizontal
    // ones. If the board's actions are stopped in between, nothing has been granted and the flag
    // is not set.
    Buy_Item_Action(BUY_ITEM_SAW_VERTICAL, kFreeSaws);
}

void PlayTetris::Delay_getItemAction_H_at_Tutorial() {
    Buy_Item_Action(BUY_ITEM_SAW_HORIZONTAL, kFreeSaws);
    // Both grants are stored together with the flag, so they are never paid by halves or twice.
    gameManager().addItems(BUY_ITEM_SAW_VERTICAL, kFreeSaws);
    gameManager().addItems(BUY_ITEM_SAW_HORIZONTAL, kFreeSaws);
    store().setBool(keys::kSawsExplained, true);
}

}  // namespace petaloom
