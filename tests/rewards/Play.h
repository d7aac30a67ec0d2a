#pragma once

// Bits of play that the tests of several rewards need.

#include "garden/MapBase.h"
#include "rig/LostGame.h"

namespace rig {

constexpr const char* kWateringCan = "UI/item_watering_can.png";

/// A game whose next move brings the offer of the watering can.
inline Game nearlyStuck(StoredValues save = {}) {
    save["UsedWaterCan"] = 1;
    return Game::resumed(kChequered, {kSingle, kSingle, kBigSquare}, {.save = std::move(save)});
}

/// Makes that move and asks for the can's video.
inline void askForWateringCan(Game& game) {
    game.drag(0, {0, 0});
    game.waitUntil([&] { return game.shows(kWateringCan); });
    game.tapImage(kWateringCan);
}

/// Loses a `nearlyLost` game and watches the video for a continue.
inline void loseAndContinue(Game& game) {
    loseGame(game);
    game.wait(1);
    game.tapImage("UI/btn_movie.png");
    game.finishVideo();
    game.wait(5);
}

inline void openMissions(Game& game) {
    game.tapImage("NewUI/mission.png");
    game.wait(2.1f);
}

inline void openSkinPanel(Game& game) {
    game.tapImage("NewUI/block_change.png");
    game.wait(2.1f);
}

inline void openEvent(Game& game) {
    game.tapImage("event/Christmas/NewUI/btn_eventicon.png");
    game.wait(1.1f);
}

inline void claimEventGift(Game& game) {
    game.tapText("Claim");
    game.wait(3);
}

/// Taps the sign of a plot that is cleared and waits until its object stands.
inline void buildNextObject(Game& game) {
    const int next = gameManager().getUserData_Current_MapClearIndex();
    game.tap(gameManager().garden()->convertToWorld(tables().findPage(0)->objects.at(next).TouchRect.centre()));
    game.wait(10);
}

inline void restartInGarden(Game& game) {
    game.restart();
    game.skipTitle();
    gameManager().leaveForGarden();
    game.skipTitle();
}

inline std::string counterKey(int type) {
    return formatted("QuestCount1_Type_%d", type);
}

/// What the save says of a block skin, counted from 1.
inline int savedSkin(const Game& game, int skin) {
    return game.savedString("UserSaveBlockData1").at(skin - 1) - '0';
}

}  // namespace rig
