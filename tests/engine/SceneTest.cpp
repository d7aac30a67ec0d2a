/*
 * Checks how the scene tree becomes a picture, and what the director does around a frame. Most
 * drawing tests build a few nodes and read the draw list directly, without a screen. The label
 * tests count what the typesetter measures and paints, and switch its readiness to see when layout
 * happens. The last tests cover work posted from other threads and stored values, where the order
 * of writing, stepping and booting decides the outcome.
 */
#include <thread>

#include "engine/Stage.h"

namespace rig {
namespace {

using testing::ElementsAre;

class Scene : public Stage {
protected:
    /// A sprite that can be told from the others in the draw list.
    Ref<Sprite> addMarked(Node& parent, int mark, int z = 0) {
        // The mark travels in the red channel, which drawnMarks() reads back, so it has to lie
        // between 0 and 255.
        auto sprite = parent.add(Sprite::create("a.png"), {60, 60}, z);
        sprite->setColor({static_cast<std::uint8_t>(mark), 0, 0});
        return sprite;
    }

    std::vector<int> drawnMarks() {
        std::vector<int> marks;
        const auto& vertices = director->buildDrawList().vertices;
        // Each sprite adds four vertices of one colour, so the first of every four is enough.
        for (std::size_t i = 0; i < vertices.size(); i += 4) marks.push_back(vertices[i].color.r);
        return marks;
    }
};

TEST_F(Scene, TheDesignAreaCoversEveryScreen) {
    // The larger of the two scales wins and the overhang is cut evenly. For 540 x 1200 that is
    // 1200 / 1280 = 0.9375: 540 / 0.9375 = 576 units stay visible, starting at (720 - 576) / 2 =
    // 72.
    const std::pair<Size, Rect> screens[] = {{{1080, 1920}, {{0, 0}, {720, 1280}}},
                                             {{540, 1200}, {{72, 0}, {576, 1280}}},
                                             {{768, 1024}, {{0, 160}, {720, 960}}}};
    for (const auto& [screen, visible] : screens) {
        boot(screen);
        director->setDesignResolution({720, 1280});
        EXPECT_EQ(visibleArea(), visible);
        // Screen y runs down from the top and world y runs up, so the screen's origin is the top
        // left of the visible area.
        EXPECT_THAT(director->screenToWorld({0, 0}), isAt({visible.left(), visible.top()}));
    }
}

TEST_F(Scene, ChildrenCountFromTheirParentsCornerAndRotationIsClockwise) {
    const auto parent = addSprite({200, 200});
    // The parent is 100 x 50 around (200, 200), so its corner is (150, 175) and the child lands at
    // (250, 200). Doubled and turned, its offset of (50, 0) from the centre becomes (0, -100).
    const auto child = parent->add(make<Node>(), {100, 25});
    EXPECT_THAT(child->getWorldPosition(), isAt({250, 200}));
    parent->setScale(2);
    parent->setRotation(90);
    EXPECT_THAT(child->getWorldPosition(), isAt({200, 100}));
    EXPECT_THAT(parent->convertFromWorld({200, 100}), isAt({100, 25}));
}

TEST_F(Scene, DrawsByLocalZThenArrivalThenGlobalZOutsideBatches) {
    // Mark 1 has a negative z and comes before the parent itself. Mark 3 ignores its huge global z
    // inside the batch and keeps its place ahead of 4; 5 and 6 share a z and go by arrival; 7 is
    // lifted above all by its global z.
    const auto parent = addMarked(scene(), 2);
    addMarked(*parent, 5, 1);
    addMarked(*parent, 7)->setGlobalZ(10);
    addMarked(*parent, 1, -1);
    addMarked(*parent->add(make<SpriteBatch>(), {}), 3)->setGlobalZ(10000);
    addMarked(*parent, 4);
    addMarked(*parent, 6, 1);
    EXPECT_THAT(drawnMarks(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Scene, VisibilityPassesDownAndOpacityDoesNot) {
    const auto parent = addMarked(scene(), 1);
    addMarked(*parent, 2);
    parent->setOpacity(0);
    EXPECT_THAT(drawnMarks(), ElementsAre(2));
    parent->setVisible(false);
    EXPECT_THAT(drawnMarks(), ElementsAre());
}

TEST_F(Scene, RunsOfOneTextureAreOneBatchAndWhatIsOffScreenIsLeftOut) {
    addSprite();
    // At 100 wide it ends at x = -1, just off screen. Being left out, it doesn't split the two
    // a.png sprites around it.
    scene().add(Sprite::create("b.png"), {-51, 100});
    addSprite()->setOpacity(51);
    addSprite()->setBlendMode(BlendMode::AddSquared);
    const DrawList& list = director->buildDrawList();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].indexCount, 12);
    // Vertex 4 opens the second sprite. Colours are premultiplied, so opacity 51 scales white to
    // 51 in all channels.
    EXPECT_EQ(list.vertices[4].color, (Color{51, 51, 51, 51}));
    // Indices count from the start of their own batch, so the second batch begins at 0 again.
    EXPECT_EQ(list.indices[list.batches[1].firstIndex], 0);
}

TEST_F(Scene, ProgressTimersFillFromTheLeftOrClockwiseFromTheTop) {
    // The sprite covers 50 to 150 by 75 to 125. A bar at 30 ends at x = 80, and 250 counts as 100.
    // A radial 25 fills the upper right quarter, 50 the right half.
    const std::tuple<ProgressTimer::Type, float, Vec2, Vec2> fills[] = {
        {ProgressTimer::Type::Bar, 30, {50, 75}, {80, 125}},
        {ProgressTimer::Type::Bar, 250, {50, 75}, {150, 125}},
        {ProgressTimer::Type::Radial, 25, {100, 100}, {150, 125}},
        {ProgressTimer::Type::Radial, 50, {100, 75}, {150, 125}}};
    for (const auto& [type, percentage, low, high] : fills) {
        scene().removeAllChildren();
        scene().add(ProgressTimer::create("a.png", type), {100, 100})->run(progressTo(0, percentage));
        step();
        const Rect drawn = drawnArea();
        EXPECT_THAT(drawn.origin, isAt(low));
        EXPECT_THAT(Vec2(drawn.right(), drawn.top()), isAt(high));
    }
}

TEST_F(Scene, ALabelIsPaintedOncePerTextAndShrinksToItsRoom) {
    const auto label = scene().add(make<Label>("Play", TextStyle{.size = 40, .room = {100, 0}}), {300, 300});
    director->render();
    // Setting the same text again must not cause a second painting.
    label->setText("Play");
    director->render();
    EXPECT_EQ(typesetter.paintCount, 1);
    EXPECT_EQ(label->getShrink(), 1);

    // This text is 140 wide at size 40, so it has to shrink to fit 100. A width above 90 shows
    // that it shrinks no more than needed.
    label->setText("Spielen");
    EXPECT_THAT(drawnArea().size.width, testing::AllOf(testing::Gt(90), testing::Le(100)));
    EXPECT_EQ(typesetter.paintCount, 2);
}

TEST_F(Scene, ALabelMadeBeforeTheTypesetterIsReadyIsLaidOutBeforeItIsDrawn) {
    typesetter.ready = false;
    // An engaged list records each text that gets measured, so an empty one proves that layout has
    // not happened yet.
    typesetter.measured.emplace();
    const TextStyle style{.size = 40};
    const auto shown = scene().add(make<Label>("Play", style), {300, 300});
    const auto hidden = scene().add(make<Label>("Later", style), {300, 400});
    hidden->setVisible(false);
    const auto aside = make<Label>("Aside", style);
    auto removed = scene().add(make<Label>("Gone", style), {300, 500});
    const auto boxed = scene().add(make<Label>("Box", TextStyle{.size = 40, .box = {200, 60}}), {300, 600});
    // Changed while still waiting: only "Spielen" may be measured later, never "Play".
    shown->setText("Spielen");
    EXPECT_EQ(shown->getContentSize().width, 0);
    EXPECT_THAT(*typesetter.measured, testing::IsEmpty());
    // A button takes its label's size at once.
    EXPECT_EQ(Button::createMenuItem(make<Label>("Go", style), [] {})->getContentSize().width, 40);
    // A fixed box gives the width without measuring the text.
    EXPECT_EQ(boxed->getContentSize().width, 200);
    // Drops the entry of the button's label, which had to be measured at once.
    typesetter.measured->clear();

    discard(removed);
    director->update(0.1f);
    EXPECT_THAT(*typesetter.measured, testing::IsEmpty());
    // Laid out before the painter places it, the text lies in its first frame where it lies ever after.
    const auto firstQuadCentre = [this] {
        const auto& vertices = director->buildDrawList().vertices;
        return (vertices.at(0).position + vertices.at(2).position) / 2;
    };
    // Drawing forces layout of what is shown, ready or not. The hidden label and the one outside
    // the scene go on waiting.
    const Vec2 first = firstQuadCentre();
    EXPECT_THAT(*typesetter.measured, ElementsAre("Spielen", "Box"));
    EXPECT_EQ(shown->getContentSize().width, 140);
    EXPECT_EQ(typesetter.paintCount, 2);
    EXPECT_EQ(hidden->getContentSize().width, 0);
    EXPECT_THAT(firstQuadCentre(), isAt(first));
    // Looking ahead for pictures neither waits for the typesetter nor lays a label out.
    director->decodeAhead(*aside);
    EXPECT_EQ(aside->getContentSize().width, 0);
    EXPECT_EQ(typesetter.paintCount, 2);

    // Once the typesetter is ready, a frame also lays out those still waiting, hidden or outside
    // the scene. "Gone" was discarded and is not among them.
    typesetter.ready = true;
    director->render();
    EXPECT_THAT(*typesetter.measured, testing::UnorderedElementsAre("Spielen", "Box", "Later", "Aside"));
    EXPECT_EQ(hidden->getContentSize().width, 100);
    EXPECT_EQ(aside->getContentSize().width, 100);
}

TEST_F(Scene, LabelsThatStillWaitWhenTheGameEndsCanBeLetGoAfterIt) {
    typesetter.ready = false;
    typesetter.measured.emplace();
    auto kept = make<Label>("Kept", TextStyle{.size = 40});
    auto onStage = scene().add(make<Label>("Shown", TextStyle{.size = 40}), {300, 300});
    // Both labels outlive the director here, so letting go of them must neither need it nor
    // trigger a late layout.
    director.reset();
    onStage = nullptr;
    kept = nullptr;
    EXPECT_THAT(*typesetter.measured, testing::IsEmpty());
}

TEST_F(Scene, WorkFromOtherThreadsRunsInTheNextFrame) {
    int done = 0;
    {
        // Leaving the block joins the threads, so all four posts are made before the check. The
        // plain int is enough because the posted work runs in step(), not on those threads.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back([&] { postToFrameThread([&] { ++done; }); });
    }
    EXPECT_EQ(done, 0);
    step();
    EXPECT_EQ(done, 4);
}

TEST_F(Scene, AFramesWritesAreCommittedAtItsEndAndRetriedAfterAFailure) {
    store().setInt("coins", 5);
    store().setBool("bought", true);
    EXPECT_TRUE(save.values.empty());
    // The failed commit must not lose the writes: they stay readable at once and reach the save in
    // the next frame.
    save.failing = true;
    step();
    EXPECT_EQ(store().getInt("coins"), 5);
    save.failing = false;
    step();
    EXPECT_EQ(save.values, (StoredValues{{"bought", 1}, {"coins", 5}}));
}

TEST_F(Scene, StoredValuesOfTheWrongTypeOrSizeAreConverted) {
    // 2 to the 40th is clamped to the largest int, "12 apples" gives its leading number, and the
    // number 2022 reads as text.
    save.values = {{"huge", std::int64_t{1} << 40}, {"words", "12 apples"}, {"record", 2022}};
    boot({720, 1280});
    EXPECT_EQ(store().getInt("huge"), 2147483647);
    EXPECT_EQ(store().getInt("words"), 12);
    EXPECT_EQ(store().getString("record"), "2022");
}

}  // namespace
}  // namespace rig
