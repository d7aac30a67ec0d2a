/*
 * Runs the whole game against the real desktop host and checks what comes back through saves,
 * dialogs, the journal and an external link opener. Host methods are called by name with string
 * arguments, as the game would, and some of their effects show only after a further frame. PATH
 * holds nothing but the test's own folder, so a link can be opened only once a test has put a
 * script there.
 */
#include "host/desktop/DesktopHost.h"

#include <gmock/gmock.h>

#include <thread>

#include "core/SaveKeys.h"
#include "core/Settings.h"
#include "rig/Game.h"
#include "rig/TempFolder.h"

namespace {

using namespace rig;
using desktop::DesktopHost;
using testing::HasSubstr;

/// The whole game, with the desktop's host behind the rig's recording one.
class OnTheDesktop : public testing::Test {
protected:
    OnTheDesktop() {
        game.host.behind = &host;
        setenv("PATH", folder.path.c_str(), 1);
    }
    // The old PATH was stored in a member before the constructor body replaced it, so later tests
    // in the same process get it back.
    ~OnTheDesktop() override { setenv("PATH", _path.c_str(), 1); }

    void installOpener(const std::string& script) {
        folder.write("xdg-open", "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(folder.path / "xdg-open", std::filesystem::perms::owner_all);
    }
    /// Another process takes real time, so these frames do too.
    bool waitForOpener(const std::function<bool()>& condition) {
        return game.waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return condition();
            },
            60);
    }

    // The order matters: the host is built from the folder's path, and the game points to the
    // host, so the game must be destroyed first.
    TempFolder folder;
    DesktopHost host{"en", folder.path};
    Game game = Game::playing();

private:
    std::string _path = std::getenv("PATH");
};

// The reward arrives with the next frame, not inside the call: the count is still 0 right after
// it, 1 after one step, and still 1 after three more seconds.
TEST_F(OnTheDesktop, AVideoPaysOnceInTheNextFrame) {
    uiManager().UIShow_UIPupup(true, BUY_ITEM_SAW_VERTICAL, 0);
    gameManager().ShowAd_RewardVideo();
    EXPECT_EQ(gameManager().getUserItem_1_Count(), 0);
    game.step();
    EXPECT_EQ(game.savedInt("UserItemType1"), 1);
    game.wait(3);
    EXPECT_EQ(game.savedInt("UserItemType1"), 1);
    EXPECT_THAT(folder.read("journal.log"), HasSubstr("\tanalytics\tReward_Video\tWhere_Show\tShow_Buy_Item_1\tEmpty"));
}

TEST_F(OnTheDesktop, TheProfileKeepsTheBestScoreAndAchievementsOverARestart) {
    host.call("GoogleSignin", {});
    game.step();
    gameManager().setLeaderboard_at_LeaderID(settings::kLeaderboardId, 345);
    // The lower score comes second, so 345 survives only if a later 120 does not replace it.
    gameManager().setLeaderboard_at_LeaderID(settings::kLeaderboardId, 120);
    gameManager().setAchievement_at_AchieveID(settings::kAchievementIds[1]);
    game.step();
    game.restart();

    host.call("ShowLeaderboard1", {});
    EXPECT_TRUE(game.showsText("345"));
    host.call("ShowAchievement", {});
    EXPECT_FALSE(game.showsText("345"));
    EXPECT_TRUE(game.showsText("★  300"));
    EXPECT_TRUE(game.showsText("☆  500"));

    host.call("GoogleSignout", {});
    game.step();
    EXPECT_EQ(game.savedInt(keys::kGoogleLogin), 0);
}

TEST_F(OnTheDesktop, ADialogKeepsTouchesFromTheGameUntilATapOrTheBackKeyClosesIt) {
    game.save.values.merge(savedGame({"#......."}, {kSingle, kSingle, kSingle}));
    game.restart();
    game.skipTitle();
    const BoardPicture before = game.board();

    host.call("ShowLeaderboard1", {});
    game.drag(0, {4, 4});
    EXPECT_EQ(game.board(), before);
    EXPECT_FALSE(host.closeDialog());

    host.call("ShowLeaderboard1", {});
    EXPECT_TRUE(host.closeDialog());
    game.drag(0, {4, 4});
    EXPECT_NE(game.board(), before);
}

TEST_F(OnTheDesktop, MailIsOnePercentEncodedArgumentThatNoShellSees) {
    // The script logs its argument count before the link, so "1 mailto:..." proves that spaces and
    // newlines did not split it.
    installOpener("echo \"$# $1\" >> " + (folder.path / "opened").string());
    const auto opened = [&](const std::string& link) {
        return waitForOpener([&] { return folder.read("opened").find("1 " + link) != std::string::npos; });
    };
    host.call("SendMail", {"$(id) & 꽃?", "a\nb"});
    EXPECT_TRUE(opened("mailto:support@quadrivo.example?subject=%24%28id%29%20%26%20%EA%BD%83%3F&body=a%0Ab\n"));
    host.call("getAdId", {});
    EXPECT_TRUE(opened("mailto:support@quadrivo.example?subject=%5BCRM%5D%20Quadrivo"));
    host.call("GoReview", {});
    EXPECT_TRUE(opened(settings::kStoreLink));
    EXPECT_FALSE(host.closeDialog());
}

TEST_F(OnTheDesktop, ALinkThatNothingOpensIsShownInstead) {
    host.call("GoReview", {});
    EXPECT_TRUE(game.showsText(settings::kStoreLink));

    // The opener now starts but fails, which is known only after it exits, hence the wait.
    installOpener("exit 3");
    host.call("SendMail", {"subject", " "});
    EXPECT_TRUE(waitForOpener([&] { return game.showsText(settings::kSupportAddress); }));
}

TEST_F(OnTheDesktop, AMethodIsFoundByNameAndParameters) {
    EXPECT_FALSE(host.call("Banner_Hide", {}));
    EXPECT_FALSE(host.call("ShowADs", {"7"}));
    // SendMail succeeds elsewhere with two arguments, so the right name with one is still no
    // match.
    EXPECT_FALSE(host.call("SendMail", {"no body"}));
}

}  // namespace
