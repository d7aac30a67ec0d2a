// The benchmark: prints `name value` lines. Every ratio is against a floor measured in the same run.

#include <set>

#include "Measurements.h"
#include "platform/Report.h"

int main(int argc, char** argv) try {
    const std::set<std::string> all = {"frames", "memory", "start"};
    const auto parts = argc > 1 ? std::set<std::string>(argv + 1, argv + argc) : all;
    if (!std::ranges::includes(all, parts)) throw std::runtime_error("usage: petaloom_bench [start] [frames] [memory]");

    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Sound is mixed as ever, but nobody has to hear it.
    setenv("ALSOFT_DRIVERS", "null", 0);

    if (parts.contains("start")) bench::measureStart();
    bench::Devices devices;
    if (parts.contains("frames")) bench::measureFrames(devices);
    if (parts.contains("memory")) bench::measureMemory(devices);
} catch (const std::exception& error) {
    platform::report(error.what());
    return EXIT_FAILURE;
}
