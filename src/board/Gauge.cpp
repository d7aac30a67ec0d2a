// The charge gauge: cleared lines fill it, and a full one lets the player turn pieces.

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Points.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIManager.h"

namespace petaloom {

// Back and timer are placed on the board, and the other parts hang on the timer, measured from its
// middle. That is why showGaugeAndReset() hides the whole gauge through these two. Every other
// gauge method uses these parts without a test, so this must run first.
void PlayTetris::init_progressbar() {
    _gauge.back = add(Sprite::create("UI/btn_change_01.png"), kGaugePosition, 3);
    _gauge.timer = add(ProgressTimer::create("UI/btn_change_02.png", ProgressTimer::Type::Radial), kGaugePosition, 4);
    const auto addHidden = [this](const char* image, Vec2 offset, int z) {
        auto part = _gauge.timer->add(Sprite::create(image), _gauge.timer->getContentCentre() + offset, z);
        part->setVisible(false);
        return part;
    };

    _gauge.ring = addHidden("UI/eff_btn_change_01.png", {0, 5}, 3);
    // The ring stands for a gauge that is not full; showGaugeFull() swaps it with the glow.
    _gauge.ring->setVisible(true);

    const auto& glow = _gauge.fullGlow = addHidden("UI/eff_btn_change_02.png", {0, 5}, 3);
    // The spin starts while the glow is still hidden, so showing it later takes no more than a
    // change of visibility.
    glow->run(spinForever());
    glow->add(ParticleSystem::create("particle/full_charge_eff.plist"), glow->getContentCentre(), 10000);

    const auto& badge = _gauge.videoBadge = addHidden("UI/icon_movie_02.png", {40, -40}, 4);
    // One round lasts 1.1 seconds: half a second of rest, two swings of 0.2 each, and 0.2 to come
    // back upright.
    badge->run(forever(delay(0.5f), repeat(2, sequence(rotateTo(0.1f, 5), rotateTo(0.1f, -5))), rotateTo(0.1f, 5),
                       rotateTo(0.1f, 0)));
    _gauge.freeTag = badge->add(Sprite::create("UI/icon_freeitem_02.png"), badge->getContentCentre(), 1);
    _gauge.freeTag->setName(kFreeTagName);
    _gauge.freeTag->setVisible(!store().getBool(keys::kFreeRotationSpent));

    _gauge.flash = addHidden("UI/eff_change_02.png", {}, 7);
    _gauge.pulse = addHidden("UI/eff_change_01.png", {}, 6);
    // 23 is also where the pulse in setting_Progress_gage() ends, so the first pulse starts from
    // the same faintness as later ones.
    _gauge.pulse->setOpacity(23);
    _gauge.pulse->setBlendMode(BlendMode::AddSquared);
}

void PlayTetris::showGaugeAndReset() {
    const bool offered = gameManager().getGamePlayCount_All() >= kGamesForGauge;
    _gauge.back->setVisible(offered);
    _gauge.timer->setVisible(offered);
    _blockReset.setVisible(offered);
}

bool PlayTetris::isGaugeCharged() const {
    // A charge beyond the full amount still counts as full, so clears may overshoot it.
    return GageChargeCount >= rules::kFullCharge;
}

void PlayTetris::setting_Progress_gage() {
    // A gauge already shown as full stays as it is until resetting_Progress_gage() or another call
    // takes the glow away.
    if (_gauge.fullGlow->isVisible()) return;

    // The share is worked out in floating point, so part charges are not rounded down to nothing:
    // half of the full charge gives 50. An overshoot is held at 100.
    const float percentage = isGaugeCharged() ? 100 : 100.0f * static_cast<float>(GageChargeCount) / rules::kFullCharge;
    _gauge.timer->stopAllActions();
    _gauge.timer->run(easeSineOut(progressTo(1, percentage)));
    _gauge.flash->stopAllActions();
    _gauge.flash->setScale(0.7f);
    // The instant fade-in brings back the opacity that the fade-out of an earlier flash took away;
    // without it a second flash would stay invisible.
    _gauge.flash->run(sequence(show(), fadeIn(0), spawn(scaleTo(1, 1.5f), fadeOut(1)), hide()));
    _gauge.pulse->stopAllActions();
    _gauge.pulse->run(sequence(show(), repeat(2, sequence(fadeTo(0.25f, 155), fadeTo(0.25f, 23))), hide()));

    if (isGaugeCharged()) {
        playSound("sound/butterfly_input.wav");
        // The badge goes at once although the glow comes half a second later, so that a tap in
        // between cannot ask for a video for a gauge that is already charged.
        _gauge.videoBadge->setVisible(false);
        run(after(0.5f, [this] { setting_Progress_gage_Delay(); }));
        return;
    }
    // The lesson step has to be tested before the next line overwrites it, or the last drop of the
    // lesson would show the badge too.
    if (gameManager().getIsAble_Newbest() && TutoIndex != rules::TUTO_LAST_DROP) _gauge.videoBadge->setVisible(true);
    TutoIndex = TUTO_NORMAL_PLAY;
}

void PlayTetris::setting_Progress_gage_Delay() {
    // The charge is looked at again, since it may have been spent or reset during the half second
    // of waiting.
    if (isGaugeCharged()) {
        // The dial is still on its way round, and is left to finish.
        showGaugeFull(true);
    } else if (!_gauge.fullGlow->isVisible()) {
        _gauge.videoBadge->setVisible(true);
    }
}

void PlayTetris::resetting_Progress_gage() {
    // The dial jumps to zero instead of gliding. setGaugeDial() first stops a turn still under
    // way, which would otherwise go on writing its own percentage over the new one.
    setGaugeDial(0);
    showGaugeFull(false);
    GageChargeCount = 0;
    leaveChangeMode();
}

void PlayTetris::setGaugeDial(float percentage) {
    _gauge.timer->stopAllActions();
    _gauge.timer->setPercentage(percentage);
}

void PlayTetris::showGaugeFull(bool full) {
    _gauge.fullGlow->setVisible(full);
    _gauge.ring->setVisible(!full);
    // Emptying the gauge leaves the badge alone: whether a video is offered then is up to the
    // caller.
    if (full) _gauge.videoBadge->setVisible(false);
}

void PlayTetris::tapGauge(Vec2 worldPoint) {
    const Sprite& glow = *_gauge.fullGlow;
    // The point is taken into the timer's space, where the glow's position is measured. The reach
    // is the glow's whole width, not half of it: a glow 120 wide answers to taps less than 120
    // from its middle.
    if (distance(_gauge.timer->convertFromWorld(worldPoint), glow.getPosition()) >= glow.getContentSize().width) return;
    // A can that is let go of down here stays armed, and a video on its way keeps its purpose.
    if (ItemUseMode != ITEM_USE_NONE) return;

    if (glow.isVisible()) {
        if (!IsChangeMode) enterChangeMode();
    } else if (_gauge.freeTag->isShown()) {
        uiManager().UIShow_UIPupup(true, POPUP_FIRST_ROTATION);
    } else if (_gauge.videoBadge->isVisible()) {
        // The purpose is noted before the video is asked for. From then on the test above turns
        // further taps away until the mode is cleared.
        ItemUseMode = ITEM_USE_CHANGE_AD;
        gameManager().ShowAd_RewardVideo();
    }
}

}  // namespace petaloom
