// Starting up: the game against a bare SDL window, each in a new process, from its launch to its first frame.

#include "Measurements.h"
#include "rig/TempFolder.h"

namespace bench {
namespace {

constexpr int kStarts = 9;
constexpr const char* kBareWindow = "bare_window_probe";

struct ProbeRun {
    double firstLineMilliseconds = 0;
    double firstValue = 0;
    std::string laterLines;
};

ProbeRun runProbe(const std::string& command) {
    // Folders reach the shell as variables, so that their names need no quoting.
    setenv("PROBES", std::filesystem::canonical("/proc/self/exe").parent_path().c_str(), 1);
    ProbeRun run;
    const Stopwatch watch;
    std::FILE* output = popen((R"("$PROBES"/)" + command).c_str(), "r");
    const bool answered = output && std::fscanf(output, "%*s %lf%*c", &run.firstValue) == 1;
    run.firstLineMilliseconds = watch.milliseconds();
    for (int byte; answered && (byte = std::fgetc(output)) != EOF;) run.laterLines += static_cast<char>(byte);
    if (!output || pclose(output) != 0 || !answered) throw std::runtime_error("a probe failed: " + command);
    return run;
}

}  // namespace

void measureStart() {
    const rig::TempFolder data;
    setenv("DATA", data.path.c_str(), 1);
    const auto wholeGame = engine::formatted(R"(game_probe --data-dir "$DATA" --size %dx%d)", kWidth, kHeight);

    Samples bareTimes, gameTimes;
    for (int start = 0; start < kStarts; ++start) {
        bareTimes.push_back(runProbe(kBareWindow).firstLineMilliseconds);
        gameTimes.push_back(runProbe(wholeGame).firstLineMilliseconds);
    }
    print("bare_start_ms", percentile(bareTimes, 0.5));
    print("start_ms", percentile(gameTimes, 0.5));
    print("start_ratio", percentile(gameTimes, 0.5) / percentile(bareTimes, 0.5));

    setenv("PETALOOM_WATCH_LOOP", "1", 1);
    std::fputs(runProbe(wholeGame).laterLines.c_str(), stdout);
}

double bareWindowMegabytes() {
    return runProbe(kBareWindow).firstValue;
}

}  // namespace bench
