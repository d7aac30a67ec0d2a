// From the very first start to a veteran's restart, by touches alone, on the content that is shipped.

#include <gmock/gmock.h>

#include <ctime>
#include <iomanip>

#include "board/PlayTetris.h"
#include "board/Shared.h"

#include "rig/LostGame.h"
#include "rig/Player.h"
#include "ui/UIQuestItem.h"

namespace rig {

/// A phone in the test's lines, which would otherwise show the bytes of the whole setup.
void PrintTo(const Setup& phone, std::ostream* out) {
    const auto date = static_cast<std::time_t>(phone.date);
    std::tm fields{};
    localtime_r(&date, &fields);
    *out << phone.screen.width << " x " << phone.screen.height << ", " << std::put_time(&fields, "%F") << ", "
         << phone.language << ", seed " << phone.seed;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kContinueButton = "UI/btn_movie.png";
constexpr const char* kGardenPlayButton = "NewUI/btn_play.png";
constexpr const char* kPlayAgainButton = "UI/btn_play_big.png";
constexpr const char* kResultHomeButton = "UI/btn_home.png";
constexpr const char* kPromptButton = "UI/btn_small_01.png";
// Clearing the first plot and building on it cost twice this, 20 coins, which is exactly what the
// lessons leave the player with.
constexpr int kFirstPlotPrice = 10;

/// The chapters of the journey. Each starts where the one before it ended.
class Journey : public testing::TestWithParam<Setup> {
protected:
    void await(const char* what, const std::function<bool()>& condition) {
        // Throws because a failed ASSERT would only leave this helper, and the chapter would go on
        // tapping at a screen that never came.
        if (!game.waitUntil(condition)) throw std::runtime_error(std::string("waited in vain for ") + what);
    }

    /// Gives the button time to slide to its place.
    void tapWhenShown(const char* image) {
        await(image, [&] { return game.shows(image); });
        game.wait(1);
        game.tapImage(image);
    }

    void tapSpotlight() {
        await("the tutorial's mask", [] { return gameManager().isTutorialMaskUp(); });
        game.wait(1);
        game.tap(gameManager().getTutorial_Back()->getWorldPosition());
    }

    // Can end above the wanted score, since one move may earn several points at once. A failed
    // ASSERT leaves only this function; the test body stops the journey when the chapter returns.
    void playUntilScore(int score) {
        while (game.score() < score) {
            ASSERT_TRUE(playMove(game)) << "at " << game.score() << " points";
            game.wait(0.2f);
        }
    }

    /// From a lost game, past whichever of the offer, the trophy and the review request come, to the paid result.
    void reachResult() {
        // The condition does the work: each time it is asked, it may press on through another
        // window, until the result is there.
        await("the result", [&] { return pressOnToResult(game); });
    }

    void loseAndPlayAgain() {
        playUntilLost(game);
        reachResult();
        game.tapImage(kPlayAgainButton);
        game.skipTitle();
    }

    void restart() {
        // Checked before restarting, so that a failure points to the chapters played so far.
        EXPECT_THAT(assets().missing(), IsEmpty());
        game.restart();
        game.skipTitle();
    }

    void takeTheLessons() {
        game.skipTitle();
        playLessons(game);
        EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_1_1", "Tuto_1_2", "Tuto_1_3"));
        EXPECT_TRUE(game.boardIsEmpty());
        EXPECT_EQ(game.score(), 0);
        EXPECT_EQ(game.coins(), 2 * kFirstPlotPrice);
    }

    void loseContinueAndLoseAgain() {
        playUntilScore(150);
        playUntilLost(game);
        // Kept from before the video, because the continue must empty the board but leave the
        // score as it was.
        const int score = game.score();
        tapWhenShown(kContinueButton);
        ASSERT_EQ(game.host.callsTo("ShowADs").size(), 1u);
        game.finishVideo();
        await("the continue", [] { return !gameManager().getIsGameEnding(); });
        EXPECT_TRUE(game.boardIsEmpty());
        EXPECT_EQ(game.score(), score);

        // Asking for a single point more stops at the first move that scores, so just that gain is
        // measured.
        playUntilScore(score + 1);
        // With 30 % more, a clear worth 10 gives 13 and one worth 20 gives 26, so the gain must
        // divide by 13.
        EXPECT_EQ((game.score() - score) % 13, 0) << "a clear after a continue earns 30 % more";
        playUntilLost(game);
        // Waits for either picture, so a second offer to continue fails the next check at once
        // instead of running out the wait.
        await("the trophy", [&] { return game.shows("UI/best_trophy.png") || game.shows(kContinueButton); });
        EXPECT_FALSE(game.shows(kContinueButton));

        reachResult();
        EXPECT_EQ(game.savedInt("UserBestScore"), game.score());
        // Makes sure the score earned any coins at all; otherwise the sum below could hold with a
        // reward of 0.
        EXPECT_GT(game.coins(), 2 * kFirstPlotPrice);
        EXPECT_EQ(game.coins(), 2 * kFirstPlotPrice + tables().getAllRewardCount_at_Score(game.score()));
    }

    void buildTheFirstObject() {
        // Taken before the first tap, so the difference covers both the clearing and the building.
        const int coins = game.coins();
        tapSpotlight();  // The way home.
        game.skipTitle();
        ASSERT_TRUE(gameManager().garden());
        tapSpotlight();  // The sign that clears the plot.
        tapSpotlight();  // The sign that builds on it.
        EXPECT_EQ(game.savedString("UserSaveMapData"), "2");
        EXPECT_EQ(game.coins(), coins - 2 * kFirstPlotPrice);
        tapWhenShown(kPromptButton);
        tapSpotlight();  // The play button.
        game.skipTitle();
        ASSERT_TRUE(gameManager().board());
    }

    void learnToTurnPieces() {
        loseAndPlayAgain();
        // The new game must open with the lesson on turning, and the button for it is checked once
        // the lesson is over.
        ASSERT_TRUE(isInLesson());
        playLessons(game);
        EXPECT_EQ(game.analytics("Tutorial_Check").back(), "Tuto_3_3");
        EXPECT_TRUE(game.shows("UI/btn_change_01.png"));
    }

    void learnToSaw() {
        const char* saw = itemIcon(BUY_ITEM_SAW_HORIZONTAL);
        // The saw must stay hidden until enough games have been played, so this check comes before
        // the loop that plays them.
        EXPECT_FALSE(game.shows(saw));
        while (gameManager().getGamePlayCount_All() < kGamesForSaws) loseAndPlayAgain();
        ASSERT_TRUE(gameManager().board()->getIsItemGuideMode());
        game.tap(visibleArea().centre());
        game.wait(3);
        EXPECT_EQ(game.savedInt("UserItemType2"), 3);

        // Puts a block on the board for the saw to cut; the search below relies on finding one.
        ASSERT_TRUE(playMove(game));
        const auto isTaken = [](Tile tile) { return gameManager().board()->cellAt(tile).state != 0; };
        const Tile block = *std::ranges::find_if(rules::kAllTiles, isTaken);
        // What is dragged acts at the finger's position plus kAboveFinger, so that offset is taken
        // off to make the saw land on the block.
        const Vec2 finger = game.boardPoint(gameManager().board()->tileCentre(block) - kAboveFinger);
        game.swipe(game.findShown(saw)->getWorldPosition(), finger);
        EXPECT_FALSE(isTaken(block));
        EXPECT_EQ(game.savedInt("UserItemType2"), 2);
    }

    void claimAMission() {
        playUntilLost(game);
        reachResult();
        game.tapImage(kResultHomeButton);
        game.skipTitle();
        // Read after the result has paid out, so that only the mission's reward can change it.
        const int coins = game.coins();
        game.tapImage("NewUI/mission.png");
        game.wait(2.5f);
        // The top mission pays coins for the first games played.
        const auto rows = game.all<UIQuestItem>();
        game.tap(rows.front()->getWorldPosition());
        game.wait(3);
        EXPECT_EQ(game.coins(), coins + tables().getQuestData_at_Index(0, 0)->RewardAmount);
        EXPECT_EQ(game.savedInt("QuestClearCount1_Type_3"), 1);
        game.tapImage(kGardenPlayButton);
        game.skipTitle();
    }

    void comeBackToTheSameGame() {
        // Gives the game a score of its own, since a fresh game's 0 could not show that anything
        // was restored.
        playUntilScore(30);
        // The tuple holds copies, so the picture taken before the restart stays valid after it.
        // The manager is looked up inside, on each call, and not kept across the restart.
        const auto standing = [&] {
            const GameManager& manager = gameManager();
            return std::tuple(game.board(), manager.board()->slotTypes(), game.score(), manager.getUserBestScore(),
                              game.coins(), manager.getUserItem_2_Count(), manager.getUserData_Current_MapClearIndex());
        };
        const auto before = standing();
        restart();
        EXPECT_EQ(standing(), before);
        // Equal values are not enough: the restored board and pieces must also accept a move.
        EXPECT_TRUE(playMove(game));
        EXPECT_THAT(assets().missing(), IsEmpty());
    }

    Game game{GetParam()};
};

// The chapters share one game and build on each other's coins, saves and lessons, so their order
// is fixed. Each is wrapped so that a fatal failure ends the journey there; the last needs no
// wrapper, as nothing follows it.
TEST_P(Journey, FromTheFirstStartToARestart) {
    ASSERT_NO_FATAL_FAILURE(takeTheLessons());
    ASSERT_NO_FATAL_FAILURE(loseContinueAndLoseAgain());
    ASSERT_NO_FATAL_FAILURE(buildTheFirstObject());
    ASSERT_NO_FATAL_FAILURE(learnToTurnPieces());
    ASSERT_NO_FATAL_FAILURE(learnToSaw());
    ASSERT_NO_FATAL_FAILURE(claimAMission());
    comeBackToTheSameGame();
}

// The naming function tells only the first setup from the rest, so a third one would need a name
// of its own, because test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Phones, Journey,
    testing::Values(Setup{},
                    Setup{.screen = {540, 1200}, .date = localDate(2025, 12, 24), .language = "ja", .seed = 2}),
    [](const auto& phone) { return phone.index == 0 ? "Summer" : "ChristmasOnALongScreenInJapanese"; });

}  // namespace
}  // namespace rig
