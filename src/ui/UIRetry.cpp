/*
 * Shows the continue offer and settles how it ends. setShow_UIRetry builds the layout once, then
 * restarts the ring and a tagged countdown on the window. The countdown and the decline label both
 * lead to End_Game, while Reward_video_Bonus cancels the countdown and resumes the game. A tap on
 * the video button only asks for the ad; the offer stays up until one of those paths closes it.
 */
#include "ui/UIRetry.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int RETRY_COUNTDOWN_TAG = 101010;
constexpr float kOfferSeconds = 5;

constexpr int kTextHeading = 41;
constexpr int kTextContinue = 42;
constexpr int kTextDecline = 43;

}  // namespace

void UIRetry::Make_UI() {
    if (std::exchange(_bUIMade, true)) return;
    // Everything hangs on this one node, so a single scale fits the whole offer and positions
    // count from the screen's centre.
    const auto offer = add(make<Node>(), visibleArea().centre());
    offer->setScale(_fScaleSize);
    const TextStyle creamLine{.size = 38, .color = kCream, .room = {640, 0}};

    offer->add(makeDimmer(188), {});
    _scoreLabel = offer->add(makeNumberLabel("0", 72), {0, 380}, 1);
    offer->add(makeShadowedLabel(text(kTextHeading), creamLine), {0, 280}, 1);
    offer->add(Sprite::create(budIcon(1)), {0, 50}, 1)->setScale(2);
    _countdownRing = offer->add(ProgressTimer::create("UI/gage_continue.png", ProgressTimer::Type::Radial), {0, 50}, 1);

    _videoButton = addButton(*offer, "UI/btn_movie.png", {0, -200}, 2);
    const Size button = _videoButton->getContentSize();
    const auto badge = _videoButton->add(Sprite::create("UI/eff_ads.png"), {button.width, button.height}, 1);
    badge->setScale(0.7f);
    badge->run(forever(scaleTo(0.5f, 0.6f), scaleTo(0.5f, 0.7f)));
    offer->add(Sprite::create("UI/icon_movie.png"), {-140, -195}, 3);
    offer->add(makeShadowedLabel(text(kTextContinue), {.size = 50, .room = {270, 0}}), {35, -197}, 3);

    _declineLabel = makeShadowedLabel(text(kTextDecline), creamLine);
    offer->add(Button::createMenuItem(_declineLabel, [this] { Textbutton_control(); }), {0, -330}, 10);
}

void UIRetry::setShow_UIRetry(bool show) {
    Make_UI();
    setVisible(show);
    if (!show) return;
    _scoreLabel->setText(std::to_string(gameManager().getUserScore()));
    _countdownRing->setPercentage(100);
    _countdownRing->run(progressTo(kOfferSeconds, 0));
    // This timer, not the ring, ends the game. Both take kOfferSeconds so that the ring runs empty
    // just as the time is up. The tag lets a decline stop the timer alone.
    run(after(kOfferSeconds, [this] { End_Game(); }), RETRY_COUNTDOWN_TAG);
    // Invisible for 2.5 s, then faded in over 0.5 s. Textbutton_control wants an opacity of at
    // least 250, so a decline counts only from about 3 s into the offer.
    _declineLabel->setOpacity(0);
    _declineLabel->run(sequence(delay(2.5f), fadeIn(0.5f)));
    playSound("sound/retry.wav");
    playSound("sound/EFF_time_hurry.wav");
}

void UIRetry::touchEvent(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || &sender != _videoButton.get() || !sender.isShown()) return;
    gameManager().StopSound_EffectSound();
    gameManager().ShowAd_RewardVideo();
}

void UIRetry::Textbutton_control() {
    // A finger may still rest on the label when the countdown ends the game.
    if (!isVisible() || _declineLabel->getOpacity() < 250) return;
    // Left running, the countdown would call End_Game a second time.
    stopAction(RETRY_COUNTDOWN_TAG);
    _countdownRing->stopAllActions();
    gameManager().StopSound_EffectSound();
    End_Game();
}

void UIRetry::End_Game() {
    setShow_UIRetry(false);
    GameManager& game = gameManager();
    // A new record is saved before the new-score window opens; otherwise the game goes straight to
    // its end action.
    if (game.getIsNewRecorde()) {
        game.saveScore(game.getUserScore());
        uiManager().UIShow_UINewScore(true);
    } else {
        game.EndGame_Action();
    }
}

void UIRetry::Reward_video_Bonus() {
    // Every reward that nothing else claims ends up here, and a continue wipes the board.
    if (!isVisible()) return;
    gameManager().setRetryCount(1);
    // Drops the pending countdown, which would otherwise end the game that has just been
    // continued.
    stopAllActions();
    gameManager().Reset_Game_Continue();
    setShow_UIRetry(false);
}

}  // namespace petaloom
