#include "soak/WayBack.h"

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Placing.h"
#include "soak/Screen.h"

namespace soak {
namespace {

constexpr int kMostTries = 200;
constexpr float kSecondsPerTry = 1;

/// False when the picture is not on the screen.
bool tapIfShown(Game& game, const std::string& image) {
    const auto sprite = game.findShown(image);
    if (!sprite || !visibleArea().contains(sprite->convertToWorld(sprite->getContentCentre()))) return false;
    game.tapImage(image);
    return true;
}

void leaveWindow(Game& game, const Node& window, Dice& dice) {
    // The block-skin panel has no button to close it, but a tap beside it does.
    if (uiManager().IsShow_SelectBlockUI() && dice.oneIn(2)) return game.tap(visibleArea().centre());
    if (dice.oneIn(2) && tapIfShown(game, "UI/btn_close_small0001.png")) return;
    const auto buttons = buttonPoints(game, window, "UI/btn_exit0001.png");
    if (!buttons.empty()) game.tap(dice.pick(buttons));
}

void leaveGarden(Game& game) {
    // An object's skin panel stands in the play button's place until the garden is dragged.
    if (!tapIfShown(game, "NewUI/btn_play.png"))
        game.swipe(visibleArea().centre(), visibleArea().centre() + Vec2{0, 200});
}

/// In change mode a tap turns a piece, and may have turned the only one that fitted away from its place. Turns
/// the first piece that some turn of it lets fit.
void turnTowardsAFit(Game& game, const PlayTetris& board) {
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = board.traySlot(slot);
        if (!piece.holdsPiece()) continue;
        for (auto shape = rules::turnedShape(piece.type); shape && *shape != piece.type;
             shape = rules::turnedShape(*shape)) {
            if (!rules::fits(board.grid(), *shape)) continue;
            game.tap(game.slotPoint(slot));
            return;
        }
    }
}

bool playBoard(Game& game, Dice& dice, Aim aim) {
    const PlayTetris& board = *gameManager().board();
    if (board.getIsItemGuideMode()) {
        game.tap(visibleArea().centre());
    } else if (board.getItemUseMode() == ITEM_USE_WATERCAN) {
        game.swipe(game.slotPoint(0), game.boardPoint(board.tileCentre(dice.pick(rules::kAllTiles)) - kAboveFinger));
    } else if (isInLesson()) {
        followHand(game);
    } else if (isBoardOpen()) {
        if (playMove(game, aim)) return true;
        if (board.getIsChangeMode()) turnTowardsAFit(game, board);
    }
    return false;
}

}  // namespace

bool carryOn(Game& game, Dice& dice, Aim aim) {
    const GameManager& manager = gameManager();
    const auto window = frontWindow();
    if (manager.isTutorialMaskUp() && (!window || dice.oneIn(2))) {
        game.tap(manager.getTutorial_Back()->getWorldPosition());
    } else if (window) {
        leaveWindow(game, *window, dice);
    } else if (manager.garden()) {
        leaveGarden(game);
    } else if (playBoard(game, dice, aim)) {
        return true;
    }
    idle(game, kSecondsPerTry);
    return false;
}

bool findWayBack(Game& game, Dice& dice) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (carryOn(game, dice, Aim::Survive)) return true;
    }
    return false;
}

}  // namespace soak
