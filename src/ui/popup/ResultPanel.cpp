// The end of a game: the score counts up, a gift box opens and the game's coins fly into the player's purse.

#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/Widgets.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

constexpr int kTextScore = 14;

// The name under which the count-up is scheduled; unscheduling has to use the same one.
constexpr const char* kTick = "tick";
constexpr float kCountUpFrames = 60;

}  // namespace

void UIPopup::makeResultPanel() {
    Node& panel = *Parent_GameEnd;
    const TextStyle heading{.size = 30, .color = {185, 130, 80}, .room = {260, 0}};
    addPicture(panel, "UI/board_result_text.png", {0, 50}, 0);
    addText(panel, text(kTextScore), {0, 180}, heading);
    _result.score = panel.add(makeNumberLabel("0", 70), onBoard({0, 110}), 3);
    addText(panel, text(kTextBestScore), {0, 20}, heading);
    // Number and trophy start without a real place. setting_GameEnd_UI() positions them once the
    // best score, and with it the width of the number, is known.
    _result.best = panel.add(makeNumberLabel("0", 70), {}, 3);
    _result.trophy = addPicture(panel, "UI/icon_trophy_small.png", {}, 0);
    _result.coins = addCoinBox(panel);
    _giftBox.load();

    _result.home = addPanelButton(panel, "UI/btn_home.png", {-155, kButtonRow}, 1);
    const Size home = _result.home->getContentSize();
    // A child of the home button, so it moves and hides along with it. It pulses from the start
    // but stays hidden until the coins are settled.
    _pBuildMark =
        _result.home->add(Sprite::create("NewUI/exclamation_mark.png"), {home.width - 30, home.height - 30}, 6);
    _pBuildMark->run(forever(scaleTo(0.3f, 1.2f), easeElasticOut(scaleTo(0.5f, 1)), delay(0.7f)));

    _result.playAgain = addPanelButton(panel, "UI/btn_play_big.png", {75, kButtonRow});
    const auto gleam =
        _result.playAgain->add(Sprite::create("UI/eff_window_01.png"), _result.playAgain->getContentCentre());
    gleam->setScale(2);
    gleam->run(forever(delay(1), show(), animate(0.07f, _vecWindowFrames), hide()));
}

void UIPopup::setShow_GameEnd(bool show) {
    // Opening pays and counts the game, so it happens once, however many ways were leading here.
    if (show && isVisible() && UI_Type == PANEL_RESULT) return;
    // Steps still waiting from an earlier sequence or from a rating are stopped first; otherwise
    // they would fire into the sequence that starts below.
    stopAction(TAG_RESULT_AFTER_RATING);
    stopAction(TAG_RESULT_SEQUENCE);
    _giftBox.dismiss();
    // Has to run before _nRewardCoins is overwritten further down, or the earlier game would be
    // paid with the new game's amount.
    payReward();  // Of a sequence that is cut off here.
    IsGameOver = false;
    // While this is true, touchEvent() passes no touch on to the buttons; on this panel a touch
    // skips ahead instead. Hiding the panel clears it.
    _bIsGameOverAction = show;
    if (!showAs(show, PANEL_RESULT)) return unschedule(kTick);

    GameManager& game = gameManager();
    uiManager().Show_Hud_Refresh_UI(true, HUD_REFRESH_NEW_BEST);
    setting_GameEnd_UI();
    _nResultScore = game.getUserScore();
    // Logged in whole hundreds, as the integer division drops the rest: 12345 is sent as "123".
    game.FirebaseAnalytics_SendLog("User_Score", "User_Score_Count", std::to_string(_nResultScore / 100).c_str());
    _nRewardCoins = game.getUserRewardGemCount();
    // Marks the coins as owed. payReward() clears the mark, whichever path gets there first.
    _rewardIsDue = true;
    playSound("sound/game-end.wav");
    store().setBool(keys::kAppFirstOpen, true);
    store().setBool(keys::kTutorialAllPlay, true);
    countForMissions(QUEST_TYPE_GAMES_PLAYED, 1);
    game.keepEndedGame(GameManager::EndedGame::ToCountAsFinished);
    // tick() runs from now on but returns at once until Start_ScoreAction() sets IsGameOver a
    // second later.
    schedule(kTick, 0, [this](float) { tick(); });
}

void UIPopup::setting_GameEnd_UI() {
    slideIn(Parent_GameEnd);
    _result.coins.box->setVisible(false);
    _result.coins.refresh();
    _pBuildMark->setVisible(false);
    _result.score->setText("0");
    // The number needs its text before it is measured. Trophy and number are then centred as a
    // pair: with a trophy 60 wide and a number 200 wide, the trophy goes to -100 and the number to
    // 30, so together they reach from -130 to 130.
    _result.best->setText(std::to_string(gameManager().getUserBestScore()));
    _result.trophy->setPosition(onBoard({-_result.best->getContentCentre().x, -50}));
    _result.best->setPosition(onBoard({_result.trophy->getContentCentre().x, -50}));
    run(after(1, [this] { Start_ScoreAction(); }), TAG_RESULT_SEQUENCE);
}

// The count-up

void UIPopup::Start_ScoreAction() {
    // Despite its name, IsGameOver means that the count-up is running.
    IsGameOver = true;
    // About sixty steps, whatever the score: 1234 gives steps of 20. A score of 30 would give 0
    // and the count would never end, hence the minimum of 1.
    _nScoreStep = std::max(1, static_cast<int>(static_cast<float>(gameManager().getUserScore()) / kCountUpFrames));
    _nScoreShown = 0;
    playSound("sound/numberup.wav");
}

void UIPopup::tick() {
    if (!IsGameOver) return;
    _nScoreShown += _nScoreStep;
    // The count ends on passing the score, not on reaching it, and is then set back to the exact
    // value. At 1200 with steps of 20, the 61st tick makes 1220 and shows 1200. A score of 0 ends
    // on the first tick.
    if (const int score = gameManager().getUserScore(); score < _nScoreShown) {
        _nScoreShown = score;
        IsGameOver = false;
        run(after(0.4f, [this] { getGem_Action(); }), TAG_RESULT_SEQUENCE);
    }
    _result.score->setText(std::to_string(_nScoreShown));
}

// The coins

void UIPopup::getGem_Action() {
    _result.coins.box->setVisible(true);
    // Paid before the box and the coins are shown, so that closing the panel midway costs the
    // player nothing. The counter is refreshed only when the coins land.
    payReward();
    if (_nRewardCoins >= 1) {
        _giftBox.present(*Parent_GameEnd, _result.score->getPosition(), [this] { Delay_Spine_Action(); });
        playSound("sound/Effect_result_getCoin.wav");
    } else {
        endResultSequence();
        _pBuildMark->setVisible(gameManager().getCheck_Build_Able_Object());
    }
}

void UIPopup::payReward() {
    // The exchange clears the mark as it reads it, so repeated calls pay once per opened result.
    if (std::exchange(_rewardIsDue, false)) gameManager().payGameCoins(_nRewardCoins);
}

void UIPopup::Delay_Spine_Action() {
    _giftBox.open();
    // The coins wait until the box has finished opening; a skipped box sends them off without a
    // wait.
    flyReward(GiftBox::kOpeningSeconds);
}

void UIPopup::Skip_Spine_Action() {
    _giftBox.dismiss();
    flyReward(0);
}

void UIPopup::flyReward(float wait) {
    const Vec2 purse = _result.coins.box->getPosition() + Vec2{-80, 10};
    flyCoin(*Parent_GameEnd, _result.score->getPosition(), purse, _nRewardCoins, wait, [this] { getGem_Action_End(); });
}

void UIPopup::getGem_Action_End() {
    endResultSequence();
    // Skipping the count-up leads here even when the game earned no coins. The buttons are freed
    // first, so that case must not return any earlier.
    if (_nRewardCoins < 1) return;
    _result.coins.refresh();
    playSound("sound/EFF_bl_match.wav");
    _pBuildMark->setVisible(gameManager().getCheck_Build_Able_Object());
}

/// Frees the buttons and, after the very first game, points the way to the garden.
void UIPopup::endResultSequence() {
    GameManager& game = gameManager();
    // Only the first call after an opening gets past this line, so the tutorial hint is not raised
    // twice.
    if (!std::exchange(_bIsGameOverAction, false) || !game.isFirstFreeGame()) return;
    const bool wonCoins = _nRewardCoins >= 1;
    if (wonCoins || !game.getIsTutorial_1()) {
        game.Make_tutorial_view(true, {140, 140}, _result.home->getWorldPosition(), wonCoins ? 0.1f : 0.5f);
    }
}

// The buttons

/// Only the count-up and the closed box can be cut short.
void UIPopup::skipResultSequence() {
    if (std::exchange(IsGameOver, false)) {
        _nScoreShown = gameManager().getUserScore();
        _result.score->setText(std::to_string(_nScoreShown));
        _result.coins.box->setVisible(true);
        // The count-up was cut off before getGem_Action() could pay, so it is done here. In the
        // branch below the box is already out, which means the coins have been paid.
        payReward();
        Skip_Spine_Action();
    } else if (_giftBox.isClosed()) {
        Skip_Spine_Action();
    }
}

void UIPopup::playAgain() {
    GameManager& game = gameManager();
    game.endFirstFreeGame();
    game.countFinishedGame();
    game.java_call_AddPlayGameCount();
    uiManager().Action_Title_for_NextGame();
    game.Reset_Game();
    // Further taps are ignored from here on; showAs() allows them again when the next panel opens.
    _bIsTouchEnable = false;
}

}  // namespace petaloom
