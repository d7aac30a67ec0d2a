// The game as a desktop program.

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "core/AppDelegate.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"
#include "platform/Heap.h"
#include "platform/Report.h"

namespace {

std::atomic<bool> stopRequested;

// SDL asks libdbus for the session bus as it starts, though the game wants nothing of it: it lets the screensaver run
// and takes no typed text. Where no bus can be found, libdbus forks to start one for the display, with the start's
// workers already running (under the address sanitizer the child can hang on a lock that one of them held), and the
// bus that it starts outlives the game. So where there is none, it is told so, and so are the programs that open its
// links. Threads read the environment: this has to come before the first of them starts.
void sayThatThereIsNoSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    // Where libdbus looks before it starts a bus.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

void play(petaloom::desktop::Options options) {
    sayThatThereIsNoSessionBus();
    if (options.verbose) {
        engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    } else {
        setenv("ALSOFT_LOGLEVEL", "0", 0);  // OpenAL would call a missing sound card an error.
    }
    for (const int request : {SIGINT, SIGTERM}) std::signal(request, [](int) { stopRequested = true; });

    petaloom::AppDelegate game;
    petaloom::desktop::DesktopHost host(options.language, options.launch.dataFolder);
    options.launch.takeBackKey = [&host] { return host.closeDialog(); };
    platform::runInWindow(game, host, options.launch, stopRequested);
}

}  // namespace

int main(int argc, char** argv) {
    platform::setHeapForTheGame();
    try {
        if (const auto options = petaloom::desktop::parseOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::report(error.what());
        return EXIT_FAILURE;
    }
}
