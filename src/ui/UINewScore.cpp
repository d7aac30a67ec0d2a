/*
 * Shows the trophy for a new best score, reports the score and ends the game on closing.
 * setShow_NewScore builds the nodes once, restarts their staggered entrances, and then sends the
 * score and any achievements it has reached. Closing by tap or back key goes through
 * BackKeyControl_Invisible, which does nothing until the second wave of petals has started and set
 * _bClosable.
 */
#include "ui/UINewScore.h"

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kTextNewBest = 39;

// Positions are relative to the laurel, which is the flowers' parent. Each entry also needs a
// picture, numbered from best_flower01 in this order.
constexpr Vec2 kFlowersOnLaurel[] = {{160, 430}, {105, 370}, {90, 310},  {100, 260}, {110, 190}, {160, 150},
                                     {310, 120}, {380, 160}, {420, 210}, {430, 310}, {395, 400}};
constexpr float NEWSCORE_FLOWER_DELAYS[] = {0.1f, 0.2f, 0, 0.45f, 0.2f, 0.05f, 0.25f, 0.45f, 0.55f, 0.35f, 0.25f};
// Action_New_Score reads the delays by flower index, so a shorter list would be read past its end.
static_assert(std::size(kFlowersOnLaurel) == std::size(NEWSCORE_FLOWER_DELAYS));

constexpr const char* PETAL_TEXTURES[] = {
    "Quadrivo/eff_petal_a.png", "Quadrivo/eff_petal_b.png", "Quadrivo/eff_petal_c.png", "Quadrivo/eff_petal_d.png",
    "Quadrivo/eff_petal_i.png", "Quadrivo/eff_petal_j.png", "Quadrivo/eff_petal_k.png"};

std::string achievementKey(std::size_t index) {
    // Index 0 gives "achive_1". The spelling is part of the key under which flags are saved, so
    // changing it would lose them.
    return formatted("achive_%d", static_cast<int>(index) + 1);
}

Vec2 aboveCentre(float height) {
    return visibleArea().centre() + Vec2{0, height};
}

/// After the wait, fades a node in while it moves from one height over the screen's centre to another.
void enter(Node& node, float wait, float from, float to, float easeRate = 1) {
    node.setPosition(aboveCentre(from));
    node.setOpacity(0);
    node.run(sequence(delay(wait), spawn(fadeIn(0.3f), easeIn(moveTo(0.3f, aboveCentre(to)), easeRate))));
}

}  // namespace

UINewScore::UINewScore() {
    // Loads what earlier runs have sent, so that those achievements are not sent again.
    for (std::size_t i = 0; i < _achievementsSent.size(); ++i)
        _achievementsSent[i] = store().getBool(achievementKey(i));
}

void UINewScore::Make_UI() {
    if (std::exchange(_bUIMade, true)) return;
    add(makeDimmerButton(155, buttonHandler()), aboveCentre(0));
    _trophyShadow = add(Sprite::create("UI/best_trophy_down.png"), aboveCentre(-50), 1);
    _laurel = add(Sprite::create("UI/best_laurel.png"), aboveCentre(-50), 2);
    _trophy = add(Sprite::create("UI/best_trophy.png"), aboveCentre(-50), 3);
    _ribbon = add(Sprite::create("UI/best_ribbon.png"), aboveCentre(300), 3);
    const TextStyle gold{.size = 65, .color = {255, 235, 0}, .room = {420, 0}};
    _title = add(makeShadowedLabel(text(kTextNewBest), gold), aboveCentre(323), 4);
    for (int number = 1; const Vec2 position : kFlowersOnLaurel) {
        _flowers.push_back(_laurel->add(Sprite::create(formatted("UI/best_flower%02d.png", number++)), position, 10));
    }
}

void UINewScore::setShow_NewScore(bool show) {
    Make_UI();
    setVisible(show);
    // Reset on every call: a new celebration must first play far enough, and a second tap after
    // closing must not end the game again.
    _bClosable = false;
    if (!show) {
        // The list is emptied as it is taken, so closing again finds nothing to remove.
        for (const auto& emitter : std::exchange(_secondWave, {})) emitter->removeFromParent();
        return;
    }
    Action_New_Score();
    gameManager().setLeaderboard_at_LeaderID(settings::kLeaderboardId, gameManager().getUserScore());
    playSound("sound/new-score.wav");
    unlockAchievements();
}

void UINewScore::unlockAchievements() {
    // Counts down with the test before the decrement, so the unsigned index never wraps: three
    // entries are visited as 2, 1, 0. The index is shared by the scores, the ids and the sent
    // flags, so those tables must stay equally long and in the same order.
    for (std::size_t i = settings::kAchievementScores.size(); i-- > 0;) {
        // One score can unlock several: with thresholds of 100 and 200, a score of 250 sends both
        // and 150 just the first.
        if (_achievementsSent[i] || gameManager().getUserScore() < settings::kAchievementScores[i]) continue;
        // Signed out, nothing is sent; the achievement then goes with the next best after a sign-in.
        _achievementsSent[i] = gameManager().setAchievement_at_AchieveID(settings::kAchievementIds[i]);
        if (_achievementsSent[i]) store().setBool(achievementKey(i), true);
    }
}

void UINewScore::Action_New_Score() {
    // The title's pulse from an earlier celebration runs forever and would fight the new fade-in.
    _title->stopAllActions();
    enter(*_ribbon, 0.5f, 230, 300);
    enter(*_title, 0.5f, 255, 325);
    enter(*_trophyShadow, 1, 50, -50, 0.2f);
    enter(*_trophy, 1, 50, -50, 0.2f);
    enter(*_laurel, 1.4f, -150, -50, 0.2f);
    for (std::size_t i = 0; i < _flowers.size(); ++i) {
        _flowers[i]->setOpacity(0);
        _flowers[i]->setScale(0.3f);
        // Flowers open in an uneven order from 2 seconds on, after the laurel has arrived at 1.7.
        // The third has no extra delay and the ninth comes last, at 2.55.
        _flowers[i]->run(
            sequence(delay(2 + NEWSCORE_FLOWER_DELAYS[i]), spawn(fadeIn(0.2f), scaleTo(0.2f, 1)), wobble(1, 0.2f)));
    }
    // Both waves start after 1 second, one straight after the other. By then the title has
    // finished entering, at 0.8, so its pulse does not disturb the fade. The window can thus be
    // closed before the laurel and flowers appear.
    run(sequence(after(1, [this] { Action_Make_Particle(); }), call([this] { Action_Make_Particle2(); })));
}

void UINewScore::Action_Make_Particle() {
    _title->run(forever(fadeTo(0.3f, 150), fadeTo(0.3f, 255)));
    addPetalWave("particle/NewScore.plist", visibleArea().centre() + Vec2{200, -500});
}

void UINewScore::Action_Make_Particle2() {
    _secondWave = addPetalWave("particle/NewScore2.plist", {visibleArea().centre().x, visibleArea().top() + 100});
    _bClosable = true;
}

/// One emitter for each petal, and a second for the first.
std::vector<Ref<ParticleSystem>> UINewScore::addPetalWave(const char* file, Vec2 position) {
    std::vector<Ref<ParticleSystem>> wave;
    const auto addEmitter = [&](const char* petal) {
        wave.push_back(add(ParticleSystem::create(file), position, 10000));
        wave.back()->setImage(petal);
    };
    // Seven petal pictures therefore make eight emitters in a wave.
    addEmitter(PETAL_TEXTURES[0]);
    for (const char* petal : PETAL_TEXTURES) addEmitter(petal);
    return wave;
}

void UINewScore::touchEvent(Button& /*dimmer*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) BackKeyControl_Invisible();
}

void UINewScore::BackKeyControl_Invisible() {
    if (!_bClosable) return;
    // The game is told to end before the window hides.
    gameManager().EndGame_Action();
    setShow_NewScore(false);
}

}  // namespace petaloom
