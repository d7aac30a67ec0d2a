// The options menu that slides out from under the pause button.

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIMainHud.h"

namespace petaloom {
namespace {

// Almost the same place as the pause button at {80, 110}. The menu buttons wait here at depth -2,
// behind the play board, and return here when the menu closes.
constexpr Vec2 kTuckedAway{80, 108};

}  // namespace

void UIMainHud::makeMenu() {
    const auto addTucked = [this](const char* image) {
        auto button = addButton(*_playBoard, image, kTuckedAway, -2);
        button->setVisible(false);
        return button;
    };
    _pauseButton = addButton(*_playBoard, "UI/btn_pause0001.png", {80, 110}, 2);
    _musicOffButton = addTucked("NewUI/volume_off.png");
    _musicOnButton = addTucked("NewUI/volume_on.png");
    _effectOffButton = addTucked("NewUI/sound_off.png");
    _effectOnButton = addTucked("NewUI/sound_on.png");
    _homeButton = addTucked("NewUI/btn_home_s.png");
    // Needs all four sound buttons to exist, so it runs after they are made; it then shows one of
    // each pair.
    Change_State_Sound_Effect();
}

void UIMainHud::setting_small_option(bool open) {
    Make_UI();
    // Asking for the state the menu is already in changes nothing, so callers may close it without
    // checking. The new state is stored at once, ahead of the animation.
    if (std::exchange(IsOptionShow, open) == open) return;
    // The on and off buttons of a pair share a height, since one of them is hidden. Lower buttons
    // take longer to open, from 0.2 s for music to 0.6 s for home, which fans the menu out.
    const struct {
        Button& button;
        float y;
        float openingSeconds;
        float closingSeconds;
    } menu[] = {
        {*_musicOffButton, -22, 0.2f, 0.05f},   {*_musicOnButton, -22, 0.2f, 0.05f},
        {*_effectOffButton, -102, 0.3f, 0.15f}, {*_effectOnButton, -102, 0.3f, 0.15f},
        {*_homeButton, -262, 0.6f, 0.35f},
    };
    // Hidden since it was made, the home button is switched on here. The sound buttons are left to
    // Change_State_Sound_Effect, or both of a pair would show on top of each other.
    _homeButton->setVisible(true);
    for (const auto& [button, y, openingSeconds, closingSeconds] : menu) {
        const Vec2 out{kTuckedAway.x, y};
        // A quick second press can interrupt a slide. Stopping it and setting opacity and position
        // anew lets every movement start from a known end, at the cost of a small jump.
        button.stopAllActions();
        button.setOpacity(open ? 0 : 255);
        button.setPosition(open ? kTuckedAway : out);
        if (open) {
            button.run(spawn(fadeIn(0.1f), easeBackOut(moveTo(openingSeconds, out))));
        } else {
            button.run(moveTo(closingSeconds, kTuckedAway));
        }
    }
}

// The music buttons are named for the state they show, the effect buttons for what they do.
void UIMainHud::Change_State_Sound_Effect() {
    const bool musicIsOff = store().getBool(keys::kMusicOff);
    const bool effectsAreOff = store().getBool(keys::kEffectsOff);
    // The two conditions are opposites, so exactly one button of each pair is visible, even while
    // the menu is closed.
    _musicOffButton->setVisible(musicIsOff);
    _musicOnButton->setVisible(!musicIsOff);
    _effectOnButton->setVisible(effectsAreOff);
    _effectOffButton->setVisible(!effectsAreOff);
}

void UIMainHud::useMenuButton(const Button& button) {
    // Home returns at once, as it changes no sound switch. The four comparisons below exclude one
    // another, so at most one switch is made per press.
    if (&button == _homeButton.get()) return goHome();
    if (&button == _musicOffButton.get()) gameManager().switchMusic(false);
    if (&button == _musicOnButton.get()) gameManager().switchMusic(true);
    if (&button == _effectOffButton.get()) gameManager().switchEffects(true);
    if (&button == _effectOnButton.get()) gameManager().switchEffects(false);
    // The stored switches are read back after the change, which swaps the pressed button for its
    // partner.
    Change_State_Sound_Effect();
}

void UIMainHud::goHome() {
    // A lost game leaves through its result, or its coins would be lost and its windows follow into the garden.
    if (!gameManager().getIsGameEnding()) {
        // The game is counted before the garden is entered, where the event icon depends on the
        // number of games played.
        gameManager().countFinishedGame();
        gameManager().leaveForGarden();
    }
    // Closes the menu in either case, so it is not found open when the next game begins.
    setting_small_option(false);
}

}  // namespace petaloom
