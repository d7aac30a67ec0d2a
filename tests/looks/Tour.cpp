/*
 * Drives the game through scripted play and hands it to the visitor at each named stop. Three
 * visits run in turn, and each starts a new game from a copy of the caller's setup with its own
 * save, so nothing done in one carries into the next. Within a visit the stops share one running
 * game, so their order matters: each step starts from the screen the last one left.
 */
#include "Tour.h"

#include <stdexcept>

#include "board/Shared.h"
#include "rig/LostGame.h"
#include "rig/Player.h"
#include "ui/Widgets.h"

namespace rig {
namespace {

/// Long enough for any window to slide in.
constexpr float kSlideSeconds = 1.1f;
/// A game starts with the balloon drifting over the tray, where it would take the touches.
constexpr float kBalloonSeconds = 4;

constexpr std::pair<const char*, PopupType> kPanels[] = {
    {"options", POPUP_GARDEN_OPTIONS},
    {"profile", POPUP_PLAY_GAMES},
    {"exit", POPUP_EXIT},
    {"too few coins", POPUP_NEED_COINS},
    {"new flower", POPUP_NEW_BLOCK},
    {"first object", POPUP_GARDEN_TUTORIAL},
    {"second design", POPUP_ASK_VIDEO},
    {"first rotation", POPUP_FIRST_ROTATION},
    {"coins for a video", POPUP_COINS_FOR_VIDEO},
    {"vertical saw", POPUP_BUY_SAW_VERTICAL},
    {"horizontal saw", POPUP_BUY_SAW_HORIZONTAL},
    {"block reset", POPUP_BUY_BLOCK_RESET},
    {"full gauge", POPUP_GIFT_FULL_GAUGE},
};

Game playingOn(Setup phone, StoredValues save) {
    // Only the save is replaced; the rest of the setup is the caller's. The phone comes by value,
    // so the next visit gets it unchanged.
    phone.save = std::move(save);
    return Game::playing(std::move(phone));
}

void visitRotationLesson(const Setup& phone, const Visitor& visit) {
    Game game = playingOn(phone, {{"GamePlayCount_All", kGamesForGauge}});
    // The hand is followed anew at each check, since the hint appears only in the course of play.
    const bool hinted = game.waitUntil([&] {
        followHand(game);
        return game.showsText(text(kTapToTurnText));
    });
    if (!hinted) throw std::runtime_error("the rotation lesson gives no hint");
    visit(game, "rotation lesson");
}

void visitItemGuides(const Setup& phone, const Visitor& visit) {
    StoredValues save = savedGame(kChequered, {kSingle, kSingle, kBigSquare});
    // Set after savedGame has filled the save, so this value wins over one the helper may have
    // stored.
    save["ItemTutorial_1"] = 0;
    Game game = playingOn(phone, save);
    visit(game, "saw lesson");
    game.tap(visibleArea().centre());
    game.wait(kBalloonSeconds);

    game.drag(0, Tile{0, 0});
    game.tapImage("UI/item_watering_can.png");
    game.wait(kSlideSeconds);
    visit(game, "first can");
    game.tapImage("UI/btn_small_01.png");
    game.wait(1.5f);
    visit(game, "hint for the can");
}

void visitWindows(const Setup& phone, const Visitor& visit) {
    Game game = playingOn(phone, nearlyLost(0, {{"UserBestScore", 900}}).save);
    const auto stop = [&](const std::string& name, float seconds = kSlideSeconds) {
        game.wait(seconds);
        visit(game, name);
    };
    game.wait(kBalloonSeconds);
    // 1280 points beat the saved best of 900, which the "new best" stop depends on.
    gameManager().AddScore(1280);
    loseGame(game);
    stop("offer to continue", 3.1f);
    stop("new best", 5.5f);
    game.pressBack();
    stop("result", 9);
    uiManager().UIShow_UIPupup(true, POPUP_REVIEW);
    stop("rating", 3.1f);
    game.tap(visibleArea().centre() + Vec2{0, -70} * gameManager().getGameScaleSize());  // Three stars.
    stop("feedback");

    gameManager().leaveForGarden();
    game.skipTitle();
    // Panels are shown one after another without a back press between them; the one after the loop
    // comes before the missions button is tapped.
    for (const auto& [name, panel] : kPanels) {
        uiManager().UIShow_UIPupup(true, panel);
        stop(name);
    }
    game.pressBack();
    game.tapImage("NewUI/mission.png");
    stop("missions", 2.1f);
    game.pressBack();
    gameManager().Make_tutorial_view(true, {170, 170}, visibleArea().centre());
    stop("tutorial");
    gameManager().Make_tutorial_view(false);
    // The event comes last, so returning here skips no other stop.
    if (!isChristmas()) return;
    uiManager().UIShow_UIEvent(true);
    stop("event");
}

}  // namespace

void tour(const Setup& phone, const Visitor& visit) {
    visitRotationLesson(phone, visit);
    visitItemGuides(phone, visit);
    visitWindows(phone, visit);
}

}  // namespace rig
