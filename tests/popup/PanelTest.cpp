/*
 * Plays the game's popups through a simulated Game: a test opens a panel with the UI manager, taps
 * buttons by picture or caption, and checks the panel shown, the save, the coins and the calls
 * made to the host. Game time passes only in steps such as game.wait(), so effects that take time
 * need a wait before they are checked. Several tests go through a table of panels in one game,
 * which makes the order of the rows part of the test.
 */
#include <gmock/gmock.h>

#include "core/HostCallbacks.h"
#include "rig/LostGame.h"

namespace rig {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kClose = "UI/btn_close_small0001.png";

// Waits 1.1 seconds of game time after asking for the panel, so that the caller finds it open and
// can tap it.
void open(Game& game, PopupType type, int skin = 0) {
    uiManager().UIShow_UIPupup(true, type, skin);
    game.wait(1.1f);
}

/// Taps a button by its picture or by its caption.
void tapButton(Game& game, const std::string& name) {
    // Names ending in ".png" are taken for pictures and all others for captions.
    name.ends_with(".png") ? game.tapImage(name) : game.tapText(name);
}

TEST(Panels, KeepTheBoardBehindThemOutOfReach) {
    auto game = Game::resumed({}, {kSingle, kSmallSquare});
    open(game, POPUP_BUY_SAW_VERTICAL);
    // The same drag is made twice. That it works once the panel is closed shows that the panel
    // stopped it, and not a wrong piece or cell.
    game.drag(0, {0, 0});
    EXPECT_TRUE(game.boardIsEmpty());

    game.tapImage(kClose);
    game.drag(0, {0, 0});
    EXPECT_FALSE(game.boardIsEmpty());
}

TEST(Panels, EachOpensAloneWithAllItsPictures) {
    auto game = Game::playing({.date = localDate(2025, 12, 20)});
    // panel is the number that shownPanel() must give, and message the index of a text that the
    // panel must show.
    const struct {
        PopupType type;
        int panel;
        int message;
    } panels[] = {
        {POPUP_OPTIONS, 1, 15},
        {POPUP_PLAY_GAMES, 4, 17},
        {POPUP_GARDEN_OPTIONS, 2, 15},
        {POPUP_EXIT, 3, 22},
        {POPUP_REVIEW, 5, 27},
        {POPUP_NEED_COINS, 6, 45},
        {POPUP_NEW_BLOCK, 7, 90},
        {POPUP_GARDEN_TUTORIAL, 8, 91},
        {POPUP_ASK_VIDEO, 9, 92},
        {POPUP_FIRST_WATERCAN, 11, 95},
        {POPUP_FIRST_ROTATION, 11, 161},
        {POPUP_BUY_SAW_VERTICAL, 13, 101},
        {POPUP_BUY_SAW_HORIZONTAL, 14, 100},
        {POPUP_BUY_BLOCK_RESET, 15, 159},
        {POPUP_GIFT_SAW_VERTICAL, 16, 101},
        {POPUP_GIFT_SAW_HORIZONTAL, 17, 100},
        {POPUP_GIFT_BLOCK_RESET, 18, 159},
        {POPUP_GIFT_FULL_GAUGE, 19, 160},
        {POPUP_COINS_FOR_VIDEO, 21, 93},
        {POPUP_RESULT, 100, 40},
    };
    // Holds the message of the panel before; the first round needs a text that is shown nowhere.
    std::string previous = "nothing yet";
    for (const auto& [type, panel, number] : panels) {
        SCOPED_TRACE(type);
        // The last panel isn't closed first, so opening the next has to take it away.
        open(game, type);
        const std::string message = gameManager().getText_at_Index(number);
        EXPECT_EQ(shownPanel(), panel);
        EXPECT_TRUE(game.showsText(message));
        // exchange() returns the earlier message and stores the current one for the next round.
        // Neighbouring rows must therefore have different messages: both vertical saw panels use
        // 101, which works only because they aren't adjacent.
        EXPECT_FALSE(game.showsText(std::exchange(previous, message)));
    }
    // Checked once at the end, for the pictures of all the panels together.
    EXPECT_THAT(assets().missing(), IsEmpty());
}

TEST(Panels, ButtonsLeadWhereTheyShouldAndTellTheHost) {
    auto game = Game::playing();
    // A row without hostCall expects that the tap calls nothing on the host. Panels that offer a
    // video mostly stay up after the call, but POPUP_ASK_VIDEO closes at once.
    const struct {
        PopupType type;
        std::string button;
        int panelAfterwards;
        std::string hostCall{};
    } taps[] = {
        {POPUP_COINS_FOR_VIDEO, kClose, PANEL_NONE},
        {POPUP_COINS_FOR_VIDEO, "Later", PANEL_NONE},
        {POPUP_COINS_FOR_VIDEO, "Claim", PANEL_COINS_FOR_VIDEO, "ShowADs"},
        {POPUP_BUY_SAW_VERTICAL, kClose, PANEL_NONE},
        {POPUP_BUY_SAW_VERTICAL, "Claim", BUY_ITEM_SAW_VERTICAL, "ShowADs"},
        {POPUP_FIRST_WATERCAN, kClose, PANEL_NONE},
        {POPUP_NEED_COINS, kClose, PANEL_NONE},
        {POPUP_NEW_BLOCK, "OK", PANEL_NONE},
        {POPUP_OPTIONS, "UI/icon_googleplay.png", PANEL_PLAY_GAMES},
        {POPUP_OPTIONS, "UI/btn_mail0001.png", PANEL_OPTIONS, "getAdId"},
        {POPUP_OPTIONS, "UI/btn_play_small.png", PANEL_NONE},
        {POPUP_OPTIONS, kClose, PANEL_NONE},
        {POPUP_GARDEN_OPTIONS, "OK", PANEL_NONE},
        {POPUP_ASK_VIDEO, kClose, PANEL_NONE},
        {POPUP_ASK_VIDEO, "Watch ad", PANEL_NONE, "ShowADs"},
        {POPUP_PLAY_GAMES, kClose, PANEL_GARDEN_OPTIONS},
        {POPUP_PLAY_GAMES, "UI/icon_google_leader.png", PANEL_PLAY_GAMES, "ShowLeaderboard1"},
        {POPUP_PLAY_GAMES, "UI/icon_google_achieve.png", PANEL_PLAY_GAMES, "ShowAchievement"},
        {POPUP_EXIT, "Play", PANEL_NONE},
    };
    game.wait(5);
    for (const auto& [type, button, panelAfterwards, hostCall] : taps) {
        SCOPED_TRACE(std::to_string(type) + " " + button);
        open(game, type);
        // Calls made while the panel opened don't count, only those that the tap causes.
        game.host.calls.clear();
        tapButton(game, button);
        EXPECT_EQ(shownPanel(), panelAfterwards);
        // Compares the last call only; with no call at all it compares an empty name.
        EXPECT_EQ(game.host.calls.empty() ? "" : game.host.calls.back().method, hostCall);
    }
}

TEST(ItemPanel, SellsEachItemForAHundredCoinsAndNotForLess) {
    // The 300 coins pay for exactly three items at 100 each, which leaves 0.
    auto game = Game::playing({.save = {{"UserCoins1", 300}}});
    const std::pair<PopupType, const char*> items[] = {{POPUP_BUY_SAW_VERTICAL, "UserItemType1"},
                                                       {POPUP_BUY_SAW_HORIZONTAL, "UserItemType2"},
                                                       {POPUP_BUY_BLOCK_RESET, "UserItemType3"}};
    for (const auto& [type, stock] : items) {
        open(game, type);
        game.tapText("Buy");
        EXPECT_EQ(game.savedInt(stock), 1) << stock;
    }
    EXPECT_EQ(game.savedInt("UserCoins1"), 0);

    // One coin short of the price: the panel closes, but the stock stays at 1 and the coins at 99.
    gameManager().saveUserCoin(99);
    open(game, POPUP_BUY_SAW_VERTICAL);
    game.tapText("Buy");
    EXPECT_EQ(shownPanel(), PANEL_NONE);
    EXPECT_EQ(game.savedInt("UserItemType1"), 1);
    EXPECT_EQ(game.coins(), 99);
}

TEST(ItemPanel, AGiftIsHadForAVideoOnly) {
    auto game = Game::playing({.save = {{"UserCoins1", 300}}});
    open(game, POPUP_GIFT_SAW_HORIZONTAL);
    EXPECT_FALSE(game.showsText("Buy"));
    game.tapText("Claim");
    // The item comes only when the video has finished, and the purse keeps its 300 coins although
    // they would have paid for it.
    game.finishVideo();
    EXPECT_EQ(shownPanel(), PANEL_NONE);
    EXPECT_EQ(game.savedInt("UserItemType2"), 1);
    EXPECT_EQ(game.coins(), 300);
}

TEST(CoinsPanel, ShowsThePurseAsItIsNowAndPaysFifty) {
    auto game = Game::inGarden({.save = {{"UserCoins1", 7}}});
    open(game, POPUP_GARDEN_OPTIONS);
    // The purse changes from 7 to 123 while another panel is up, so a number remembered from
    // earlier would show.
    gameManager().saveUserCoin(123);
    open(game, POPUP_COINS_FOR_VIDEO);
    // The label is taken as the first child of the board picture and cast without a check, so a
    // child added in front of it would break this.
    const auto counter = game.findShown("NewUI/board_goods.png")->getChildren().front();
    EXPECT_EQ(std::static_pointer_cast<BitmapLabel>(counter)->getText(), "123");

    game.tapText("Claim");
    game.finishVideo();
    // The coins are looked at only after 8 more seconds: 123 + 50 = 173.
    game.wait(8);
    EXPECT_EQ(shownPanel(), PANEL_NONE);
    EXPECT_EQ(game.coins(), 173);
}

TEST(FirstUsePanel, MarksOnlyItsOwnItemAsTried) {
    auto game = Game::playing();
    open(game, POPUP_FIRST_ROTATION);
    game.tapText("Try it");
    // Checked after the first panel alone, as both flags are set by the end of the test.
    EXPECT_EQ(game.savedInt("UsedRotate"), 1);
    EXPECT_EQ(game.savedInt("UsedWaterCan"), 0);
    open(game, POPUP_FIRST_WATERCAN);
    game.tapText("Try it");
    EXPECT_EQ(game.savedInt("UsedWaterCan"), 1);
    EXPECT_EQ(shownPanel(), PANEL_NONE);
}

TEST(NewBlockPanel, ShowsItsSkinOnABoardAtRest) {
    auto game = Game::inGarden();
    // No time passes between these calls, so the first panel is replaced before it has finished
    // opening. Neither its skin nor a half-moved position may be left when it opens again.
    uiManager().UIShow_UIPupup(true, POPUP_NEW_BLOCK, 0);
    uiManager().UIShow_UIPupup(true, POPUP_GARDEN_OPTIONS);
    open(game, POPUP_NEW_BLOCK, 13);
    EXPECT_FALSE(game.shows("NewUI/icon/icon_block01_a.png"));
    // Pictures are numbered from 1 and skins from 0, so skin 13 shows icon 14, and skin 0 would
    // have shown icon 01.
    EXPECT_EQ(game.findShown("NewUI/icon/icon_block14_a.png")->getWorldPosition(), Vec2(360, 740));
}

TEST(TutorialPrompt, BothButtonsPointAtThePlayButton) {
    // Each button gets a new game, because the tap on the mask ends in the puzzle and the prompt
    // belongs to the garden.
    for (const char* button : {"OK", kClose}) {
        auto game = Game::inGarden();
        // Both flags are cleared so that the tutorial counts as not yet done.
        gameManager().setIsTutorial_1(false);
        gameManager().setIsTutorial_1_Action(false);
        open(game, POPUP_GARDEN_TUTORIAL);
        tapButton(game, button);
        game.wait(1);
        // Stops the test here if the mask is missing, as the next line needs the position of what
        // belongs to it.
        ASSERT_TRUE(gameManager().isTutorialMaskUp());
        game.tap(gameManager().getTutorial_Back()->getWorldPosition());
        EXPECT_FALSE(gameManager().isTutorialMaskUp());
        EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_PUZZLE);
        EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_4_3", "Tuto_4_4"));
    }
}

TEST(Panels, LeadToThePuzzleAndBackBehindTheCurtain) {
    auto game = Game::inGarden();
    // The rows build on each other: the first leaves the garden for the puzzle, the second comes
    // back, and the third starts where it ends.
    const struct {
        PopupType type;
        const char* button;
        bool toGarden;
    } ways[] = {{POPUP_NEED_COINS, "NewUI/btn_play.png", false},
                {POPUP_OPTIONS, "NewUI/btn_home.png", true},
                {POPUP_OPTIONS, "NewUI/btn_home.png", true}};  // From the garden to the garden.
    for (const auto& [type, button, toGarden] : ways) {
        open(game, type);
        game.tapImage(button);
        game.skipTitle();
        // garden() is null while the puzzle is on.
        EXPECT_EQ(gameManager().garden() != nullptr, toGarden);
        EXPECT_EQ(shownPanel(), PANEL_NONE);
    }
}

TEST(Options, SwitchMusicAndEffectsBothWays) {
    auto game = Game::inGarden();
    open(game, POPUP_GARDEN_OPTIONS);
    EXPECT_FALSE(game.shows("NewUI/btn_home.png"));
    // Tapping the "off" picture silences the music, and the "on" picture then takes its place, so
    // the taps have to come in this order.
    game.tapImage("UI/btn_sound_off0001.png");
    EXPECT_EQ(game.audio.music, "");
    game.tapImage("UI/btn_sound_on0001.png");
    EXPECT_EQ(game.audio.music, "sound/bg.wav");
    game.tapImage("UI/btn_volume_off0001.png");
    // The saved flag is inverted: 1 means that the effects are silent.
    EXPECT_EQ(game.savedInt("SoundEffectOff"), 1);
    game.tapImage("UI/btn_volume_on0001.png");
    EXPECT_EQ(game.savedInt("SoundEffectOff"), 0);
}

TEST(PlayGames, FollowsTheHostInAndOut) {
    // The host at first lacks the method, so the tap must neither sign in nor close the panel,
    // which is used again below.
    auto game = Game::playing({.missingHostMethods = {"GoogleSignin"}});
    open(game, POPUP_PLAY_GAMES);
    game.tapText("Sign in");
    EXPECT_EQ(game.savedInt("IsGoogleLogin"), 0);

    game.host.missingMethods.clear();
    // Names the callback with which the host answers each method; the login is saved as the answer
    // says.
    game.host.answers = {{"GoogleSignin", callbacks::GoogleConnectedCall},
                         {"GoogleSignout", callbacks::GoogleDisConnectedCall}};
    game.tapText("Sign in");
    EXPECT_EQ(game.savedInt("IsGoogleLogin"), 1);
    game.tapText("Sign out");
    EXPECT_EQ(game.savedInt("IsGoogleLogin"), 0);
    EXPECT_TRUE(game.showsText("Sign in"));
    // Signing out must reach the host once, not merely change the saved flag.
    EXPECT_THAT(game.host.callsTo("GoogleSignout"), SizeIs(1));
}

TEST(ExitPanel, ReportsTheRunAndEndsItHalfASecondLater) {
    auto game = Game::playing();
    open(game, POPUP_EXIT);
    game.tapText("Exit");
    EXPECT_THAT(game.analytics("Event_Play"), ElementsAre("1"));
    // The run is reported at the tap, but the game is still going; 0.6 seconds later it must have
    // ended.
    EXPECT_FALSE(director().hasEnded());
    game.wait(0.6f);
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace rig
