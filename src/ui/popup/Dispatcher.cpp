// What every button of the popup does.

#include <algorithm>
#include <functional>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

enum Afterwards { STAYS, CLOSES };

struct ButtonRow {
    const Ref<Button>& button;
    Afterwards popup;
    std::function<void()> action{};
};

void openPanel(PopupType type) {
    uiManager().UIShow_UIPupup(true, type);
}

/// The reward finds the panel still open, and so knows what it pays for.
void watchVideoForPanel() {
    gameManager().StopSound_EffectSound();
    gameManager().ShowAd_RewardVideo();
}

void useFirstWaterCan() {
    store().setBool(keys::kFreeCanSpent, true);
    gameManager().FirstUseItem_WaterCan();
}

void useFirstRotation() {
    store().setBool(keys::kFreeRotationSpent, true);
    gameManager().Delay_Buy_Item_Action_Play_19();
}

void goHomeFromResult() {
    gameManager().countFinishedGame();
    gameManager().leaveForGarden();
}

void answerTutorialPrompt() {
    if (!gameManager().getIsTutorial_1_Action()) UIPopup::pointAtPlayButton(0);
}

/// Has the host open something over the game. Returns whether it could.
bool openOnHost(const char* method) {
    gameManager().setIsADS_Showing(true);
    return host().call(method);
}

void signIn() {
    logLine("GoogleSignin JNI Call");
    if (openOnHost("GoogleSignin")) store().setBool(keys::kGoogleLogin, true);
}

void signOut() {
    logLine("GoogleSignout JNI Call");
    if (host().call("GoogleSignout")) store().setBool(keys::kGoogleLogin, false);
}

void showLeaderboard() {
    logLine("ShowLeaderboard1 Call");
    openOnHost("ShowLeaderboard1");
}

}  // namespace

void UIPopup::touchEvent(Button& sender, TouchPhase phase) {
    if (_bIsGameOverAction) {
        if (UI_Type == PANEL_RESULT) skipResultSequence();
        return;
    }
    if (phase != TouchPhase::Ended || !_bIsTouchEnable) return;
    // On the result, a tutorial's mask points at the home button. Any other panel is in the way of what the mask
    // points at, and has to answer so that it can be closed.
    if (gameManager().isTutorialMaskUp() && &sender == _result.playAgain.get()) return;
    // The back key may have closed the panel while the finger was down.
    if (sender.isShown()) dispatch(sender);
}

void UIPopup::dispatch(const Button& sender) {
    GameManager& game = gameManager();
    const ButtonRow rows[] = {
        {_coinsForVideo.close, CLOSES},
        {_coinsForVideo.later, CLOSES},
        {_coinsForVideo.video, STAYS, watchVideoForPanel},

        {_item.close, CLOSES},
        {_item.buy, CLOSES, [this] { buyItem(); }},
        {_item.video, STAYS, watchVideoForPanel},

        {_firstUse.close, CLOSES},
        {_firstUse.waterCan, CLOSES, useFirstWaterCan},
        {_firstUse.rotation, CLOSES, useFirstRotation},

        {_needCoins.play, STAYS, [&game] { game.Make_Game_Mode(GAME_MODE_PUZZLE); }},  // The curtain closes it.
        {_needCoins.close, CLOSES},

        {_newBlock.ok, CLOSES},

        {_result.home, CLOSES, goHomeFromResult},
        {_result.playAgain, CLOSES, [this] { playAgain(); }},

        {_options.playGames, STAYS, [] { openPanel(POPUP_PLAY_GAMES); }},
        {_options.musicOn, STAYS, [this] { switchMusic(false); }},
        {_options.musicOff, STAYS, [this] { switchMusic(true); }},
        {_options.effectsOn, STAYS, [this] { switchEffects(false); }},
        {_options.effectsOff, STAYS, [this] { switchEffects(true); }},
        {_options.mail, STAYS, writeToSupport},
        {_options.home, STAYS, [this] { goHomeFromOptions(); }},
        {_options.play, CLOSES},
        {_options.ok, CLOSES},
        {_options.close, CLOSES},

        {_tutorial.close, CLOSES, answerTutorialPrompt},
        {_tutorial.ok, CLOSES, answerTutorialPrompt},

        {_askVideo.close, CLOSES},
        {_askVideo.video, CLOSES, [&game] { game.ShowAd_RewardVideo(); }},

        {_playGames.close, STAYS, [] { openPanel(POPUP_GARDEN_OPTIONS); }},
        {_playGames.signIn, STAYS, signIn},
        {_playGames.signOut, STAYS, signOut},
        {_playGames.leaderboard, STAYS, showLeaderboard},
        {_playGames.achievements, STAYS, [] { openOnHost("ShowAchievement"); }},

        {_exit.leave, STAYS, [this] { leaveGame(); }},
        {_exit.keepPlaying, CLOSES},

        {_review.later, STAYS, [] { openPanel(POPUP_RESULT); }},
        {_review.stars[0], STAYS, [this] { giveStars(1); }},
        {_review.stars[1], STAYS, [this] { giveStars(2); }},
        {_review.stars[2], STAYS, [this] { giveStars(3); }},
        {_review.stars[3], STAYS, [this] { giveStars(4); }},
        {_review.stars[4], STAYS, [this] { giveStars(5); }},
    };
    const auto row = std::ranges::find(rows, &sender, [](const ButtonRow& each) { return each.button.get(); });
    if (row == std::end(rows)) return;
    if (row->action) row->action();
    if (row->popup == CLOSES) close();
}

}  // namespace petaloom
