// The score's count-up and what it sets off: the new-best celebration and the gift gauge.

#include "core/GameManager.h"
#include "ui/RewardEffects.h"
#include "ui/UIMainHud.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

// Lifts the celebration above the leaves, whose global depths are 99 and 100.
constexpr float kCelebrationGlobalZ = 1200;

/// Past the last level both of its bounds are the table's "no bound", and there is nothing left to fill.
bool isBeyondTheLevels(int level) {
    // Equal bounds count as well, which keeps gaugePercentage from dividing by a width of zero.
    return tables().getNextScore_at_Level(level) <= tables().getCurrentScore_at_Level(level);
}

}  // namespace

// The score

void UIMainHud::makeScores() {
    _playBoard->add(Sprite::create("UI/slot_bestscore.png"), {220, 120}, 1);
    _playBoard->add(Sprite::create("UI/icon_trophy_small.png"), {145, 120}, 2);
    _playBoard->add(Sprite::create("UI/slot_score.png"), {415, 120}, 1);
    _scoreLabel = _playBoard->add(makeNumberLabel(std::to_string(gameManager().getUserScore()), 35), {415, 121}, 3);
    _bestLabel = _playBoard->add(makeNumberLabel(std::to_string(gameManager().getUserBestScore()), 35), {240, 121}, 3);

    _newBestRibbon = _playBoard->add(Sprite::create("UI/eff_font_newbest_ribbon.png"), {363, 122}, 4);
    _newBestRibbon->setScale(0.8f);
    _newMark =
        _newBestRibbon->add(Sprite::create("UI/eff_font_newbest_new.png"), _newBestRibbon->getContentCentre(), 1);
    // The blinking runs from the start and goes unseen until the mark is made visible.
    _newMark->run(blinkForever(155));

    const Vec2 top{visibleArea().centre().x, visibleArea().top()};
    _newBestLight = add(Sprite::create("UI/eff_newbest_light.png"), top - Vec2{0, 350}, 5);
    _newBestLight->setGlobalZ(kCelebrationGlobalZ);
    _newBestAnimation =
        add(Skeleton::create(loadSkeleton("json/newbest.json", "json/newbest.atlas")), top - Vec2{0, 300}, 6);
    _newBestAnimation->setGlobalZ(kCelebrationGlobalZ);

    // Everything of the celebration is made in advance and hidden, so showing it later needs no
    // loading in the middle of a game.
    _newBestRibbon->setVisible(false);
    _newMark->setVisible(false);
    _newBestLight->setVisible(false);
    _newBestAnimation->setVisible(false);
}

// Runs each frame. It moves the shown score towards the real one, lets the best score follow, and
// starts the celebration when a new best is flagged.
void UIMainHud::setting_Score(float seconds) {
    GameManager& game = gameManager();
    const int score = game.getUserScore();
    // A score of 0 is shown at once, without counting down from the last game.
    if (score == 0) {
        _shownScore = 0;
    } else if (_shownScore != score) {
        // The step is fixed when a count-up begins, so that it takes about a second: from 0 to 600
        // at 60 frames a second it is 10. If the score rises meanwhile the step stays the same and
        // the count just takes longer.
        if (_scoreStep == 0) _scoreStep = (score - _shownScore) * seconds;
        _shownScore += _scoreStep;
        // Overshooting ends on the exact score. A negative step means the score has fallen below
        // what is shown, and the label then jumps instead of counting down.
        if (_shownScore >= score || _scoreStep < 0) finishCountUp();
    }

    const int shown = static_cast<int>(_shownScore);
    _scoreLabel->setText(std::to_string(shown));
    // The best is stored ahead of the count-up; once that has caught up with it, the two numbers climb together.
    const bool climbs = shown > 0 && shown >= game.getUserBestScoreCurrent();
    // With a current best of 500, a shown score of 480 leaves the best label on the stored best.
    // From 500 on, both labels show the same number and the current best rises with them.
    if (climbs) game.setUserBestScoreCurrent(shown);
    _bestLabel->setText(std::to_string(climbs ? shown : game.getUserBestScore()));

    if (game.getIsNewbest() && game.getIsFirstOpened()) announceNewBest();
}

// Puts the label on the exact score and frees the step for the next count-up. The gauge is moved
// from here, so it and its coins wait for the end of the count.
void UIMainHud::finishCountUp() {
    _shownScore = gameManager().getUserScore();
    _scoreStep = 0;
    setting_GageInfo();
}

// The new best

void UIMainHud::announceNewBest() {
    // Cleared before the checks, so one flag is looked at once rather than in every following
    // frame.
    gameManager().setIsNewbest(false);
    if (_newBestRibbon->isVisible() || !_hadBestAtShow) return;
    // Visible but transparent, the ribbon marks this game as celebrated.
    _newBestRibbon->setVisible(true);
    _newBestRibbon->setOpacity(0);
    // The mark is hidden separately until Play_NewBest brings both back after 4 s.
    _newMark->setVisible(false);
    run(after(4, [this] { Play_NewBest(); }));
}

void UIMainHud::Play_NewBest() {
    _newBestAnimation->setVisible(true);
    _newBestAnimation->play("animation", false);
    // Fading in over 0 s restores the opacity that the fade-out of an earlier celebration took
    // away. The animation stays for 3 s, fades in 0.2 s and is then hidden.
    _newBestAnimation->run(sequence(fadeIn(0), delay(3), fadeOut(0.2f), hide()));

    _newBestLight->setOpacity(0);
    _newBestLight->run(sequence(show(), fadeIn(0.3f), delay(2.3f), fadeOut(0.4f), hide()));

    const auto sparks =
        add(ParticleSystem::create("particle/new_best.plist"), _newBestAnimation->getPosition() - Vec2{0, 50}, 5);
    // The sparks grow for 1 s, hold for 1 s and shrink for 1 s, fading out between 2.5 s and 2.8 s
    // after the start.
    sparks->run(sequence(scaleTo(1, 1.5f), delay(1), spawn(scaleTo(1, 1), sequence(delay(0.5f), fadeOut(0.3f)))));

    _newBestRibbon->setOpacity(255);
    _newBestRibbon->run(sequence(delay(3.5f), fadeIn(0.5f)));
    _newMark->setVisible(true);
    _newMark->run(sequence(delay(3.5f), fadeIn(0), show()));
}

// The flag is cleared even when nothing is built yet. Hiding the ribbon also lifts the sign that
// this game was celebrated, so the next one can celebrate again.
void UIMainHud::Game_End_resetting() {
    gameManager().setIsNewbest(false);
    if (!_bUIMade) return;
    _newBestRibbon->setVisible(false);
    _newMark->setVisible(false);
}

void UIMainHud::Change_InGameHud_BonusMode(bool on) {
    // Only leaving bonus mode has work to do. The mark becomes visible here, so a caller that
    // wants no celebration must call Game_End_resetting afterwards.
    if (!_bUIMade || on) return;
    _scoreLabel->setOpacity(255);
    _newBestRibbon->setOpacity(255);
    _newMark->setVisible(true);
}

// The gift gauge

void UIMainHud::makeGauge() {
    const Size board = _playBoard->getContentSize();
    const Vec2 gauge{board.width / 2 - 43, 71};
    _giftIcon = _playBoard->add(Sprite::create("UI/icon_gift.png"), {board.width - 95, board.height / 2}, 4);
    _playBoard->add(Sprite::create("UI/gift_gauge_board.png"), gauge, 3);
    _giftGauge = _playBoard->add(ProgressTimer::create("UI/gift_gauge.png", ProgressTimer::Type::Bar), gauge, 4);
    // This icon is also the starting point of the coin that Delay_Spine_Action sends to the gift.
    _coinIcon = _playBoard->add(Sprite::create("UI/icon_goods.png"), {board.width - 210, 74}, 5);
    _coinIcon->setScale(0.5f);
}

/// Over 100 once the score has left the level; full past the last one.
float UIMainHud::gaugePercentage() const {
    if (isBeyondTheLevels(CurrentRewardLevel)) return 100;
    // With a level from 1000 to 3000, a score of 1500 gives 25 and one of 3500 gives 125. Doubles
    // keep the fraction that whole numbers would drop.
    const double low = tables().getCurrentScore_at_Level(CurrentRewardLevel);
    const double high = tables().getNextScore_at_Level(CurrentRewardLevel);
    return static_cast<float>((gameManager().getUserScore() - low) / (high - low) * 100);
}

// Derives level and coins from the score alone, so a game that is shown with points already on it
// starts with the right totals and without any flying coins.
void UIMainHud::init_GageInfo() {
    const int score = gameManager().getUserScore();
    CurrentRewardLevel = tables().getLevel_at_Score(score);
    Add_Reward_Jewel_Count = tables().getAllRewardCount_at_Score(score);
    gameManager().setUserRewardGemCount(Add_Reward_Jewel_Count);
    // The gauge does not exist before the display is built; the totals above are set all the same.
    if (_giftGauge) _giftGauge->setPercentage(gaugePercentage());
}

void UIMainHud::setting_GageInfo() {
    const int score = gameManager().getUserScore();
    // Measured against the level on which the gauge still runs, before that level is replaced
    // below. Reaching 100 is how leaving it shows.
    const float percentage = gaugePercentage();
    // Past the last level the percentage is 100 at every call, so the level must have changed too,
    // or each count-up would send another coin.
    if (const int level = tables().getLevel_at_Score(score); percentage >= 100 && level != CurrentRewardLevel) {
        CurrentRewardLevel = level;
        const int coins = tables().getAllRewardCount_at_Score(score);
        // The gain is the difference of two totals, so 4 coins before and 7 now give 3. This also
        // covers a score that jumps over several levels at once.
        _rewardGain = coins - std::exchange(Add_Reward_Jewel_Count, coins);
        // The wait equals the 0.5 s in which the gauge fills, so the coin leaves and the gauge
        // starts over once it has visibly reached its end.
        run(after(0.5f, [this] {
            Delay_Spine_Action();
            NextAction_GageInfo();
        }));
    }
    _giftGauge->stopAllActions();
    _giftGauge->run(progressTo(0.5f, percentage));
}

void UIMainHud::Delay_Spine_Action() {
    // Stores the whole total and not the gain, so repeating the call with the same total adds
    // nothing.
    gameManager().setUserRewardGemCount(Add_Reward_Jewel_Count);
    // The coin dips below the play board on its way to the gift, a little differently each time.
    const Vec2 start = _coinIcon->getPosition();
    const Vec2 control1 = start - Vec2{randomReal(50, 150), randomReal(25, 75)};
    // The icon stands at height 74 and this point lies 100 to 200 lower, so between -26 and -126,
    // under the board's lower edge. Depth -1 keeps the coin behind the board while it flies.
    const Vec2 control2 = start - Vec2{randomReal(-25, 25), randomReal(100, 200)};
    const auto coin = addGainCoin(*_playBoard, start, _rewardGain, -1);
    // After 0.6 s of appearing and waiting the coin flies for 1 s and fades near the end. The gift
    // reacts on arrival, and the coin then removes itself, so no reference to it is kept.
    coin->run(sequence(show(), fadeIn(0.1f), delay(0.5f),
                       spawn(easeSineOut(bezierTo(1, control1, control2, _giftIcon->getPosition())),
                             sequence(delay(0.8f), fadeOut(0.1f))),
                       call([this] { Delay_Set_Jewel_HudInfo(); }), removeSelf()));
}

void UIMainHud::Delay_Set_Jewel_HudInfo() {
    // Stopping first keeps two quick arrivals from overlapping. The scales are absolute, so the
    // icon ends at its normal size even when a beat was cut short.
    _giftIcon->stopAllActions();
    _giftIcon->run(sequence(scaleTo(0.05f, 1.1f), scaleTo(0.05f, 1)));
}

/// The gauge starts over for the new level, even when the score has passed that one too meanwhile; the next
/// count-up's end then fills it again.
void UIMainHud::NextAction_GageInfo() {
    _giftGauge->stopAllActions();
    // Past the last level the gauge stays full. Otherwise it empties and climbs to the rest: a
    // score of 3200 in a level from 3000 to 5000 takes it from 0 to 10.
    _giftGauge->setPercentage(isBeyondTheLevels(CurrentRewardLevel) ? 100 : 0);
    _giftGauge->run(progressTo(0.5f, gaugePercentage()));
}

}  // namespace petaloom
