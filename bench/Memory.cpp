// Memory over a long sitting: game after game, each followed by a visit to the finished garden at Christmas.

#include "Measurements.h"
#include "rig/LostGame.h"
#include "rig/Player.h"
#include "ui/UITitle.h"

namespace bench {
namespace {

using namespace rig;

constexpr int kGames = 200;
/// By then every window of the round has been built.
constexpr int kWarmUpGames = 20;

/// Lets time pass in long strides until the condition holds, and draws what it then shows.
void hurryUntil(Game& game, Devices& devices, const std::function<bool()>& condition) {
    for (int strides = 0; !condition(); ++strides) {
        if (strides > 1000) throw std::runtime_error("a game does not go on");
        game.step(0.1f);
    }
    game.director->render();
    presentAndFinish(devices.window.renderer().sdl());
}

void playOneRound(Game& game, Devices& devices) {
    playUntilLost(game);
    hurryUntil(game, devices, [&] { return pressOnToResult(game); });
    for (const char* button : {"UI/btn_home.png", "NewUI/btn_play.png"}) {
        const int mode = gameManager().getGameMode();
        game.tapImage(button);
        hurryUntil(game, devices,
                   [&] { return gameManager().getGameMode() != mode && !uiManager().getUITitle()->isVisible(); });
    }
    game.host.calls.clear();
}

}  // namespace

void measureMemory() {
    Devices devices;
    const StoredValues finishedGarden = {{"UserSaveMapData", "222222222"}};
    auto game = Game::playing(devices.attachedTo({.save = finishedGarden, .date = localDate(2025, 12, 24)}));
    Samples megabytes;
    for (int round = 0; round < kGames; ++round) {
        playOneRound(game, devices);
        megabytes.push_back(memoryMegabytes("VmRSS"));
    }
    const double bareMegabytes = bareWindowMegabytes();
    const auto warm = megabytes.begin() + kWarmUpGames;
    print("bare_rss_mb", bareMegabytes);
    print("extra_rss_mb", memoryMegabytes("VmHWM") - bareMegabytes);
    print("rss_growth_mb", mean({megabytes.end() - kWarmUpGames, megabytes.end()}) - mean({warm, warm + kWarmUpGames}));
}

}  // namespace bench
