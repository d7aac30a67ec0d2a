/*
 * Runs the event window, from its first opening to the payment of a gift. The first call that
 * opens or closes it builds the parts; each opening then fills in the texts and gauge and starts a
 * countdown tick that closes the window when the event ends. One action button either claims a
 * gift or leads to the puzzle, depending on which of its two captions setting_gage left visible. A
 * claim plays the gift box in timed steps and pays only in the last one, with _claiming blocking a
 * second claim until then.
 */
#include "ui/UIEvent.h"

#include <algorithm>

#include "core/Counts.h"
#include "core/GameManager.h"
#include "ui/EventStatus.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr const char* kCountdownTick = "countdown";
constexpr int kChristmasSkinIndex = 13;
constexpr int kMostSawsInAGift = 4;

constexpr int kTextPlay = 24;
constexpr int kTextGiftsOpened = 158;

// Stores the skin as in use before its window opens, so the window appears over a record that
// already holds the gift.
void giveChristmasSkin() {
    gameManager().SaveBlockData_At_BlockIndex(kChristmasSkinIndex, BLOCK_SKIN_IN_USE);
    uiManager().UIShow_UINewBlock(true, kChristmasSkinIndex, {});
    gameManager().setting_EventClearIndex(tables().getEventIndex());
}

// Gives count of each kind, so a count of 3 means three vertical and three horizontal saws.
void giveSaws(int count) {
    for (const BuyItemType saw : {BUY_ITEM_SAW_VERTICAL, BUY_ITEM_SAW_HORIZONTAL}) {
        gameManager().addItems(saw, count);
        gameManager().Buy_Item_Action_Play(saw, count);
    }
}

}  // namespace

void UIEvent::initUI() {
    UIBase::initUI();
    setVisible(false);
}

bool UIEvent::UITouchBegan(const Touch& touch) {
    return isWithinPicture(_dimmer, touch);
}

void UIEvent::Make_UI() {
    _bUIMade = true;
    const EventInfo* event = tables().runningEvent();
    if (!event) return;

    // It swallows touches, or a stray tap would buy a plot or press a button behind the window.
    _dimmer = add(makeDimmerButton(155, {}), visibleArea().centre());
    // Outside the Christmas event this stays null and the plain options board is used instead.
    const auto festive = isChristmas() ? Sprite::create("event/Christmas/UI/event_popup.png") : nullptr;
    _board = add(festive ? festive : Sprite::create("UI/board_popup_option.png"), visibleArea().centre(), 1);
    _board->setScale(_fScaleSize);
    const Vec2 centre = _board->getContentCentre();

    Parent_Event = _board->add(make<Node>(), {}, 13);
    Parent_Event->setVisible(false);
    const TextStyle rules{.size = 26, .box = {400, 250}, .room = {0, 170}};
    Parent_Event->add(makeLabel(text(event->EventText1), rules), centre + Vec2{0, -75}, 3);
    // The time keeps to the middle of its pill, clear of the clock at its left.
    const TextStyle time{.size = 24, .color = {230, 185, 165}, .box = {450, 130}, .room = {150, 30}};
    _timeLabel = Parent_Event->add(makeShadowedLabel("Time limit : 00:00", time), centre + Vec2{0, 178}, 3);
    const TextStyle step{.size = 24, .box = {250, 150}, .align = TextAlign::Left, .room = {220, 36}};
    _stepLabel = Parent_Event->add(makeShadowedLabel("", step), centre + Vec2{0, 84}, 10);
    addButtons();

    const auto gauge = ProgressTimer::create("event/Christmas/UI/event_gage.png", ProgressTimer::Type::Bar);
    _gauge = _board->add(gauge, centre + Vec2{0, 39}, 4);
    _present = _board->add(Sprite::create("event/Christmas/UI/event_present_small.png"), centre + Vec2{133, 19}, 11);
    // Anchored at its foot, the present grows upwards when it pulses instead of sinking into the
    // gauge.
    _present->setAnchor({0.5f, 0});
    _box.load();
}

void UIEvent::addButtons() {
    const auto action =
        addButton(*Parent_Event, "UI/btn_google_signin0001.png", _board->getContentCentre() + Vec2{0, -225}, 2);
    const TextStyle caption{.size = 30, .box = {400, 150}, .room = {300, 50}};
    // Both captions lie on the same spot of the same button; setting_gage shows exactly one of
    // them.
    _claimLabel = action->add(makeShadowedLabel(text(kTextClaim), caption), action->getContentCentre(), 10);
    _playLabel = action->add(makeShadowedLabel(text(kTextPlay), caption), action->getContentCentre(), 10);
    _closeButton =
        addButton(*Parent_Event, "UI/btn_close_small0001.png", {_board->getContentSize().width - 100, 820}, 2);
}

void UIEvent::setShow_Event_UI(bool shown, int) {
    if (!_bUIMade) Make_UI();
    if (!shown) {
        close();
    } else if (_board && tables().runningEvent()) {
        // _board is null when Make_UI found no event, and the two calls below use it without a
        // check of their own.
        setting_Event_UI();
        setting_gage();
        setVisible(true);
        schedule(kCountdownTick, 0.3f, [this](float seconds) { tick_for_TimeSale(seconds); });
    }
}

// Shared end of every way out: the close button, the play button, a paid gift and an expired
// countdown. Stopping the tick here keeps a hidden window from being polled; the next opening
// schedules it again.
void UIEvent::close() {
    UI_Type = 0;
    setVisible(false);
    unschedule(kCountdownTick);
}

void UIEvent::setting_Event_UI() {
    Parent_Event->setVisible(true);
    // A slide left over from the last opening would pull against the new one, so it is stopped
    // before the board is put 600 to the right.
    _board->stopAllActions();
    _board->setPosition(visibleArea().centre() + Vec2{600, 0});
    _board->run(easeBackOut(moveTo(1, visibleArea().centre())));
    _stepLabel->setText(text(kTextGiftsOpened, {gameManager().getUserEventGetRewardCount()}));
}

// Sets caption, gauge and present from the event score. Without a goal everything stays as it was,
// which also avoids dividing by nothing.
void UIEvent::setting_gage() {
    const auto goal = eventGoal();
    if (!goal) return;
    const bool ready = isEventRewardReady();
    _claimLabel->setVisible(ready);
    _playLabel->setVisible(!ready);
    // The 100.0 keeps the division in floating point: 1 point of 3 gives 33.3. A ready gift is
    // pinned to 100, whatever the score has grown to.
    _gauge->setPercentage(ready ? 100 : static_cast<float>(100.0 * gameManager().getUserEventScore() / *goal));

    _present->stopAllActions();
    // The pulse may have been stopped halfway, so the size is reset before a new one starts. One
    // round is a pause of 0.7 s and two beats of 0.4 s each.
    _present->setScale(1);
    if (ready) _present->run(forever(delay(0.7f), repeat(2, sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)))));
    if (ready && !_readyGlow) {
        // The present's position is its foot, so half its height is added to reach the middle. The
        // glow is made at the first ready gift and afterwards just shown or hidden.
        const Vec2 middle = _present->getPosition() + Vec2{0, _present->getContentCentre().y};
        _readyGlow = _board->add(ParticleSystem::create("particle/Event_Icon_particle.plist"), middle, 14);
    }
    if (_readyGlow) _readyGlow->setVisible(ready);
}

void UIEvent::tick_for_TimeSale(float) {
    // An empty countdown means that no time is left to show, and the window closes itself.
    if (const auto left = eventCountdown()) {
        _timeLabel->setText(*left);
    } else {
        close();
    }
}

void UIEvent::touchEvent(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    if (&sender == _closeButton.get()) {
        close();
    } else if (_claimLabel->isVisible()) {
        // Presses while the gift box plays are ignored; a second run would pay the gift twice.
        if (!_claiming) get_Reward_spineAction();
    } else {
        // With the garden display up, the button starts the puzzle; elsewhere it merely closes the
        // window.
        if (uiManager().isGardenHudUp()) gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);
        close();
    }
}

void UIEvent::get_Reward_spineAction() {
    _claiming = true;
    _box.present(*Parent_Event, _board->getContentCentre(), [this] { Delay_Spine_Action(); });
    playSound("sound/Effect_result_getCoin.wav");
}

// The box gets 1.3 s to open before the gift is paid.
void UIEvent::Delay_Spine_Action() {
    _box.open();
    run(after(1.3f, [this] { Delay_Spine_Action2(); }));
}

void UIEvent::Delay_Spine_Action2() {
    _claiming = false;
    // The goal is read again because the event may have ended during the animation; then nothing
    // is paid or charged. The claiming flag is already cleared, so this early return does not
    // block later claims.
    const auto goal = eventGoal();
    if (!goal) return;
    GameManager& game = gameManager();
    const int claimed = game.getUserEventGetRewardCount();
    if (claimed == 0) {
        giveChristmasSkin();
    } else {
        // The first gift is the skin, later ones are saws that grow with the gifts already
        // claimed: after 1 claim one of each kind, after 3 three, after 6 still four.
        giveSaws(std::min(claimed, kMostSawsInAGift));
    }
    game.Add_EventRewardCount(saturatingAdd(claimed, 1));
    // Charges just the goal, so -40 for a goal of 40, and leaves points beyond it out of the
    // charge. Widening to 64 bits first means that negating the goal cannot overflow.
    game.Add_EventCount(saturatingAdd(0, -std::int64_t{*goal}));
    close();
}

}  // namespace petaloom
