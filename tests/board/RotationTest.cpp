/*
 * Covers turning tray pieces with a charged gauge, the video that can charge it, and the balloon
 * that brings gifts. A full gauge must first be tapped to switch turning on; taps on a piece then
 * turn it, and placing a piece ends the mode and empties the gauge. The helpers bring a resumed
 * game to a full gauge or to the video offer, and they rely on the board and tray that the test
 * passed in. The balloon tests depend on time, because it appears at intervals and drifts across
 * the tray.
 */
#include "Play.h"

namespace rig {
namespace {

constexpr const char* kFullGlow = "UI/eff_btn_change_02.png";
constexpr const char* kVideoBadge = "UI/icon_movie_02.png";
constexpr const char* kBalloon = "NewUI/balloon_gift.png";

// Only column 0 of the bottom row is open, so a single dropped on {0, 0} completes the row and
// leaves the board empty.
const BoardPicture kOneShort = {".#######"};

/// Clears the row of `kOneShort`, after which the gauge offers its video.
void bringUpBadge(Game& game) {
    game.drag(0, {0, 0});
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the badge.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kVideoBadge); }));
}

// Needs kCross on the board and the big square in slot 0. From a charge of 4, this one drop fills
// the gauge.
void fillGaugeWithTheCross(Game& game) {
    puzzle().setGageChargeCount(4);
    game.drag(0, {2, 2});
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kFullGlow); }));
}

TEST(Rotation, AFullGaugeTurnsPiecesUntilOneIsPlaced) {
    auto game = Game::resumed(kCross, {kBigSquare, kSmallCorner, kSmallSquare});
    fillGaugeWithTheCross(game);
    // A full gauge alone turns nothing: before the switch is made, a tap must leave the piece as
    // it is.
    game.tap(game.slotPoint(1));
    game.wait(0.6f);
    EXPECT_EQ(puzzle().traySlot(1).type, kSmallCorner);

    tapBoard(game, kGaugePosition);
    EXPECT_EQ(missionCount(game, QUEST_TYPE_ROTATE_ITEM), 1);
    EXPECT_TRUE(puzzle().traySlot(1).changeMarker->isVisible());
    EXPECT_FALSE(puzzle().traySlot(2).changeMarker->isVisible());
    const int colour = puzzle().traySlot(1).cells[0].colour;
    // Each pair of taps makes one turn, from 7 to 10 and then from 10 to 8. If the second tap
    // counted too, the first round would already end at 8.
    for (const int type : {10, 8}) {
        game.tap(game.slotPoint(1));
        game.tap(game.slotPoint(1));
        expectPictureMatches(game);
        EXPECT_EQ(puzzle().traySlot(1).type, type) << "a tap during a turn is ignored";
    }

    game.drag(1, {0, 0});
    // The drop uses the turned cells, not those of the shape that was dealt, and the colour noted
    // before the turns stays with the block.
    EXPECT_EQ(game.board(), padded({"#.......", "##......"}));
    EXPECT_EQ(puzzle().cellAt({0, 0}).state, colour);
    EXPECT_EQ(puzzle().getGageChargeCount(), 0);
    EXPECT_FALSE(puzzle().getIsChangeMode() || game.shows(kFullGlow) || game.showsText(text(kTapToTurnText)));
    // The mission counts the switch, not the turns, so it is still 1 after two turns and a
    // placement.
    EXPECT_EQ(missionCount(game, QUEST_TYPE_ROTATE_ITEM), 1);
}

TEST(Rotation, TheSwitchCountsOnceAcrossAKill) {
    // The switch is stored as it is made. The gauge that it took is not kept: a kill leaves it empty, so the switch
    // cannot be made again without charging it anew.
    auto game = Game::resumed(kCross, {kBigSquare, kSmallCorner, kSmallSquare});
    fillGaugeWithTheCross(game);
    tapBoard(game, kGaugePosition);
    game.tap(game.slotPoint(1));
    // The key is written out here, while missionCount builds it from the quest type, so a
    // renumbered type would show up as a mismatch.
    EXPECT_EQ(game.savedInt("QuestCount1_Type_4"), 1);
    game.restart();
    game.skipTitle();
    EXPECT_EQ(missionCount(game, QUEST_TYPE_ROTATE_ITEM), 1);
    EXPECT_EQ(puzzle().getGageChargeCount(), 0);
    tapBoard(game, kGaugePosition);
    EXPECT_FALSE(puzzle().getIsChangeMode());
    EXPECT_EQ(missionCount(game, QUEST_TYPE_ROTATE_ITEM), 1);
}

// With slot 0 used up, only a single and a small square remain, and neither has a turned shape.
// The tap must not switch the mode on, so the later drop costs no charge.
TEST(Rotation, TheChargeIsKeptWhenNothingCanTurn) {
    auto game = Game::resumed(kCross, {kBigSquare, kSingle, kSmallSquare});
    fillGaugeWithTheCross(game);
    tapBoard(game, kGaugePosition);
    EXPECT_FALSE(game.showsText(text(kTapToTurnText)));
    game.drag(1, {4, 4});
    EXPECT_TRUE(game.shows(kFullGlow));
}

TEST(Rotation, TheFirstChargeIsFree) {
    // No setup is passed, so the save lacks the UsedRotate mark that stocked() sets. That is why
    // the panel's button fills the gauge without asking for a video.
    auto game = Game::resumed(kOneShort, {kSingle, kSmallCorner});
    bringUpBadge(game);
    tapBoard(game, kGaugePosition);
    game.wait(1.5f);
    game.tapImage(kPanelButton);
    EXPECT_TRUE(game.waitUntil([&] { return game.shows(kFullGlow); }));
    EXPECT_EQ(videosAskedFor(game), 0);
}

TEST(Rotation, AVideoThatNeverPaysBlocksNothing) {
    auto game = Game::resumed(kOneShort, {kSingle, kSmallCorner, kLyingTwo}, stocked(1));
    bringUpBadge(game);
    tapBoard(game, kGaugePosition);
    EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_CHANGE_AD);
    // The video is still pending here. The piece must land all the same, leaving just its two
    // blocks on the cleared board, and the drop cancels the pending use.
    game.drag(2, {3, 3});
    EXPECT_EQ(blockCount(), 2);
    EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_NONE);

    // The drop reset the use mode, so the gauge is tapped again before the video ends. The reward
    // then both fills the gauge and switches turning on, with no further tap.
    tapBoard(game, kGaugePosition);
    game.finishVideo();
    EXPECT_TRUE(puzzle().getIsChangeMode() && game.shows(kFullGlow));

    // The markers follow the pieces of a new tray.
    tapBoard(game, kBlockReset);
    game.wait(1.5f);
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = puzzle().traySlot(slot);
        // The new tray is not known in advance, so the expected marker is worked out from each
        // piece: it shows just when the shape has a turned form.
        EXPECT_EQ(piece.changeMarker->isVisible(), rules::turnedShape(piece.type).has_value());
    }
}

TEST(Balloon, ComesEveryMinuteUntilTheEleventhGiftOfTheDay) {
    rig::Setup setup;
    // Ten gifts are already counted, and the login date is the rig's own day, so the next gift is
    // the eleventh.
    setup.save = {{"PresentGiveCount", 10}, {"LastLoginTime", setup.date}, {"GamePlayCount_All", 5}};
    auto game = Game::playing(setup);
    game.wait(3);
    EXPECT_FALSE(game.waitUntil([&] { return game.shows(kBalloon); }, 45));
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kBalloon); }, 10));

    game.wait(1.5f);
    game.tapImage(kBalloon);
    EXPECT_FALSE(game.shows(kBalloon));
    const int gift = uiManager().getPopupUI_Type_Index();
    // Without saws and with the gauge not full, the draw is left with two gifts. The checks below
    // accept either one, as each compares its effect with whether that gift was drawn.
    EXPECT_THAT(gift, testing::AnyOf(GIFT_ITEM_BLOCK_RESET, GIFT_ITEM_FULL_GAUGE));
    game.wait(1.5f);
    game.tapImage(kPanelButton);
    game.finishVideo();
    game.wait(3);
    EXPECT_EQ(game.savedInt("UserItemType3"), gift == GIFT_ITEM_BLOCK_RESET);
    EXPECT_EQ(game.shows(kFullGlow), gift == GIFT_ITEM_FULL_GAUGE);
    EXPECT_EQ(game.savedInt("PresentGiveCount"), 11);
    // The wait is longer than the interval between balloons, so one that was merely late would
    // still be caught.
    EXPECT_FALSE(game.waitUntil([&] { return game.shows(kBalloon); }, 65));
}

TEST(Balloon, TakesOnlyAPressInItsBoxAndLeavesEveryOtherTouchToThePieces) {
    auto game = Game::resumed({"#......."}, {kSingle, kSingle, kSingle}, {.language = "ar"});
    // The flight that starts with the board has gone by; the next one sinks over the tray from the right.
    ASSERT_TRUE(game.waitUntil([&] { return !game.shows(kBalloon); }, 10));
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kBalloon); }, 70));
    const auto boxHolds = [&](int slot) {
        const auto balloon = game.findShown(kBalloon);
        return balloon && balloon->getBoundingBox().contains(slotHome(slot));
    };
    // The finger crosses the balloon, rests on it and lets go beneath it.
    const auto dragAcross = [&](int slot, Tile tile) {
        // The balloon must be showing, since the result is dereferenced unchecked; the caller
        // waits for its box to cover a slot first.
        const Vec2 balloon = game.findShown(kBalloon)->getWorldPosition();
        const Vec2 finger = game.tilePoint(tile) - Vec2{0, 200};
        game.press(game.slotPoint(slot));
        for (const Vec2 step : {balloon, balloon, finger, finger}) {
            game.moveFinger(step);
            game.wait(0.1f);
        }
        game.release(finger);
    };
    ASSERT_TRUE(game.waitUntil([&] { return boxHolds(2); }, 9));
    // Slot 0 has to lie outside the box, otherwise the press itself would open the gift instead of
    // lifting the piece.
    ASSERT_FALSE(boxHolds(0));
    dragAcross(0, {0, 1});
    EXPECT_EQ(game.board(), padded({"#.......", "#......."}));

    // A press in the box, even on a corner beside the picture, opens the gift and lifts no piece.
    ASSERT_TRUE(game.waitUntil([&] { return boxHolds(1); }, 3));
    game.tap(game.slotPoint(1));
    EXPECT_TRUE(uiManager().IsShow_PupUpUI());
    EXPECT_FALSE(game.shows(kBalloon));
    EXPECT_TRUE(puzzle().traySlot(1).holdsPiece());

    // Once the panel is shut, the balloon drifting on unseen takes nothing.
    game.wait(1);
    game.tapImage("UI/btn_close_small0001.png");
    // The same aim as in dragAcross, but without looking the balloon up, because it is no longer
    // shown.
    const Vec2 finger = game.tilePoint({1, 1}) - Vec2{0, 200};
    game.press(game.slotPoint(1));
    game.moveFinger(finger);
    game.wait(0.15f);
    game.moveFinger(finger);
    game.release(finger);
    EXPECT_EQ(game.board(), padded({"##......", "#......."}));
}

}  // namespace
}  // namespace rig
