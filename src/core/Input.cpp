// Hands touches to the board or the garden, and the back key to the windows.

#include "board/PlayTetris.h"
#include "core/GameManager.h"
#include "garden/MapBase.h"
#include "ui/UIManager.h"

namespace petaloom {

PlayTetris* GameManager::touchableBoard() const {
    return GameMode == GAME_MODE_PUZZLE && !_touchBeganUnderPopup ? _pPlayTetris.get() : nullptr;
}

MapBase* GameManager::touchableGarden() const {
    return GameMode == GAME_MODE_GARDEN && !IsBuildAction ? _pMapBase.get() : nullptr;
}

bool GameManager::onTouchBegan(const Touch& touch) {
    if (GameMode == GAME_MODE_GARDEN && IsBuildAction) return false;
    // A move behind a panel could end the game there, and the continue's video would then pay the panel's item.
    _touchBeganUnderPopup = _pUIManager && _pUIManager->IsShow_PupUpUI();
    if (auto* puzzle = touchableBoard()) puzzle->TouchBegin_CheckPuzzle(touch);
    if (auto* map = touchableGarden()) map->TouchBegin_CheckPuzzle(touch);
    return true;
}

void GameManager::onTouchMoved(const Touch& touch) {
    if (auto* puzzle = touchableBoard()) puzzle->TouchMove_CheckPuzzle(touch);
    if (auto* map = touchableGarden()) map->TouchMove_CheckPuzzle(touch);
}

void GameManager::onTouchEnded(const Touch& touch) {
    if (isOnSkipLabel(touch)) {
        skipTutorial();
    } else if (auto* puzzle = touchableBoard()) {
        puzzle->TouchEnd_CheckPuzzle(touch);
    } else if (auto* map = touchableGarden()) {
        map->TouchEnd_CheckPuzzle(touch);
    }
}

void GameManager::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    logLine("Touch Test :: Back Input 10");
    if (!_pUIManager || _pUIManager->getPossible_ChildUIOpen_forBackButton() || !_pUIManager->isTouchEnabled()) return;
    logLine("Touch Test :: Back Input End");
    if (!isTutorialMaskUp()) _pUIManager->UIShow_UIPupup(true, POPUP_EXIT);
}

}  // namespace petaloom
