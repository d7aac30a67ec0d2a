/*
 * Builds a save that one move loses, then plays it through the offer to the windows that follow;
 * finishGame starts with loseGame, and a wait that runs out throws.
 */
#include "rig/LostGame.h"

#include <stdexcept>

#include "ui/popup/UIPopup.h"

namespace rig {

Setup nearlyLost(int score, StoredValues save) {
    // Neither merge nor try_emplace replaces a key that is already there, so what the caller put
    // in save wins over both.
    save.merge(savedGame(kChequered, {kSingle, kBigSquare}, score));
    save.try_emplace("UserBestScore", 99999);
    return {.save = std::move(save), .files = shortRewardTable()};
}

void loseGame(Game& game) {
    game.drag(0, Tile{0, 0});
    if (!game.waitUntil([&] { return game.shows("UI/btn_movie.png"); })) throw std::runtime_error("no offer comes");
}

void finishGame(Game& game) {
    loseGame(game);
    if (!game.waitUntil([] { return shownPanel() != PANEL_NONE; })) throw std::runtime_error("no result comes");
}

bool pressOnToResult(Game& game) {
    for (const char* obstacle : {"UI/best_trophy.png", "UI/btn_google_achieve0001.png"}) {
        if (game.shows(obstacle)) game.tapImage(obstacle);
    }
    return shownPanel() == PANEL_RESULT && !uiManager().getUIPopup()->get_bIsGameOverAction();
}

PatchedFiles::Patches shortRewardTable() {
    return {{"RewardData.csv", "Level,Score,RewardCount\r\n1,100,5\r\n2,300,10\r\n3,1000,20\r\n"}};
}

}  // namespace rig
