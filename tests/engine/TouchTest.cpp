/*
 * Sends touches to a scene of buttons and scroll views and checks who hears them. Buttons append a
 * letter to one string when tapped, so its content shows both which were hit and in what order. A
 * backdrop behind everything counts the touches that got past them.
 */
#include "engine/Stage.h"

namespace rig {
namespace {

/// Hears every touch that nothing in front of it swallows.
class Backdrop final : public Node {
public:
    Backdrop() { setTouchMode(TouchMode::Share); }
    // The raised count is never 0 here, so it always converts to true and claims the touch; the
    // moves and the cancel then arrive.
    bool onTouchBegan(const Touch&) override { return ++begins; }
    void onTouchMoved(const Touch& touch) override { steps.push_back(touch.delta()); }
    void onTouchCancelled(const Touch&) override { ++cancels; }

    int begins = 0;
    int cancels = 0;
    std::vector<Vec2> steps;
};

class Touches : public Stage {
protected:
    /// Writes its letter down when it is tapped.
    Ref<Button> addButton(Node& parent, char letter, Vec2 position) {
        const auto note = [this, letter](Button&, TouchPhase phase) {
            if (phase == TouchPhase::Ended) tapped += letter;
        };
        return parent.add(Button::create("a.png", note), position);
    }

    /// Shows 400 of its 1000 units, from y 100 to 500.
    Ref<ScrollView> addList() { return scene().add(make<ScrollView>(Size{200, 400}, 1000), {0, 100}); }

    // Set up after Stage has booted and before any test adds a node, so it is the scene's first
    // child and lies behind the rest.
    Ref<Backdrop> backdrop = scene().add(make<Backdrop>(), {});
    std::string tapped;
};

TEST_F(Touches, TheFrontMostShownButtonSwallowsTheTouch) {
    const auto behind = addButton(scene(), 'a', {100, 100});
    const auto window = scene().add(make<Node>(), {});
    // Opacity 0 doesn't keep b from taking the first tap; only the higher global z of a, and later
    // the hidden window, do.
    addButton(*window, 'b', {100, 100})->setOpacity(0);
    tap({100, 100});
    behind->setGlobalZ(1);
    tap({100, 100});
    behind->setGlobalZ(0);
    window->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(tapped, "baa");
    EXPECT_EQ(backdrop->begins, 0);
}

TEST_F(Touches, APressEndsAsNoTapOutsideTheButtonOrOnceItIsHiddenOrRemoved) {
    const auto button = addButton(scene(), 'a', {100, 100});
    // The button reaches from x 50 to 150, so the finger lifts outside it.
    swipe({100, 100}, {300, 100});
    press({100, 100});
    button->setVisible(false);
    release({100, 100});
    button->setVisible(true);
    press({100, 100});
    // The test still holds the button, so it is the removal and not its destruction that has to
    // end the press.
    button->removeFromParent();
    release({100, 100});
    EXPECT_EQ(tapped, "");
}

TEST_F(Touches, EveryMoveArrivesAndANewTouchCancelsAnUnfinishedOne) {
    // A move without a touch goes nowhere; otherwise it would appear as a step of its own.
    director->handleTouch(TouchPhase::Moved, {5, 5});
    director->handleTouch(TouchPhase::Began, {10, 10});
    director->handleTouch(TouchPhase::Moved, {11, 10});
    director->handleTouch(TouchPhase::Moved, {13, 10});
    // Begins while the first touch is still down, which cancels that one.
    tap({50, 50});
    EXPECT_THAT(backdrop->steps, testing::ElementsAre(isAt({1, 0}), isAt({2, 0})));
    EXPECT_EQ(backdrop->cancels, 1);
}

TEST_F(Touches, AMenuItemIsAsLargeAsItsText) {
    const auto label = make<Label>("No thanks", TextStyle{.size = 40});
    scene().add(Button::createMenuItem(label, [&] { tapped += 'm'; }), {300, 300});
    // Nine characters of 20 each are 180 wide around x = 300, so the text ends at 390: 385 hits
    // and 395 misses.
    tap({385, 300});
    tap({395, 300});
    EXPECT_EQ(tapped, "m");
}

TEST_F(Touches, AListClipsItsRowsAndADragIsNoTap) {
    const auto list = addList();
    addButton(list->inner(), 'a', {100, 300});
    // The list starts with its inner node at 0, so b lies at y = 100 + 450 = 550, above the
    // visible part. A tap there passes through to the backdrop.
    addButton(list->inner(), 'b', {100, 450});
    tap({100, 550});
    EXPECT_EQ(backdrop->begins, 1);
    // Clips count y from the top: 1280 - 500 = 780.
    EXPECT_EQ(director->buildDrawList().batches.at(0).clip, (Rect{{0, 780}, {200, 400}}));

    swipe({100, 400}, {100, 200});
    wait(1);
    EXPECT_EQ(tapped, "");
    // The drag brought b down by 200 to y = 350. Moving only 5 units still counts as a tap.
    swipe({100, 350}, {100, 345});
    EXPECT_EQ(tapped, "b");
}

TEST_F(Touches, AListCoastsAfterAFlickAndSpringsBackFromItsEnds) {
    const auto list = addList();
    press({100, 400});
    // The finger moves only 45 in all, so passing -150 takes more than 100 of coasting.
    for (const int y : {385, 370, 355}) moveFinger({100, y});
    release({100, 355});
    wait(2);
    EXPECT_LT(list->inner().getPosition().y, -150);

    list->scrollToTop(1);
    wait(1);
    // At the top the inner node is at 400 - 1000 = -600. The drag pulls it past that, and it has
    // to return exactly.
    swipe({100, 400}, {100, 200});
    EXPECT_LT(list->inner().getPosition().y, -650);
    wait(1);
    EXPECT_THAT(list->inner().getPosition(), isAt({0, -600}));
    // Percent counts from the top over the 600 that can scroll: -600 + 150 = -450.
    list->jumpToPercent(25);
    EXPECT_THAT(list->inner().getPosition(), isAt({0, -450}));
}

}  // namespace
}  // namespace rig
