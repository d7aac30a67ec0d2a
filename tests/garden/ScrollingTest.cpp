/*
 * Moves the garden map by finger, by fling and by glide, and checks where it comes to rest and
 * which pages it holds. The map's y falls below zero as the view climbs the garden, so a negative
 * step leads to later pages. Pages are recognised by counting their pictures among the live nodes,
 * which shows what was really built and not what the map believes. Several tests start a second
 * movement while the first still runs, and there the order of press, glide and release is the
 * point of the test.
 */
#include "garden/TestGarden.h"

namespace rig {
namespace {

using testing::ElementsAre;

constexpr const char* kSnow = "event/Christmas/particle/Event_particle.plist";
// Two objects per page, all built. No sign is left for the map to glide to, so it moves only when
// a test moves it.
const std::string kAllBuilt(2 * kPages, '2');

// A page is entered as often as its picture occurs, in rising order. A page built twice would give
// 0, 1, 1 and fail the comparisons.
std::vector<int> pagesOnMap(const Game& game) {
    std::vector<int> pages;
    for (int page = 0; page < kPages; ++page) pages.insert(pages.end(), countSprites(game, pageImage(page)), page);
    return pages;
}

/// Whether the pages on the map reach past all four edges of the screen.
bool pagesCoverScreen(const Game& game) {
    // At least one page must be on the map, as the first and last are read unchecked. Two opposite
    // corners are enough for a rectangle, and the margin of 0.1 on each side absorbs rounding.
    const auto pages = pagesOnMap(game);
    const Vec2 low = map().convertToWorld({0, pages.front() * kPageHeight});
    const Vec2 high = map().convertToWorld({720, (pages.back() + 1) * kPageHeight});
    const Rect covered{low - Vec2{0.1f, 0.1f}, {high.x - low.x + 0.2f, high.y - low.y + 0.2f}};
    return covered.contains(visibleArea().origin) && covered.contains({visibleArea().right(), visibleArea().top()});
}

/// Lets go in full swing.
void fling(Game& game, float step) {
    // The finger makes three equal moves and lifts without a pause, so the last step sets the
    // speed at which the map coasts.
    Vec2 finger = visibleArea().centre();
    game.press(finger);
    for (int moves = 0; moves < 3; ++moves) game.moveFinger(finger += Vec2{0, step});
    game.release(finger);
}

TEST(Scrolling, MapTrailsTheFingerAndCoastsOnAtLimitedSpeed) {
    auto game = Game::inGarden(testGarden(kAllBuilt));
    game.press({360, 900});
    // Moves of 5 and 3 are too small to shift the map at all.
    game.moveFinger({360, 895});
    game.moveFinger({360, 892});
    EXPECT_EQ(map().getPosition().y, 0);
    game.release({360, 892});

    fling(game, -50);
    game.wait(0.6f);
    // Of three moves of 50 the map has followed two, which gives 100, and then it coasts 20 times
    // the last step, 1000 more.
    EXPECT_FLOAT_EQ(map().getPosition().y, -100 - 20 * 50);

    fling(game, -100);
    game.wait(0.6f);
    // Again two moves count, here 200, but the speed is capped at 60, so coasting adds 1200 and
    // not 2000. The map ends at -2500.
    EXPECT_FLOAT_EQ(map().getPosition().y, -1100 - 200 - 20 * 60);
}

TEST(Scrolling, FingerCatchesTheCoastingMap) {
    auto game = Game::inGarden(testGarden(kAllBuilt));
    fling(game, -60);
    // Coasting takes up to 0.6 seconds, so after 0.1 the map is still moving when the finger
    // lands.
    game.wait(0.1f);
    game.press({360, 640});
    const float caught = map().getPosition().y;
    game.wait(1);
    EXPECT_EQ(map().getPosition().y, caught);
}

TEST(Scrolling, DragTakesOverFromAGlide) {
    auto game = Game::inGarden(testGarden("22222"));
    jumpToPage(game, 1);  // Brings in the page with the sign, to which the map sets off two seconds later.
    game.wait(2.2f);
    // The glide is under way by now. If it outlived the drag, the map would go on moving after the
    // finger has lifted.
    dragBy(game, 300);
    const float letGo = map().getPosition().y;
    game.wait(2);
    EXPECT_NEAR(map().getPosition().y, letGo, 0.1f);
}

TEST(Scrolling, CoastingTakesOverFromAGlide) {
    auto game = Game::inGarden(testGarden(kAllBuilt));
    jumpToPage(game, 1);
    game.press({650, 400});
    for (const int y : {500, 600, 700}) game.moveFinger({650, y});
    // The glide starts while the finger is down, and the release then adds the coasting. If both
    // ran on together, they could carry the map past its lower end at 0.
    map().glideTo(0, 0, 0.5f);
    game.release({650, 700});
    game.wait(1);
    EXPECT_LE(map().getPosition().y, 0);
}

class Bounds : public OnEveryScreen {};
INSTANTIATE_TEST_SUITE_P(Scrolling, Bounds,
                         testing::Values(kPhone, kLongPhone, kTablet, Size{720, 1240}, Size{700, 1280}), screenName);

TEST_P(Bounds, BothEndsAreReachedAndNoGapEverShows) {
    auto game = Game::inGarden(testGarden(kAllBuilt, 0, GetParam()));
    const auto flingToEnd = [&](float step) {
        // By the sums above, a fling of 60 covers 120 + 1200 = 1320, so nine offer 11880. The
        // surplus pushes against the end, which is where a gap would show.
        for (int flings = 0; flings < 9; ++flings) {
            fling(game, step);
            game.wait(0.6f);
            ASSERT_TRUE(pagesCoverScreen(game)) << "at " << map().getPosition().y;
            // The page in view and one neighbour on either side.
            ASSERT_LE(pagesOnMap(game).size(), 3u);
        }
    };
    flingToEnd(-60);
    EXPECT_NEAR(map().convertToWorld({0, kPages * kPageHeight}).y, visibleArea().top(), 0.1f);
    flingToEnd(60);
    EXPECT_NEAR(map().getPosition().y, visibleArea().bottom(), 0.1f);
}

TEST(PageWindow, HoldsThePageUnderTheViewAndItsNeighbours) {
    auto game = Game::inGarden(testGarden(kAllBuilt, 0, kLongPhone));
    EXPECT_THAT(pagesOnMap(game), ElementsAre(0, 1));
    const struct {
        int view;
        std::vector<int> pages;
    } steps[] = {{1, {0, 1, 2}}, {2, {1, 2, 3}}, {4, {3, 4}}, {3, {2, 3, 4}}, {0, {0, 1}}, {2, {1, 2, 3}}};
    for (const auto& step : steps) {
        jumpToPage(game, step.view);
        EXPECT_EQ(pagesOnMap(game), step.pages) << "at page " << step.view;
        // A page has one statue, so the two counts agree only if objects come and go with their
        // page.
        EXPECT_EQ(countSprites(game, kStatue), std::ssize(step.pages));
    }
}

TEST(PageWindow, RebuiltPagesShowSnowAndDecorationsOnce) {
    auto setup = testGarden(kAllBuilt);
    setup.date = localDate(2025, 12, 24);
    auto game = Game::inGarden(setup);
    const auto tour = [&] {
        for (const int page : {1, 2, 3, 4, 3, 2, 1, 0}) jumpToPage(game, page);
    };
    tour();
    // The count is taken after a full tour, so nodes that one tour leaves behind show up as a
    // difference after the second.
    const auto nodes = map().getChildren().size();
    tour();

    EXPECT_EQ(map().getChildren().size(), nodes);
    EXPECT_EQ(countParticles(game, kSnow), 2);
    // The tour ends at page 0 with pages 0 and 1 on the map, so the fence of page 0 is there once
    // and that of page 3 is gone.
    EXPECT_EQ(countSprites(game, frontImage(0)), 1);
    EXPECT_EQ(countSprites(game, frontImage(3)), 0);
    EXPECT_EQ(countSprites(game, "event/Christmas/MapObjectImage/Map/christmassnowman_a.png"), 1);
    EXPECT_EQ(countSprites(game, "event/Christmas/MapObjectImage/Map/light_blue.png"), 6);
}

TEST(PageWindow, SummerHasNoSnow) {
    auto game = Game::inGarden(testGarden(""));
    EXPECT_EQ(countParticles(game, kSnow), 0);
    EXPECT_FALSE(game.shows("event/Christmas/MapObjectImage/Map/christmassnowman_a.png"));
}

TEST(PageWindow, PageWithoutItsFilesStillWorks) {
    auto setup = testGarden("2");
    // An empty entry stands for a file that is not there, and the lone brace further down is
    // broken JSON, so the tree cannot load. Its tap then opens no panel, but the statue can still
    // be cleared.
    setup.files[pageImage(0)] = std::nullopt;
    setup.files[coverImage(0)] = std::nullopt;
    setup.files["MapObjectImage/object/tree/tree.json"] = "{";
    auto game = Game::inGarden(setup);

    tapPlot(game, 0);
    EXPECT_TRUE(uiManager().getIsGardenObjectInfoUI_On());
    tapPlot(game, 1);
    EXPECT_EQ(game.savedString("UserSaveMapData"), "21");
}

TEST(AmbientEffects, PlayForTheObjectsReachedSoFar) {
    auto setup = testGarden("");
    // With nothing cleared, only effects with ObjectIndex 1 may play, so one of the two trees
    // sways. The first glint has three pictures, half a second apart, and a pause of 1000
    // milliseconds.
    setup.files["MapScriptData/page0_EffectData.csv"] =
        "EffectName,ActionName,PosX,PosY,FrameCount,ObjectIndex,FrameSpeed,DelayTime,type\r\n"
        "tree,sway,100,900,0,1,0,0,1\r\n"
        "tree,sway,200,900,0,2,0,0,1\r\n"
        "glint,none,300,900,3,1,500,1000,0\r\n"
        "glint,none,400,900,1,1,0,0,0\r\n";
    const auto frame = [](int number) { return formatted("MapObjectImage/object/glint%02d.png", number); };
    for (const int number : {1, 2, 3}) setup.files[frame(number)] = blankPng(330, 330);
    auto game = Game::inGarden(setup);

    const auto isSwaying = [](const Ref<Skeleton>& skeleton) { return skeleton->getAnimation() == "sway"; };
    EXPECT_EQ(std::ranges::count_if(game.all<Skeleton>(), isSwaying), 1);

    ASSERT_TRUE(game.waitUntil([&] { return game.shows(frame(1)); }));
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(frame(2)); }, 0.6f));
    // This lands about 1.1 seconds after the first picture, in the pause, when no picture of
    // either glint may be left standing.
    game.wait(0.6f);
    EXPECT_FALSE(game.shows(frame(1)) || game.shows(frame(2)) || game.shows(frame(3)));
    EXPECT_TRUE(game.waitUntil([&] { return game.shows(frame(1)); }, 1));
}

}  // namespace
}  // namespace rig
