#pragma once

// The way from a last move to the windows that end a game.

#include "rig/Game.h"

namespace rig {

/// Has room for single cells only, and no line near full.
inline const BoardPicture kChequered = {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                                        "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"};

/// A saved game that its next move loses, with `save` on top. Unless that says otherwise, the best is far away.
Setup nearlyLost(int score, StoredValues save = {});
/// Makes that move and waits for the offer to continue.
void loseGame(Game& game);
/// Also lets the offer run out, and waits for the popup.
void finishGame(Game& game);
/// Taps away the trophy or the review request, if one is up. Returns whether the result shows and has paid its coins.
bool pressOnToResult(Game& game);

/// Reward levels that pay 5 coins at 100 points, 10 more at 300 and 20 more at 1000, where they end.
PatchedFiles::Patches shortRewardTable();

/// The popup's `UI_Type`, or none while it is closed.
inline int shownPanel() {
    return uiManager().getPopupUI_Type_Index();
}

}  // namespace rig
