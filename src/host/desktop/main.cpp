// The game as a desktop program.

#include <csignal>
#include <cstdlib>

#include "core/AppDelegate.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"
#include "platform/Heap.h"
#include "platform/Report.h"
#include "platform/SessionBus.h"

namespace {

// Global because a signal handler cannot capture anything. The handler does no more than set it,
// and runInWindow is handed it to watch.
std::atomic<bool> stopRequested;

void play(petaloom::desktop::Options options) {
    platform::sayThatThereIsNoSessionBus();
    if (options.verbose) {
        engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    } else {
        // The last 0 leaves a value that the user has set untouched.
        setenv("ALSOFT_LOGLEVEL", "0", 0);  // OpenAL would call a missing sound card an error.
    }
    for (const int request : {SIGINT, SIGTERM}) std::signal(request, [](int) { stopRequested = true; });

    petaloom::AppDelegate game;
    petaloom::desktop::DesktopHost host(options.language, options.launch.dataFolder);
    // Refers to the local host, so these options must not be used after `play` returns. The result
    // tells whether a dialog was there to close.
    options.launch.takeBackKey = [&host] { return host.closeDialog(); };
    options.launch.afterFirstFrame = platform::setHeapForTheFrames;
    platform::runInWindow(game, host, options.launch, stopRequested);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before parsing, so that it precedes the game's own allocations.
    platform::setHeapForTheGame();
    try {
        // No options means that help was printed, which counts as success. Bad options and
        // failures while playing both end in the handler below.
        if (const auto options = petaloom::desktop::parseOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::report(error.what());
        return EXIT_FAILURE;
    }
}
