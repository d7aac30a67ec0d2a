/*
 * Builds and runs the display over the puzzle. Each showing makes sure the parts exist, resets
 * celebration, gauge and sound buttons to the current game, and starts a per-frame tick that
 * drives the score and the event button. Hiding stops that tick and any appearance still waiting.
 * When a game is over, Show_Reset_UI ends a running count-up at once so that its coins are
 * counted. Touches go to the pause button, the event button or, while the menu is open, to the
 * menu.
 */
#include "ui/UIMainHud.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr const char* kTick = "tick_for_Hud";
constexpr int kAppearTag = 1;

// Lies 100 below the bottom edge of the screen. The strip starts here and returns here when a game
// is over.
Vec2 bottomStripPosition() {
    return {visibleArea().centre().x, visibleArea().bottom() - 100};
}

}  // namespace

void UIMainHud::Make_UI() {
    // Sets the flag and tests its old value in one step, so callers can call this freely and the
    // parts are built once. The play board comes first, because scores, gauge and menu are added
    // to it.
    if (std::exchange(_bUIMade, true)) return;
    const Rect& area = visibleArea();
    _playBoard = add(Sprite::create("UI/board_play.png"), {area.centre().x, area.top() - 110}, 1);
    _playBoard->setScale(_fScaleSize);
    _bottomStrip = add(Sprite::create("UI/board_play_hidden_01.png"), bottomStripPosition(), 3);
    if (isChristmas()) {
        add(ParticleSystem::create("event/Christmas/particle/Event_particle.plist"), area.centre(), 2);
        _playBoard->add(Sprite::create("event/Christmas/UI/board_play_02_event.png"),
                        _playBoard->getContentCentre() + Vec2{0, 73}, 1000);
    }
    makeLeaves();
    makeScores();
    makeGauge();
    makeMenu();
}

void UIMainHud::makeLeaves() {
    const auto addLeaf = [this](const char* image, Vec2 position, int z, float globalZ, float scale) {
        auto leaf = add(Sprite::create(image), position, z);
        leaf->setGlobalZ(globalZ);
        leaf->setScale(scale);
        // Leaves start transparent and stay so until First_Action_Normal fades them in.
        leaf->setOpacity(0);
        return leaf;
    };
    const Rect& area = visibleArea();
    const Vec2 centre = area.centre();
    // Moves the side leaves inwards on smaller scales: at scale 1 they stand 440 from the centre,
    // at 0.9 they stand 424.
    const Vec2 toSide{440 - 160 * (1 - _fScaleSize), 0};
    _leaves = {addLeaf("UI/leaf_main_up.png", {centre.x, area.top() - 25}, 2, 100, 1),
               addLeaf("UI/leaf_main_down.png", {centre.x, area.bottom() + 20}, 2, 100, 1),
               addLeaf("UI/title_leaf_left.png", centre - toSide, 1, 99, 2),
               addLeaf("UI/title_leaf_right.png", centre + toSide, 1, 99, 2)};
}

void UIMainHud::init_Event() {
    if (_eventButton || !isChristmas()) return;
    _eventButton = add(make<EventButton>(buttonHandler()), {visibleArea().right() - 75, visibleArea().top() - 210}, 4);
    _eventButton->setScale(_fScaleSize);
    // Hidden at first; the tick decides in each frame whether it shows.
    _eventButton->setVisible(false);
}

void UIMainHud::setShow_MainHud(bool show) {
    Make_UI();
    // An appearance still waiting out its 0.8 s would bring back a display that has just been
    // hidden.
    stopAction(kAppearTag);
    if (!show) {
        setVisible(false);
        unschedule(kTick);
        return;
    }
    // The order matters: leaving bonus mode makes the new-best mark visible, and
    // Game_End_resetting then hides mark and ribbon for the new game.
    Change_InGameHud_BonusMode(false);
    Game_End_resetting();
    init_GageInfo();
    init_Event();
    Change_State_Sound_Effect();  // The garden's options may have changed the switches.
    // Noted before the tick runs, because setting_Score raises the current best during play. With
    // no best at this point, announceNewBest skips the celebration.
    _hadBestAtShow = gameManager().getUserBestScoreCurrent() != 0;
    run(sequence(delay(0.8f), engine::show()), kAppearTag);
    schedule(kTick, 0, [this](float seconds) { tick_for_Hud(seconds); });
}

void UIMainHud::tick_for_Hud(float seconds) {
    setting_Score(seconds);
    if (_eventButton) _eventButton->setVisible(gameManager().getGamePlayCount_All() >= 1 && _eventButton->refresh());
}

void UIMainHud::First_Action_Normal(bool fadesIn) {
    if (!_bUIMade) return;
    for (const auto& leaf : _leaves) leaf->run(fadesIn ? fadeIn(1) : fadeOut(1));
}

void UIMainHud::Show_Reset_UI(bool show) {
    // Only a call with false does anything.
    if (!_bUIMade || show) return;
    _bottomStrip->stopAllActions();
    _bottomStrip->run(moveTo(0.5f, bottomStripPosition()));
    // Coins are earned when a count-up ends, and a slow one would still be running when the result pays them.
    if (_shownScore != gameManager().getUserScore()) finishCountUp();
}

Vec2 UIMainHud::getMainHUD_UIPosition(int index) const {
    if (!_bUIMade || index != HUD_POSITION_SCORE) return {};
    // The label's position is relative to the play board, so it is converted for effects that live
    // outside it. The target lies 100 to the left of the label's own point.
    return _playBoard->convertToWorld(_scoreLabel->getPosition() - Vec2{100, 0});
}

void UIMainHud::touchEvent(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !sender.isVisible()) return;
    GameManager& game = gameManager();
    if (&sender == _pauseButton.get()) {
        // During the lessons the pause button is ignored; afterwards each press turns the menu
        // over.
        if (game.getTutorialIndex() >= TUTO_LESSONS_END) setting_small_option(!IsOptionShow);
    } else if (&sender == _eventButton.get()) {
        setting_small_option(false);
        uiManager().UIShow_UIEvent(true);
    } else if (IsOptionShow) {
        // Closed menu buttons remain visible behind the play board, so visibility alone is not
        // enough and the open state is checked here.
        useMenuButton(sender);
    }
}

}  // namespace petaloom
