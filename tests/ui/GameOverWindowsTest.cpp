/*
 * Loses prepared games and checks what follows: the offer to continue for a video, the new-best
 * window and finally the result panel. The tests steer by elapsed time, because the same tap or
 * key is ignored early and accepted later. Calls to the host platform are recorded in game.host,
 * which is where adverts, leaderboard scores and achievements are checked.
 */
#include <gmock/gmock.h>

#include "core/HostCallbacks.h"
#include "rig/LostGame.h"

namespace rig {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kVideoButton = "UI/btn_movie.png";
constexpr const char* kTrophy = "UI/best_trophy.png";

// A failed ASSERT returns from this helper only, so the calling test carries on and its own checks
// run too. ASSERT also requires the function to return void.
void waitForTrophy(Game& game) {
    loseGame(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kTrophy); }, 6));
}

// Keeps the order of the calls, so the ElementsAre checks below test the sending order as well as
// the ids.
std::vector<std::string> achievementsSent(const Game& game) {
    std::vector<std::string> ids;
    for (const auto& call : game.host.callsTo("unlockAchievementItem"))
        ids.push_back(std::get<std::string>(call.at(0)));
    return ids;
}

TEST(ContinueOffer, CanBeDeclinedOnlyOnceTheLabelHasAppeared) {
    auto game = Game::playing(nearlyLost(50));
    loseGame(game);
    // One second in, neither the label's position nor the back key may dismiss the offer. The
    // second tap comes 3.2 seconds in and does.
    game.wait(1);
    game.tapText("No, thanks");
    game.pressBack();
    EXPECT_TRUE(game.shows(kVideoButton));

    game.wait(2.2f);
    game.tapText("No, thanks");
    EXPECT_FALSE(game.shows(kVideoButton));
    game.wait(6);
    EXPECT_EQ(shownPanel(), PANEL_RESULT);
    EXPECT_EQ(game.audio.timesPlayed("sound/flower_end.wav"), 1);
}

TEST(ContinueOffer, AVideoBuysAnEmptyBoardAndStopsTheCountdown) {
    auto game = Game::playing(nearlyLost(50));
    loseGame(game);
    game.tapImage(kVideoButton);
    EXPECT_EQ(game.host.callsTo("ShowADs").size(), 1);
    game.finishVideo();
    EXPECT_FALSE(game.shows(kVideoButton));

    // Twelve seconds is longer than the nine after which an unpaid offer ends in the result panel
    // in the next test, so PANEL_NONE here shows that the countdown has stopped.
    game.wait(12);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_FALSE(gameManager().getIsGameEnding());
    EXPECT_EQ(gameManager().getRetryCount(), 1);
    EXPECT_EQ(shownPanel(), PANEL_NONE);
}

TEST(ContinueOffer, RunsOutWhenTheVideoPaysNothing) {
    auto game = Game::playing(nearlyLost(50));
    loseGame(game);
    game.tapImage(kVideoButton);
    // The button is tapped but finishVideo() is never called, so the offer must still expire.
    game.wait(9);
    EXPECT_EQ(shownPanel(), PANEL_RESULT);
}

TEST(ContinueOffer, AStrayRewardLeavesARunningGameAlone) {
    auto game = Game::playing(nearlyLost(50));
    // The board is captured before the reward arrives, as the retry count alone would not reveal a
    // cleared board.
    const BoardPicture before = game.board();
    game.finishVideo();
    game.wait(4);
    EXPECT_EQ(game.board(), before);
    EXPECT_EQ(gameManager().getRetryCount(), 0);
}

TEST(NewBest, ClosesByTapOrKeyButNotInItsFirstSecond) {
    for (const bool byKey : {false, true}) {
        // A fresh game for each way of closing. The stored best equals the number given to
        // nearlyLost, so ten more points make a new best.
        auto game = Game::playing(nearlyLost(50, {{"UserBestScore", 50}}));
        gameManager().AddScore(10);
        waitForTrophy(game);
        const auto tryToClose = [&] { byKey ? game.pressBack() : game.tap({360, 300}); };
        tryToClose();
        EXPECT_TRUE(game.shows(kTrophy));

        game.wait(1.1f);
        tryToClose();
        EXPECT_FALSE(game.shows(kTrophy));
        // The window's particle effect must go with it, which the trophy check alone would not
        // notice.
        for (const auto& emitter : game.all<ParticleSystem>()) {
            EXPECT_NE(emitter->getFileName(), "particle/NewScore2.plist");
        }
        game.wait(4);
        EXPECT_EQ(shownPanel(), PANEL_RESULT);
        EXPECT_EQ(game.savedInt("UserBestScore"), game.score());
    }
}

TEST(NewBest, SendsTheScoreAndEachAchievementOnce) {
    // With achive_2 already stored as 1, only two ids are expected, the higher score first.
    // Reaching 510 points also leaves achive_4 at 0.
    auto game = Game::playing(nearlyLost(500, {{"UserBestScore", 500}, {"IsGoogleLogin", 1}, {"achive_2", 1}}));
    gameManager().AddScore(10);
    waitForTrophy(game);
    EXPECT_THAT(game.host.callsTo("unlockLeaderboardItem"),
                ElementsAre(RecordingHost::Arguments{"petaloom.best-score", game.score()}));
    EXPECT_THAT(achievementsSent(game), ElementsAre("petaloom.score-500", "petaloom.score-100"));
    EXPECT_EQ(game.savedInt("achive_3"), 1);
    EXPECT_EQ(game.savedInt("achive_4"), 0);
}

TEST(NewBest, AchievementsEarnedSignedOutAreSentAfterASignIn) {
    auto game = Game::playing(nearlyLost(100, {{"UserBestScore", 100}}));
    gameManager().AddScore(10);
    waitForTrophy(game);
    EXPECT_THAT(achievementsSent(game), IsEmpty());
    // The flag stays 0 while signed out, so the achievement still counts as unsent when the window
    // is shown again after the sign-in.
    EXPECT_EQ(game.savedInt("achive_1"), 0);

    callbacks::GoogleConnectedCall();
    game.step();
    uiManager().UIShow_UINewScore(true);
    EXPECT_THAT(achievementsSent(game), ElementsAre("petaloom.score-100"));
}

}  // namespace
}  // namespace rig
