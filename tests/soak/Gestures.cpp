// What the player's finger does, with a purpose or without.

#include "soak/Screen.h"
#include "soak/Session.h"
#include "soak/WayBack.h"

namespace soak {

Vec2 Session::anyPoint() {
    return _dice.within(visibleArea());
}

Vec2 Session::anyButton() {
    const auto window = frontWindow();
    // With a window in front, three picks in four keep to its buttons and the fourth draws from
    // the whole scene; with none, the scene is all there is.
    const auto buttons = buttonPoints(_game, window && !_dice.oneIn(4) ? *window : *director().getScene());
    return buttons.empty() ? anyPoint() : _dice.pick(buttons);
}

Vec2 Session::anyThing() {
    const auto things = thingPoints(_game);
    return things.empty() ? anyPoint() : _dice.pick(things);
}

Vec2 Session::anyTarget() {
    return (this->*_dice.pick({&Session::anyPoint, &Session::anyButton, &Session::anyThing}))();
}

void Session::makeMove(Aim aim) {
    // An open board that takes no move is looked into at once, before a restart or a new board hides why.
    const bool wasOpen = isBoardOpen();
    if (!carryOn(_game, _dice, aim) && wasOpen && isBoardOpen()) returnToBoard();
}

// Checks after each move that is taken, and stops at the first that is refused.
void Session::playGameOut() {
    while (isBoardOpen() && playMove(_game, Aim::Lose)) checkAlways(_game);
}

void Session::tapInTurn(std::initializer_list<const char*> images) {
    for (const char* image : images) {
        // Looked up anew after each tap and pause, so one button may bring up the next in the
        // list.
        if (!_game.shows(image)) continue;
        _game.tapImage(image);
        idle(_game, 0.7f);
    }
}

void Session::goHome() {
    tapInTurn({"UI/btn_home.png", "UI/btn_pause0001.png", "NewUI/btn_home_s.png"});
}

void Session::visitMissions() {
    if (!frontWindow()) tapInTurn({"NewUI/mission.png"});
    if (uiManager().IsShow_QuestUI()) tapButton();
}

void Session::tapAnywhere() {
    _game.tap(anyPoint());
}

void Session::tapButton() {
    _game.tap(anyButton());
}

void Session::tapThing() {
    _game.tap(anyThing());
}

void Session::dragThing() {
    // A statement of its own fixes the order of the random draws, which two arguments of one call
    // would leave open.
    const Vec2 from = anyThing();
    _game.swipe(from, anyPoint());
}

void Session::flick() {
    _finger = anyTarget();
    _game.press(_finger);
    // Draws 0 to 3 and counts down through 0, so the finger moves one to four times.
    for (int moves = _dice.below(4); moves >= 0; --moves) moveFinger();
    liftFinger();
}

void Session::putFingerDown() {
    _game.press(_finger = anyTarget());
}

void Session::moveFinger() {
    // From x 100 towards 200, the three shares move the finger to 102, 130 or 200.
    _game.moveFinger(_finger = mix(_finger, anyPoint(), _dice.pick({0.02f, 0.3f, 1.0f})));
}

void Session::liftFinger() {
    _game.release(_finger);
}

void Session::cancelTouch() {
    _game.touch(TouchPhase::Cancelled, _finger);
}

void Session::pressBack() {
    _game.pressBack();
}

}  // namespace soak
