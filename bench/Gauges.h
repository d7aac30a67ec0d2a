#pragma once

// What the benchmark and its probes measure with.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

inline void print(const std::string& name, double value) {
    std::printf("%s %.2f\n", name.c_str(), value);
    std::fflush(stdout);
}

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// The processor time that this process has used on all its threads, the rasteriser's among them.
inline double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

using Samples = std::vector<double>;

/// The smallest sample that this share of them does not exceed.
inline double percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

inline double mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

/// This process's "VmRSS", which is its resident memory, or "VmHWM", the most that ever was.
inline double memoryMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

/// Waits for the pixels. OpenGL only queues its work, and without a display would never get round to it.
inline void finishDrawing() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

/// Shows a frame, and returns when it has really been drawn.
inline void presentAndFinish(SDL_Renderer* renderer) {
    SDL_RenderPresent(renderer);
    finishDrawing();
}

}  // namespace bench
