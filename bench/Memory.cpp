// Memory over a long sitting: game after game, each followed by a visit to the finished garden at Christmas.

#include <malloc.h>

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

/// Draws the still frame until no picture is on its way and the memory that went has been given back, as it would be
/// within a second in a game that draws every frame. Right after a round, what is resident depends on the instant: on
/// pictures half decoded or half handed over, and on a trim not yet done, since the strides above draw few frames.
void settle(Game& game, Devices& devices) {
    platform::SdlRenderer& renderer = devices.window.renderer();
    for (int frames = 0; !renderer.isSettled(); ++frames) {
        if (frames > 600) throw std::runtime_error("the pictures do not settle");
        game.director->render();
        presentAndFinish(renderer.sdl());
    }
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

/// What the heap holds in use, in its arena and in the large blocks mapped apart from it. Unlike the resident memory,
/// it does not count the free holes left between what is in use.
double heapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The heap's figures: what is in use, the main heap with the free space inside it, and the large blocks mapped apart.
void printGame(int round, double residentMegabytes) {
    constexpr double kMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("game %d rss_mb %.2f anon_mb %.2f in_use_mb %.2f arena_mb %.2f arena_free_mb %.2f mapped_mb %.2f\n",
                round, residentMegabytes, memoryMegabytes("RssAnon"), static_cast<double>(heap.uordblks) / kMegabyte,
                static_cast<double>(heap.arena) / kMegabyte, static_cast<double>(heap.fordblks) / kMegabyte,
                static_cast<double>(heap.hblkhd) / kMegabyte);
}

}  // namespace

void measureMemory(bool eachGame) {
    Devices devices;
    const StoredValues finishedGarden = {{"UserSaveMapData", "222222222"}};
    auto game = Game::playing(devices.attachedTo({.save = finishedGarden, .date = localDate(2025, 12, 24)}));
    Samples megabytes, heapMegabytes;
    for (int round = 0; round < kGames; ++round) {
        playOneRound(game, devices);
        settle(game, devices);
        megabytes.push_back(memoryMegabytes("VmRSS"));
        heapMegabytes.push_back(heapInUseMegabytes());
        if (eachGame) printGame(round, megabytes.back());
    }
    const double bareMegabytes = bareWindowMegabytes();
    const auto growth = [](const Samples& samples) {
        const auto warm = samples.begin() + kWarmUpGames;
        return mean({samples.end() - kWarmUpGames, samples.end()}) - mean({warm, warm + kWarmUpGames});
    };
    print("bare_rss_mb", bareMegabytes);
    print("extra_rss_mb", memoryMegabytes("VmHWM") - bareMegabytes);
    print("rss_growth_mb", growth(megabytes));
    print("heap_growth_mb", growth(heapMegabytes));
}

}  // namespace bench
