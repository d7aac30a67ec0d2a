// The benchmark: prints `name value` lines. Every ratio is against a floor measured in the same run.

#include <sys/wait.h>
#include <unistd.h>

#include "Measurements.h"
#include "platform/Heap.h"
#include "platform/Report.h"
#include "platform/SessionBus.h"

namespace {

const std::map<std::string, void (*)()> kParts = {
    {"frames", bench::measureFrames}, {"memory", [] { bench::measureMemory(false); }}, {"start", bench::measureStart}};

/// In a process of its own, a part finds no caches warm and no memory taken by another.
bool runApart(void (*part)()) {
    const pid_t child = fork();
    if (child == 0) {
        part();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    // As the game sets it, since the memory measured is the game's.
    platform::setHeapForTheGame();
    platform::setHeapForTheFrames();
    platform::sayThatThereIsNoSessionBus();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool shots = arguments.size() == 2 && arguments[0] == "shots";
    const bool eachGame = arguments.size() == 2 && arguments[0] == "memory" && arguments[1] == "--each-game";
    if (arguments.size() > 2 || (!arguments.empty() && !shots && !eachGame &&
                                 (arguments.size() == 2 || !kParts.contains(std::string(arguments[0]))))) {
        throw std::runtime_error("usage: petaloom_bench [frames | memory [--each-game] | start | shots FOLDER]");
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Sound is mixed as ever, but nobody has to hear it.
    setenv("ALSOFT_DRIVERS", "null", 0);

    if (shots) {
        bench::writeShots(argv[2]);
        return EXIT_SUCCESS;
    }
    // In this process, so that a heap profiler started on the bench sees the games.
    if (eachGame) {
        bench::measureMemory(true);
        return EXIT_SUCCESS;
    }
    for (const auto& [name, part] : kParts) {
        if ((arguments.empty() || name == arguments[0]) && !runApart(part)) return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    platform::report(error.what());
    return EXIT_FAILURE;
}
