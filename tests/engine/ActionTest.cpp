/*
 * Runs tweens and callbacks on nodes of the Stage scene and checks how far they have come after a
 * known time. A test hands actions to run(), lets time pass with step() or wait(), then reads the
 * node or what the callbacks wrote into the test's locals. Expected positions are points on a
 * known path, so start value, duration and time passed have to fit together.
 */
#include "engine/Stage.h"

namespace rig {
namespace {

using Actions = Stage;

TEST_F(Actions, WaitForTheSceneGoOnWhileHiddenAndEndWithRemoval) {
    const auto node = make<Node>();
    node->setVisible(false);
    node->run(moveTo(1, {60, 0}));
    wait(1);
    EXPECT_THAT(node->getPosition(), isAt({0, 0}));

    scene().addChild(node);
    wait(0.5f);
    EXPECT_THAT(node->getPosition(), isAt({30, 0}));

    // Removal ends the move for good: back in the scene, the node stays at 30 and does not travel
    // the other half.
    node->removeFromParent();
    scene().addChild(node);
    wait(1);
    EXPECT_THAT(node->getPosition(), isAt({30, 0}));
}

TEST_F(Actions, MovesReadTheirStartLateAndAddUp) {
    const auto node = addSprite({0, 0});
    node->run(sequence(delay(1), moveTo(1, {200, 0})));
    // The move reads its start only after the delay, so it runs from 100 to 200 and is at 150 half
    // a second in.
    node->setPosition({100, 0});
    wait(1.5f);
    EXPECT_THAT(node->getPosition(), isAt({150, 0}));

    node->run(moveBy(0.5f, {0, 40}));
    wait(0.5f);
    EXPECT_THAT(node->getPosition(), isAt({200, 40}));
}

TEST_F(Actions, BezierPointsAreInTheParentsSpace) {
    const auto node = addSprite({100, 100});
    // The curve starts at the node's own (100, 100). Halfway, x = (100 + 3 * 100 + 3 * 300 + 300)
    // / 8 = 200 and y = (100 + 3 * 500 + 3 * 500 + 100) / 8 = 400.
    node->run(bezierTo(1, {100, 500}, {300, 500}, {300, 100}));
    step(0.5f);
    EXPECT_THAT(node->getPosition(), isAt({200, 400}));
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    // From 0 to 270 the shorter way is 90 back, so halfway is -45, which equals 315. An exact half
    // turn goes forward: 360 to 180 passes 450, which equals 90.
    const struct {
        float from, to, halfway;
    } turns[] = {{0, 180, 90}, {0, 270, 315}, {350, 10, 0}, {180, 357, 268.5f}, {0, -90, -45}, {360, 180, 90}};
    for (const auto& turn : turns) {
        const auto node = addSprite();
        node->setRotation(turn.from);
        node->run(rotateTo(1, turn.to));
        step(0.5f);
        EXPECT_NEAR(std::remainder(node->getRotation() - turn.halfway, 360), 0, 0.01) << turn.from << " to " << turn.to;
    }
}

TEST_F(Actions, EasesFollowTheirCurvesAndEndExactly) {
    const auto slide = [] { return moveTo(1, {100, 0}); };
    // At a quarter of the time, easeIn with rate 2 gives 0.25 squared, 6.25 of 100, and easeOut
    // the square root, 50.
    std::pair<TweenPtr, float> atAQuarter[] = {{easeIn(slide(), 2), 6.25f},      {easeOut(slide(), 2), 50},
                                               {easeSineIn(slide()), 7.61f},     {easeSineOut(slide()), 38.27f},
                                               {easeSineInOut(slide()), 14.64f}, {easeBackOut(slide()), 81.74f},
                                               {easeElasticOut(slide()), 91.16f}};
    for (auto& [tween, x] : atAQuarter) {
        const auto node = addSprite({0, 0});
        node->run(std::move(tween));
        step(0.25f);
        EXPECT_THAT(node->getPosition(), isAt({x, 0}));
        step(0.75f);
        EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    }
}

TEST_F(Actions, ALongFrameSkipsNoCallAndLosesNoTime) {
    std::string heard;
    const auto say = [&](char letter) { return call([&heard, letter] { heard += letter; }); };
    const auto node = addSprite({0, 0});
    // The negative delay counts as none. Three rounds of 0.1 s and a spawn as long as its longest
    // part, 0.2 s, use up 0.5 s; the move gets the rest of the same frame and covers 50 of 100.
    node->run(sequence(delay(-1), say('a'), repeat(3, sequence(delay(0.1f), say('b'))),
                       spawn(delay(0.2f), sequence(delay(0.1f), say('c'))), moveTo(1, {100, 0})));
    step(1);
    EXPECT_EQ(heard, "abbbc");
    EXPECT_THAT(node->getPosition(), isAt({50, 0}));
}

TEST_F(Actions, OneStartedInAFrameFirstRunsInTheNext) {
    const auto first = addSprite();
    const auto second = addSprite();
    int rounds = 0;
    second->run(delay(5));
    // The repeated body takes no time, so forever() has to stop after one round per frame or the
    // frame would never end.
    first->run(call([&] { second->run(forever(call([&] { ++rounds; }))); }));
    step();
    EXPECT_EQ(rounds, 0);
    step();
    step();
    EXPECT_EQ(rounds, 2);
}

TEST_F(Actions, ACallbackMayStopOrDestroyAnything) {
    const std::function<void(Node&)> endings[] = {&Node::stopAllActions, &Node::removeFromParent,
                                                  [](Node& node) { node.stopAction(7); },
                                                  [&](Node&) { scene().removeAllChildren(); }};
    for (const auto& ending : endings) {
        const auto tooLate = [] { return call([] { ADD_FAILURE() << "ran after its end"; }); };
        Node& node = *addSprite()->add(make<Node>(), {});
        // Once the ending has run, neither the rest of its round, nor its neighbour in the spawn,
        // nor the second action may follow. Both actions carry the number 7, so stopAction(7) has
        // to end both.
        node.run(spawn(forever(callWithNode(ending), tooLate()), tooLate()), 7);
        node.run(tooLate(), 7);
        wait(0.1f);
    }
}

TEST_F(Actions, AFrameAnimationShowsEachFrameInTurn) {
    const auto sprite = scene().add(make<Sprite>(), {});
    // The picture is only 50 high, so the requested 30 x 80 becomes 30 x 50.
    sprite->run(forever(animate(0.1f, {assets().imageFrame("a.png"), assets().imageFrame("b.png", Size{30, 80})})));
    sprite->run(forever(animate(0.1f, {})));
    step(0.05f);
    EXPECT_EQ(sprite->getImageName(), "a.png");
    step(0.1f);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 50));
    step(0.1f);
    EXPECT_EQ(sprite->getImageName(), "a.png");
}

TEST_F(Actions, TicksKeepTheirIntervalAndOutliveStoppedActions) {
    std::vector<float> ticks;
    const auto tick = [&](float seconds) { ticks.push_back(seconds); };
    scene().schedule("tick", 0, tick);
    // Scheduling under the same name replaces the first entry; otherwise ticks of interval 0 would
    // turn up in the list.
    scene().schedule("tick", 1, tick);
    scene().stopAllActions();
    wait(2);
    scene().unschedule("tick");
    wait(2);
    EXPECT_THAT(ticks, testing::ElementsAre(testing::FloatNear(1, 0.001f), testing::FloatNear(1, 0.001f)));
}

TEST_F(Actions, TimeStandsStillInTheBackground) {
    const auto node = addSprite({0, 0});
    node->run(moveTo(1, {60, 0}));
    director->stopAnimation();
    wait(1);
    director->startAnimation();
    // The first frame after the restart counts as 1/60 s, however long it was: at 60 units a
    // second the node moves by 1.
    step(3600);
    EXPECT_THAT(node->getPosition(), isAt({1, 0}));
}

}  // namespace
}  // namespace rig
