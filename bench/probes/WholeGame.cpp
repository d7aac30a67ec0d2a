// The game, started as the desktop program starts it and with the same options. It prints a line as soon as its first
// frame is drawn, and then, if PETALOOM_WATCH_LOOP is set, how the frame loop behaves.

#include <ctime>
#include <future>
#include <thread>

#include "Gauges.h"
#include "core/AppDelegate.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"
#include "platform/Heap.h"
#include "platform/Report.h"
#include "platform/SessionBus.h"

namespace {

using namespace bench;
using namespace engine;
using namespace std::chrono_literals;

std::atomic<bool> stop;

double frameNumber() {
    std::promise<std::uint64_t> number;
    postToFrameThread([&] { number.set_value(director().getFrameNumber()); });
    return static_cast<double>(number.get_future().get());
}

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double gainPerSecond(double (*gauge)()) {
    std::this_thread::sleep_for(500ms);
    const double before = gauge();
    const Stopwatch watch;
    std::this_thread::sleep_for(2s);
    return (gauge() - before) / watch.milliseconds() * 1000;
}

void watchLoop() {
    print("loop_fps", gainPerSecond(frameNumber));
    SDL_Event minimised{.type = SDL_WINDOWEVENT};
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    print("minimised_cpu_percent", 100 * gainPerSecond(processorSeconds));
    stop = true;
}

/// The game, which also arranges a call once its first frame is drawn. It must be arranged after the start, since
/// whatever was posted before a run starts is dropped.
class WatchedGame final : public Application {
public:
    explicit WatchedGame(std::function<void()> afterFirstFrame) : _afterFirstFrame(std::move(afterFirstFrame)) {}

    SurfaceRequest surface() const override { return _game.surface(); }
    std::vector<std::string> firstPictures() const override { return _game.firstPictures(); }
    void start() override {
        _game.start();
        // Posted work opens a frame, so what the first frame posts opens the second.
        postToFrameThread([this] { postToFrameThread(_afterFirstFrame); });
    }
    void enterBackground() override { _game.enterBackground(); }
    void enterForeground() override { _game.enterForeground(); }

private:
    petaloom::AppDelegate _game;
    std::function<void()> _afterFirstFrame;
};

}  // namespace

int main(int argc, char** argv) try {
    platform::setHeapForTheGame();
    platform::sayThatThereIsNoSessionBus();
    std::jthread watcher;
    const auto afterFirstFrame = [&] {
        finishDrawing();
        print("frames_drawn", static_cast<double>(director().getFrameNumber() - 1));
        if (std::getenv("PETALOOM_WATCH_LOOP")) {
            watcher = std::jthread(watchLoop);
        } else {
            stop = true;
        }
    };
    auto options = petaloom::desktop::parseOptions(argc, argv).value();
    options.launch.afterFirstFrame = platform::setHeapForTheFrames;
    WatchedGame game(afterFirstFrame);
    petaloom::desktop::DesktopHost host(options.language, options.launch.dataFolder);
    platform::runInWindow(game, host, options.launch, stop);
} catch (const std::exception& error) {
    platform::report(error.what());
    return EXIT_FAILURE;
}
