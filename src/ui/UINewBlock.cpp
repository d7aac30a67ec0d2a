/*
 * Plays the celebration of a block skin in two stages on a board that is built at the first show.
 * setShow_NewBlock sends a spark towards the centre and keeps the skin's index; 2.4 seconds later
 * Make_Block_Image fades in the board and turns a bud into a flower. A tap on the dimmer closes
 * the window, which may start the next tutorial step.
 */
#include "ui/UINewBlock.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

Vec2 flowerPosition() {
    return visibleArea().centre() + Vec2{0, 100};
}

}  // namespace

void UINewBlock::initUI() {
    UIBase::initUI();
    setVisible(false);
}

bool UINewBlock::UITouchBegan(const Touch& touch) {
    // _board is set by the time touches arrive, because the window becomes visible only after
    // Make_UI. Returning true keeps the touch from the windows asked later.
    return isWithinPicture(_board, touch);
}

void UINewBlock::Make_UI() {
    _bUIMade = true;
    const Vec2 centre = visibleArea().centre();
    add(makeDimmerButton(195, buttonHandler()), centre);
    _board = add(Sprite::create("NewUI/celebration_board.png"), centre, 1);
    _ring = add(Sprite::create("NewUI/ico_daily_01.png"), flowerPosition(), 2);
    // Started once and never stopped, so the ring makes a full turn every 4 seconds through all
    // later shows.
    _ring->run(forever(rotateBy(1, 90)));
}

void UINewBlock::setShow_NewBlock(bool shown, int index, Vec2 start) {
    if (!_bUIMade) Make_UI();
    // Also before a show: the back key hides the window with its last flower still in it.
    removeFlower();
    if (!shown) {
        close();
        return;
    }
    launchSpark(start);
    _nNewBlockIndex = index;
    run(after(2.4f, [this] { Make_Block_Image(); }));
    _board->setOpacity(0);
    _ring->setOpacity(0);
    setVisible(true);
    playSound("sound/get_reward.wav");
}

void UINewBlock::launchSpark(Vec2 start) {
    if (!_spark) _spark = add(ParticleSystem::create("particle/get_item.plist"), start, 9);
    const Rect& area = visibleArea();
    const Vec2 centre = area.centre();
    const Vec2 anywhere{randomReal() * area.size.width, randomReal() * area.size.height};
    _spark->stopAllActions();
    _spark->setPosition(start);
    _spark->setScale(0.2f);
    // Growing takes 0.5 seconds, the flight 2 and the fade 0.1, so the spark removes itself after
    // 2.6. The second control point lies opposite the start at twice the distance: a start 100
    // left of the centre bends the path towards 200 right of it.
    _spark->run(
        sequence(scaleTo(0.5f, 1),
                 spawn(sequence(delay(1), scaleTo(1, 3)), bezierTo(2, anywhere, centre - (start - centre) * 2, centre)),
                 fadeOut(0.1f), removeSelf()));
}

void UINewBlock::Make_Block_Image() {
    playSound("sound/get_reward2.wav");
    _board->run(spawn(fadeIn(0.5f), scaleTo(0.5f, 1)));
    // The last show left the ring at 2.2 times its size.
    _ring->setScale(1);
    _ring->run(spawn(fadeTo(0.5f, 195), sequence(delay(1.2f), easeSineOut(scaleTo(1, 2.2f)))));
    // Two shows within 2.4 seconds can both end up here, and the second must not put its flower on
    // top of the first.
    removeFlower();

    // The index counts from 0 but the pictures from 1, so index 0 shows skin 1.
    const int skin = _nNewBlockIndex + 1;
    _bloom = add(ParticleSystem::create("particle/NewBlock_Bloom.plist"), flowerPosition(), 9);
    _bloom->setImage(petalImage(skin));
    _bloom->setScale(2);

    _bud = add(Sprite::create(budIcon(skin)), flowerPosition(), 10);
    scaleToWidth(*_bud, 0.9f * 180);
    _bud->run(sequence(delay(1), fadeOut(0.2f)));

    _flower = add(Sprite::create(flowerIcon(skin)), flowerPosition(), 10);
    scaleToWidth(*_flower, 0.9f * 250);
    _flower->setOpacity(0);
    // The flower appears just as the bud fades. It wobbles around the scale that scaleToWidth gave
    // it, not around 1, which would undo the fitting.
    _flower->run(sequence(delay(1), fadeIn(0.2f), wobble(_flower->getScale().x, 0.15f)));

    _spark = nullptr;  // It is about to land and remove itself.
}

void UINewBlock::removeFlower() {
    discard(_bloom);
    discard(_bud);
    discard(_flower);
}

void UINewBlock::touchEvent(Button&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) setShow_NewBlock(false);
}

void UINewBlock::close() {
    // The hand points at a spot 70 from the left and 165 below the top, so it is shown only over
    // the garden's display and until the second tutorial is done.
    if (!gameManager().getIsTutorial_2() && uiManager().isGardenHudUp()) {
        const Vec2 blockSkinButton{visibleArea().left() + 70, visibleArea().top() - 165};
        gameManager().Make_tutorial_view(true, {80, 80}, blockSkinButton, 0.5f, HAND_TAP_FROM_RIGHT);
        gameManager().setIsTutorial_2_Action(true);
    }
    setVisible(false);
}

}  // namespace petaloom
