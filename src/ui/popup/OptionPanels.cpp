// The options, the question before leaving and the games service.

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/Widgets.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

constexpr int kTextPlayGames = 15;
constexpr int kTextPlayGamesTitle = 17;
constexpr int kTextStatusAtFirst = 18;
constexpr int kTextExitTitle = 21;
constexpr int kTextExitQuestion = 22;
constexpr int kTextExit = 23;
constexpr int kTextKeepPlaying = 24;
constexpr int kTextSignOut = 35;
constexpr int kTextSignIn = 36;
constexpr int kTextOptionsOk = 46;

constexpr Vec2 kTitleOffset{0, 200};
// Shared by the titles of the exit panel and the games service panel, so a change here shows on
// both.
const TextStyle kTitleStyle{.size = 60, .color = kCream, .room = {400, 0}};

}  // namespace

/// A wide button with an icon and a caption.
Ref<Button> UIPopup::addMenuRow(Node& panel, const std::string& icon, int textNumber, float y) {
    // Icon and caption become children of the panel, not of the button. Hiding the returned button
    // would leave them standing, and moving it would leave them behind.
    addPicture(panel, icon, {-120, y}, 3);
    addText(panel, text(textNumber), {190, y},
            {.size = 34, .color = kCream, .box = {500, 50}, .align = TextAlign::Left, .room = {240, 50}});
    return addPanelButton(panel, "UI/btn_option_google0001.png", {0, y});
}

// The options

void UIPopup::makeOptionsPanel() {
    Node& panel = *Parent_Option;
    _options.close = addCloseButton(panel);
    // Each on/off pair shares one spot: music at -130, effects at 0.
    // setting_Option_UI_NoneAction() shows one button of each pair, so a position has to be
    // changed for both.
    _options.musicOn = addPanelButton(panel, "UI/btn_sound_on0001.png", {-130, 190});
    _options.musicOff = addPanelButton(panel, "UI/btn_sound_off0001.png", {-130, 190});
    _options.effectsOn = addPanelButton(panel, "UI/btn_volume_on0001.png", {0, 190});
    _options.effectsOff = addPanelButton(panel, "UI/btn_volume_off0001.png", {0, 190});
    _options.mail = addPanelButton(panel, "UI/btn_mail0001.png", {130, 190});
    _options.playGames = addMenuRow(panel, "UI/icon_googleplay.png", kTextPlayGames, 57);
    // The bottom row holds two layouts at once: home and play side by side, or ok alone in the
    // middle. showOptions() decides which of them is seen.
    _options.home = addPanelButton(panel, "NewUI/btn_home.png", {-142, kButtonRow});
    _options.play = addPanelButton(panel, "UI/btn_play_small.png", {66, kButtonRow});
    _options.ok = addPanelButton(panel, "UI/btn_google_signin0001.png", {0, kButtonRow});
    addCaption(*_options.ok, text(kTextOptionsOk), {.size = 44, .room = {340, 0}});
}

void UIPopup::setShow_Option(bool show) {
    // showAs() hands back `show`, so a hide ends here and the panel is filled and slid in only on
    // opening. The other setShow methods rely on the same return value.
    if (showAs(show, PANEL_OPTIONS)) setting_Option_UI();
}

void UIPopup::setShow_Option_Garden(bool show) {
    if (showAs(show, PANEL_GARDEN_OPTIONS)) setting_Option_Garden_UI();
}

// One panel serves two places. In the garden it offers just ok; elsewhere it offers home and play.
// The sound buttons are set from the store on each opening, since the flags may have changed since
// the last one.
void UIPopup::showOptions(bool garden) {
    slideIn(Parent_Option);
    _options.ok->setVisible(garden);
    _options.home->setVisible(!garden);
    _options.play->setVisible(!garden);
    setting_Option_UI_NoneAction();
}

/// The buttons are named for what they do, so `musicOn` shows in the silence.
void UIPopup::setting_Option_UI_NoneAction() {
    // The stored flags say "off", so a missing inversion here would swap the buttons. With
    // kMusicOff true, musicOn is shown, and a tap on it reaches switchMusic(false) through
    // dispatch().
    const bool musicIsOff = store().getBool(keys::kMusicOff);
    const bool effectsAreOff = store().getBool(keys::kEffectsOff);
    _options.musicOn->setVisible(musicIsOff);
    _options.musicOff->setVisible(!musicIsOff);
    _options.effectsOn->setVisible(effectsAreOff);
    _options.effectsOff->setVisible(!effectsAreOff);
}

// The buttons are redrawn from the stored flag and not from `off`, so the switch itself has to
// come before the redraw. The panel does not slide in again.
void UIPopup::switchMusic(bool off) {
    gameManager().switchMusic(off);
    setting_Option_UI_NoneAction();
}

void UIPopup::switchEffects(bool off) {
    gameManager().switchEffects(off);
    setting_Option_UI_NoneAction();
}

void UIPopup::writeToSupport() {
    // Set before the host is called, in the same order as openOnHost() uses for the other screens
    // that come up over the game.
    gameManager().setIsADS_Showing(true);
    requestSupportMail();
}

/// The host answers with its ids, and the mail is written from those.
void UIPopup::requestSupportMail() {
    // Reached from the mail button in the options and from the last answer on the review panel,
    // which is why it stands apart from writeToSupport().
    logLine("menuCloseCallback_Email Call");
    host().call("getAdId");
}

// The row for this button in dispatch() keeps the popup open, so this method has to see to the
// closing in both cases.
void UIPopup::goHomeFromOptions() {
    // The curtain closes the popup on the way; a player who is in the garden already gets no curtain.
    if (gameManager().getGameMode() == GAME_MODE_GARDEN) return close();
    // Outside the garden, nothing is closed here: the popup stays up until the curtain has come.
    gameManager().leaveForGarden();
}

// Leaving

void UIPopup::makeExitPanel() {
    Node& panel = *Parent_GameExit;
    addText(panel, text(kTextExitTitle), kTitleOffset, kTitleStyle);
    addText(panel, text(kTextExitQuestion), {0, 10}, {.size = 33, .color = kCream, .room = {420, 0}});
    addPicture(panel, "UI/board_exit_text.png", {0, 10}, 0);
    _exit.leave = addPanelButton(panel, "UI/btn_exit0001.png", {-145, kButtonRow});
    addCaption(*_exit.leave, text(kTextExit), {.size = 40, .color = kCream, .room = {134, 0}});
    _exit.keepPlaying = addPanelButton(panel, "UI/btn_play_middle0001.png", {85, kButtonRow});
    addCaption(*_exit.keepPlaying, text(kTextKeepPlaying), {.size = 40, .color = kCream, .room = {230, 0}});
}

void UIPopup::setShow_GameExit(bool show) {
    if (showAs(show, PANEL_EXIT)) setting_GameExit_UI();
}

void UIPopup::leaveGame() {
    // Kept in a named string because c_str() points into it; the text has to live until the log
    // call returns.
    const std::string games = std::to_string(gameManager().getGamePlayCount());
    gameManager().FirebaseAnalytics_SendLog("Event_Play", "Event_Play_Count", games.c_str());
    // The exit panel stays open during this half second, as its row in dispatch() does not close
    // it. Delay_End then takes over.
    run(after(0.5f, Delay_End));
}

// The games service

void UIPopup::makePlayGamesPanel() {
    Node& panel = *Parent_Google;
    addText(panel, text(kTextPlayGamesTitle), kTitleOffset, kTitleStyle);
    _playGames.close = addCloseButton(panel);
    // Sign-in, sign-out and the status text share one spot. The text belongs to the panel, so a
    // single label serves as the caption of whichever button is showing.
    _playGames.signIn = addPanelButton(panel, "UI/btn_google_signin0001.png", {0, 57});
    _playGames.signOut = addPanelButton(panel, "UI/btn_option_google0001.png", {0, 57});
    _playGames.status =
        addText(panel, text(kTextStatusAtFirst), {0, 57}, {.size = 34, .color = kCream, .room = {340, 0}});
    _playGames.leaderboard = addMenuRow(panel, "UI/icon_google_leader.png", kTextLeaderboard, -76);
    _playGames.achievements = addMenuRow(panel, "UI/icon_google_achieve.png", kTextAchievements, kButtonRow);
}

void UIPopup::setShow_Google(bool show) {
    if (showAs(show, PANEL_PLAY_GAMES)) setting_Google_UI();
}

void UIPopup::setting_Google_UI() {
    slideIn(Parent_Google);
    showSignInState();
}

void UIPopup::Resetting_GoogleUI() {
    // The refresh happens inside the log call: showSignInState() redraws the panel and returns the
    // state to be printed. Removing this line as mere logging would stop the redraw. A hidden
    // popup is skipped, because setting_Google_UI() redraws on opening.
    if (isVisible()) logLine("### Resetting_GoogleUI %s ###", showSignInState() ? "true" : "false");
}

// Draws text and buttons from the one stored flag so that they cannot disagree. The text names
// what a tap will do: a signed-in player reads the sign-out text.
bool UIPopup::showSignInState() {
    const bool signedIn = store().getBool(keys::kGoogleLogin);
    _playGames.status->setText(text(signedIn ? kTextSignOut : kTextSignIn));
    _playGames.signIn->setVisible(!signedIn);
    _playGames.signOut->setVisible(signedIn);
    return signedIn;
}

}  // namespace petaloom
