/*
 * Checks the Christmas event: its gauge, the gifts it pays, its window and its countdown. Each
 * test starts from a small event table with known goals, a chosen score and a chosen date, so the
 * price of each gift and the time left can be worked out by hand. A claim pays after a delay, so
 * the tests wait before they read the saved values.
 */
#include <gmock/gmock.h>

#include "rewards/Play.h"
#include "ui/UIEvent.h"

namespace rig {
namespace {

/// Christmas, with the goals 100, 200, 300, 400 and 500.
Setup atChristmas(int eventScore, std::int64_t date = localDate(2025, 12, 24)) {
    const char* table =
        "StartMonth,StartDay,EndMonth,EndDay,EventText1,Goal1,Goal2,Goal3,Goal4,Goal5\n"
        "12,1,1,10,150,100,200,300,400,500\n";
    return {
        .save = {{"EventChristmasCount", eventScore}}, .files = {{"MapScriptData/EventData.csv", table}}, .date = date};
}

bool isEventOpen() {
    return uiManager().getEvent()->isVisible();
}

// The cast to a reference throws if the image found is not a progress timer, so a wrong node
// cannot pass as a percentage.
float gaugePercent(const Game& game) {
    return dynamic_cast<ProgressTimer&>(*game.findShown("event/Christmas/UI/event_gage.png")).getPercentage();
}

TEST(Event, PaysTheSkinAndThenMoreAndMoreSaws) {
    auto game = Game::inGarden(atChristmas(2000));
    // Each claim takes its goal off the score: 2000 - 100 = 1900, then 1700, 1400, 1000 and 500.
    // The sixth has no goal of its own and costs the last one, 500, again. The first gift is the
    // skin; the later ones add 1, 2, 3, 4 and again 4 saws of both kinds.
    const struct { int scoreLeft, saws; } claims[] = {{1900, 0}, {1700, 1}, {1400, 3}, {1000, 6}, {500, 10}, {0, 14}};
    int opened = 0;
    for (const auto& [scoreLeft, saws] : claims) {
        openEvent(game);
        EXPECT_TRUE(game.showsText(formatted("Gifts opened: %d", opened)));
        claimEventGift(game);
        EXPECT_FALSE(isEventOpen());
        EXPECT_EQ(savedSkin(game, 14), BLOCK_SKIN_IN_USE);
        EXPECT_EQ(game.savedInt("EventGetRewardCount"), ++opened);
        EXPECT_EQ(game.savedInt("EventChristmasCount"), scoreLeft);
        EXPECT_EQ(game.savedInt("UserItemType1"), saws);
        EXPECT_EQ(game.savedInt("UserItemType2"), saws);
        EXPECT_EQ(game.shows("NewUI/btn_saw_02.png"), saws > 0);
        if (opened == 1) game.tap({360, 640});  // Ends the new flower's celebration.
    }
}

TEST(Event, NeitherASecondPressNorAKillPaysTwice) {
    auto game = Game::inGarden(atChristmas(150));
    openEvent(game);
    game.tapText("Claim");
    game.wait(2);
    game.tapText("Claim");
    // Stops at the first moment the skin is stored. The price must be gone by then too, or a kill
    // in between would keep both the gift and the points.
    ASSERT_TRUE(game.waitUntil([&] { return savedSkin(game, 14) == BLOCK_SKIN_IN_USE; }, 1));
    EXPECT_EQ(game.savedInt("EventChristmasCount"), 50) << "the gift and its price are not stored together";
    game.wait(4);
    EXPECT_EQ(game.savedInt("EventGetRewardCount"), 1);

    restartInGarden(game);
    openEvent(game);
    // The 50 points left are measured against the second goal: 50 of 200 is 25 percent.
    EXPECT_EQ(gaugePercent(game), 25);
    game.tapText("Play");
    EXPECT_FALSE(isEventOpen());
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_PUZZLE);
}

TEST(Event, ClearedLinesFillTheGaugeAndAClaimOutlastsItsWindow) {
    // The score is one short of the first goal, 100, so a single cleared line has to fill the
    // gauge.
    auto game = Game::resumed({"#######."}, {kSingle, kSingle}, atChristmas(99));
    game.drag(0, {7, 0});
    game.wait(4);
    openEvent(game);
    EXPECT_EQ(gaugePercent(game), 100);
    game.tapText("Claim");
    // The window closes before the gift has been paid, and the gift must arrive all the same.
    game.tapImage("UI/btn_close_small0001.png");
    EXPECT_FALSE(isEventOpen());
    game.wait(3);
    EXPECT_EQ(savedSkin(game, 14), BLOCK_SKIN_IN_USE);
}

TEST(Event, NoTapReachesTheGardenBehindItsWindow) {
    rig::Setup setup = atChristmas(0);
    setup.save.insert({{"UserSaveMapData", "1"}, {"UserCoins1", 500}});
    auto game = Game::inGarden(setup);
    openEvent(game);
    // Tries to build with enough coins at hand; unchanged coins show that the tap did not get
    // through.
    buildNextObject(game);
    EXPECT_EQ(game.coins(), 500);
    game.tapImage("NewUI/mission.png");
    EXPECT_FALSE(uiManager().IsShow_QuestUI());
}

TEST(Event, RunsOverTheNewYearAndEndsOnItsLastSecond) {
    auto game = Game::inGarden(atChristmas(0, localDate(2025, 12, 31, 23, 59, 0)));
    openEvent(game);
    // The end counts as January 10, 23:59:59. From January 1, 0:30:00 that leaves 9 days,
    // 23:29:59, shown as the two largest units, rounded down.
    const std::pair<std::int64_t, const char*> countdown[] = {{localDate(2026, 1, 1, 0, 30, 0), "9d 23h"},
                                                              {localDate(2026, 1, 10, 22, 30, 0), "1h 29m"},
                                                              {localDate(2026, 1, 10, 23, 59, 58), "1s"}};
    for (const auto& [moment, left] : countdown) {
        game.clock.seconds = static_cast<double>(moment);
        game.wait(0.4f);
        EXPECT_TRUE(game.showsText(left)) << left;
        EXPECT_TRUE(isEventOpen());
    }
    // Starting from 23:59:58, the waits of 0.4 and 1 second carry the clock past the last second.
    game.wait(1);
    EXPECT_FALSE(isEventOpen());
    uiManager().UIShow_UIEvent(true);
    EXPECT_FALSE(isEventOpen());
}

}  // namespace
}  // namespace rig
