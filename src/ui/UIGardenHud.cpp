/*
 * Runs the display over the garden. The first showing builds it and starts a tick for each frame,
 * which moves the coin label towards the stored coins and keeps the event icon up to date. Later
 * showings refresh what depends on the tutorial and the missions, then let the display appear
 * after a short delay. Touches must first pass answers, which holds the buttons still during
 * animations, open windows and tutorials; touchEvent then opens the window that belongs to the
 * button, starts the puzzle or chooses a skin.
 */
#include "ui/UIGardenHud.h"

#include <algorithm>

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/UIQuest.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

// Names the tick for schedule and unschedule, so both must use this same key.
constexpr const char* kTick = "garden display";
constexpr int kAppearingTag = 1;

}  // namespace

void UIGardenHud::Make_UI() {
    _bUIMade = true;
    const Rect& area = visibleArea();

    _coinBoard = add(Sprite::create("NewUI/board_goods.png"), {area.centre().x, area.top() - 85}, 1);
    _coinBoard->setScale(_fScaleSize);
    _coinLabel = _coinBoard->add(makeNumberLabel(std::to_string(gameManager().getUserCoins()), 35), {150, 65}, 3);

    _playButton = addButton(*this, "NewUI/btn_play.png", playButtonPlace(), 2);
    addPlayButtonGlow(*_playButton);
    _optionsButton = addButton(*this, "NewUI/configuration.png", {area.right() - 70, area.top() - 80}, 2);
    _missionsButton = addButton(*this, "NewUI/mission.png", {area.left() + 70, area.top() - 80}, 2);
    _missionMarker = add(Sprite::create("NewUI/exclamation_mark.png"), {area.left() + 100, area.top() - 80}, 3);
    _missionMarker->run(forever(scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1), delay(0.3f)));
    _blockSkinButton = addButton(*this, "NewUI/block_change.png", {area.left() + 70, area.top() - 170}, 2);

    makeSkinPanel();
    _giftBox.load();
    // The tick starts once, with the build. Hiding the display through setShow_GardenHud does not
    // stop it, so coins and event time are followed in the background too.
    startTick();
}

Vec2 UIGardenHud::playButtonPlace() {
    return {visibleArea().right() - 100, visibleArea().bottom() + 180};
}

void UIGardenHud::init_Make_EventUI() {
    // Called at each showing, but makes at most one icon. It waits until a first game has been
    // played, so the icon can turn up at a later showing than the first.
    if (_eventIcon || !isChristmas() || gameManager().getGamePlayCount_All() < 1) return;
    _eventIcon = add(make<EventButton>(buttonHandler()), {visibleArea().right() - 70, visibleArea().top() - 170}, 4);
    _eventIcon->setScale(_fScaleSize);
}

void UIGardenHud::setShow_GardenHud(bool show) {
    // Cancels an appearance that is still waiting out its 0.8 s; otherwise a quick hide would be
    // undone by it.
    stopAction(kAppearingTag);
    if (!show) {
        // An open skin panel is put away first, so the next showing begins with the play button in
        // place.
        if (!IsPlayUI) Change_UI_Mode(true);
        setVisible(false);
        return;
    }
    if (!_bUIMade) Make_UI();
    const bool introduced = gameManager().getIsTutorial_1();
    // Both buttons must be set before setting_GardenUI_Infomation, which shows the mission marker
    // only beside a visible missions button.
    _blockSkinButton->setVisible(introduced);
    _missionsButton->setVisible(introduced);
    setting_GardenUI_Infomation();
    init_Make_EventUI();
    run(sequence(delay(0.8f), engine::show()), kAppearingTag);
}

void UIGardenHud::setting_GardenUI_Infomation() {
    // Can be called before the display is built, when there is no marker to set.
    if (!_bUIMade) return;
    const auto missions = uiManager().getUIQuest();
    _missionMarker->setVisible(_missionsButton->isVisible() && missions && missions->Check_Quest_Completed());
}

void UIGardenHud::startTick() {
    // An interval of 0 runs the tick on every frame.
    schedule(kTick, 0, [this](float seconds) { tick_for_Hud(seconds); });
}

void UIGardenHud::stopTick() {
    unschedule(kTick);
}

void UIGardenHud::tick_for_Hud(float seconds) {
    setting_Coins(seconds);
    if (_eventIcon) {
        _eventIcon->setVisible(_eventIcon->refresh());
    } else {
        eventCountdown();  // Ends the event on time even without an icon to show it.
    }
}

/// The label climbs by one coin a frame, and falls at once.
void UIGardenHud::setting_Coins(float /*seconds*/) {
    const auto coins = static_cast<float>(gameManager().getUserCoins());
    _fCoinStep = _fShowCoin < coins ? 1 : 0;
    // With 10 shown and 13 stored, three frames show 11, 12 and 13. If the stored coins drop to 4,
    // the smaller value wins and the label shows 4 in the next frame.
    _fShowCoin = std::min(_fShowCoin + _fCoinStep, coins);
    _coinLabel->setText(std::to_string(static_cast<int>(_fShowCoin)));
}

// Decides whether a press counts. Running animations and open windows block all buttons, the
// tutorial steps let just one through, and a hidden button is refused last.
bool UIGardenHud::answers(const Button& sender) const {
    const GameManager& game = gameManager();
    if (game.getIsBuildAction() || IsPlayGetJewelAction || !game.getIsTutorial_1()) return false;
    if (uiManager().IsShow_QuestUI() || uiManager().IsShow_PupUpUI()) return false;
    // While a tutorial points at one button, the others keep still.
    if (game.getIsTutorial_2_Action() && &sender != _blockSkinButton.get()) return false;
    // leaveForPuzzle sets this flag, so until play has been pressed once no other button reacts.
    if (!game.getIsTutorial_1_Action() && &sender != _playButton.get()) return false;
    return sender.isVisible();
}

void UIGardenHud::touchEvent(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !answers(sender)) return;
    UIManager& windows = uiManager();

    if (&sender == _playButton.get()) {
        leaveForPuzzle();
    } else if (&sender == _optionsButton.get()) {
        // The tutorial view and the block-skin list are put away before the options open, so they
        // do not stay up together with them.
        gameManager().Make_tutorial_view(false);
        windows.UIShow_UISelectBlock(false);
        windows.UIShow_UIPupup(true, POPUP_GARDEN_OPTIONS);
    } else if (&sender == _missionsButton.get()) {
        windows.UIShow_UISelectBlock(false);
        windows.UIShow_UIQuest(true);
    } else if (&sender == _eventIcon.get()) {
        windows.UIShow_UISelectBlock(false);
        windows.UIShow_UIEvent(true);
    } else if (&sender == _blockSkinButton.get()) {
        gameManager().Make_tutorial_view(false);
        windows.UIShow_UISelectBlock(true);
    } else if (!IsPlayUI) {
        // A panel that is sliding out no longer belongs to any object.
        Selection_Controller(&sender == _skins[0].button.get() ? kFirstSkin : kSecondSkin);
    }
}

void UIGardenHud::leaveForPuzzle() {
    GameManager& game = gameManager();
    // Runs at the first press of play only, since the flag set here keeps it from being entered
    // again. It takes the tutorial view down and lets the other buttons answer from then on.
    if (!game.getIsTutorial_1_Action()) {
        game.Make_tutorial_view(false);
        game.setIsTutorial_1_Action(true);
        game.reportGardenTutorialStep(4);
    }
    // The block-skin list must be closed before the mode changes, or it would still be open when
    // the puzzle begins.
    uiManager().UIShow_UISelectBlock(false);
    game.Make_Game_Mode(GAME_MODE_PUZZLE);
}

}  // namespace petaloom
