// The points of a clear and the words that celebrate it.

#include "board/PlayTetris.h"
#include "board/rules/Points.h"
#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

/// Swells, settles and fades away.
ActionPtr burst(float wait, float fadeSeconds) {
    return sequence(delay(wait), spawn(fadeIn(fadeSeconds), easeIn(scaleTo(0.7f, 1.5f), 0.2f)),
                    easeOut(scaleTo(0.3f, 1), 0.2f), delay(0.7f), fadeOut(0.3f), removeSelf());
}

/// The modest entrance of a single line's points.
ActionPtr bounce(float wait) {
    return sequence(delay(wait), spawn(fadeIn(1), easeElasticOut(scaleTo(1, 1))), delay(0.5f), fadeOut(0.3f),
                    removeSelf());
}

}  // namespace

void PlayTetris::Action_Play_GetPoint() {
    const rules::Reward& reward = rules::rewardFor(_lineCount);
    // The more lines there are, the longer their flowers have the board to themselves.
    const float wait = 0.8f * static_cast<float>(_lineCount);
    const auto entrance = [&](float later) {
        return reward.praiseImage ? burst(wait + 0.8f + later, 0.3f) : bounce(wait + 0.5f + later);
    };
    const auto present = [this](Ref<Node> node, Vec2 offset, ActionPtr action) {
        node = add(std::move(node), _praisePosition + offset, 31000);
        node->setOpacity(0);
        node->setScale(0.3f);
        node->run(std::move(action));
    };

    if (reward.praiseImage) {
        present(Sprite::create(reward.praiseImage), {0, -50}, burst(wait, 0.6f));
        run(after(wait + 0.7f, [this, lines = _lineCount] { Delay_Play_TextSound(lines); }));
    }
    present(makeGainLabel(reward.points, 50), {-20, -140}, entrance(0));

    int points = reward.points;
    if (gameManager().getRetryCount() > 0) {
        present(makeGainLabel(reward.bonus(), 30), {60, -210}, entrance(0.8f));
        present(Sprite::create("UI/bonus_font.png"), {-60, -210}, entrance(0.8f));
        points += reward.bonus();
    }
    if (!isInLesson()) gameManager().AddScore(points);
}

void PlayTetris::Delay_Play_TextSound(int lines) {
    if (const char* sound = rules::rewardFor(lines).praiseSound) playSound(sound);
}

}  // namespace petaloom
