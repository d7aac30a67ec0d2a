// Keeping the game in progress in the store, and taking it up again.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/rules/Placing.h"
#include "board/rules/SavedGame.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"

namespace petaloom {
namespace {

/// A save whose games never had a continue is left without the key.
void storeContinues(int continues) {
    if (continues != store().getInt(keys::kSavedBoardContinues)) store().setInt(keys::kSavedBoardContinues, continues);
}

/// So is one that no game over has counted.
void storePointsCounted(int points) {
    if (points != store().getInt(keys::kSavedBoardPointsCounted))
        store().setInt(keys::kSavedBoardPointsCounted, points);
}

}  // namespace

void PlayTetris::Save_Current_Map_for_Restart() {
    saveGame(slotTypes());
}

void PlayTetris::saveGame(const rules::SlotTypes& tray) {
    const rules::SavedGame game{grid(), gameManager().getUserScore(), tray};
    store().setString(keys::kSavedBoard, game.boardText());
    store().setString(keys::kSavedBoardInfo, game.infoText());
    // Taken up again, the game neither offers a continue that it has had nor loses the bonus that this earned it.
    storeContinues(gameManager().getRetryCount());
    // A game that goes on after a continue earns its coins anew from its score when it is taken up again, and is
    // counted when it ends once more.
    gameManager().oweGameCoins(0);
    gameManager().keepEndedGame(GameManager::EndedGame::Counted);
    // Its game over counted its points up to then: only those scored after are still to count at its end.
    storePointsCounted(_pointsCounted);
}

void PlayTetris::Save_Current_Map_for_Restart_all_resetting() {
    store().setString(keys::kSavedBoard, "");
    store().setString(keys::kSavedBoardInfo, rules::SavedGame{}.infoText());
    storeContinues(0);
    // A can in hand goes with the game that it was armed for.
    giveUpCanInHand();
    // The ended game can no longer be taken up again, so its coins are owed until the result pays them.
    // The gift gauge may not have counted the last points yet: what they earned is owed all the same.
    gameManager().oweGameCoins(tables().getAllRewardCount_at_Score(gameManager().getUserScore()));
    storePointsCounted(0);
    // Nor is it counted yet among the games played and the finished ones: the result does that.
    gameManager().keepEndedGame(GameManager::EndedGame::ToCountAsPlayed);
}

void PlayTetris::Load_Current_Map_for_Restart() {
    const auto game = rules::SavedGame::read(store().getString(keys::kSavedBoard),
                                             store().getString(keys::kSavedBoardInfo), kBlockSkinCount);
    addBlocks(game.grid);
    gameManager().setUserScore(game.score);
    _pointsCounted = std::clamp(store().getInt(keys::kSavedBoardPointsCounted), 0, std::max(0, game.score));
    gameManager().setRetryCount(std::clamp(store().getInt(keys::kSavedBoardContinues), 0, 1));
    for (int slot = 0; slot < rules::kSlotCount; ++slot) _slots[slot].type = game.tray[slot];
}

void PlayTetris::resumeSavedGame() {
    Load_Current_Map_for_Restart();
    bool dealtNow = false;
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        if (_slots[slot].type == rules::SLOT_DEAL_NEW) {
            calculation_Blocks(slot);
            dealtNow = true;
        }
        if (_slots[slot].type != rules::SLOT_USED) MakeBlock_Type_1_at_Index(slot, _slots[slot].type);
    }
    // Until it is used, a can in hand has the last word on whether the pieces fit, as it has after a block reset.
    const bool isCanInHand = takeUpCanInHand();

    // A game is only saved while it can go on, but a damaged record must not leave the player stuck.
    if (isTrayEmpty()) remake_Blocks();
    // Pieces dealt now for slots that were still to come, as after a continue, are kept at once: a start that
    // followed a kill would otherwise deal them anew.
    if (dealtNow) Save_Current_Map_for_Restart();
    if (isCanInHand) return;
    if (std::ranges::none_of(shapesInTray(), [this](int type) { return rules::fits(grid(), type); })) saveOrEndGame();
}

}  // namespace petaloom
