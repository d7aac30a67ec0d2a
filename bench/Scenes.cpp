#include "Scenes.h"

#include "rig/LostGame.h"

namespace bench {

using namespace rig;

std::vector<Scene> scenes() {
    const auto rest = [](Game&) { return Vec2{}; };
    const auto holdOverTheCross = [](Game& game) { return game.hold(0, {2, 2}); };
    const auto passTheBestAndHold = [](Game& game) {
        gameManager().AddScore(10);
        return game.hold(0, {0, 0});
    };
    const auto pressBuildSign = [](Game& game) {
        gameManager().leaveForGarden();
        game.skipTitle();
        game.wait(3);
        const auto sign = game.findShown("NewUI/notice_b.png");
        if (!sign) throw std::runtime_error("there is nothing to build");
        const Vec2 finger = sign->convertToWorld(sign->getContentCentre());
        game.press(finger);
        return finger;
    };
    const StoredValues lastPlotCleared = {{"UserSaveMapData", "222222221"}, {"UserCoins1", 5000}};

    return {
        {"rest", {.save = savedGame(kCross, {kBigSquare, kSmallSquare, kLyingThree})}, rest},
        {"six_lines", {.save = savedGame(kCross, {kBigSquare})}, holdOverTheCross, nullptr, 3},
        {"new_best", nearlyLost(50, {{"UserBestScore", 50}}), passTheBestAndHold, "UI/best_trophy.png"},
        {"christmas_build", {.save = lastPlotCleared, .date = localDate(2025, 12, 24)}, pressBuildSign, nullptr, 7},
    };
}

}  // namespace bench
