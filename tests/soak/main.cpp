// petaloom_soak: plays the game at random, without a window, until an invariant breaks or the events run out.
// The same seed plays the same events, so a failure is repeated by its command line.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "soak/Session.h"

namespace {

/// Short lives go through the tutorials in many ways; long ones finish the garden and let leaks grow.
constexpr std::array kEventsPerPhone = {200, 200, 400, 400, 800, 3000};

/// Kept ready, since nothing can be formatted once the program has crashed.
std::string whereItStands;

void reportCrash(int signal) {
    for (const std::string_view words : {std::string_view(whereItStands), std::string_view(": crashed\n")}) {
        if (write(STDERR_FILENO, words.data(), words.size()) < 0) break;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// A sanitizer's finding goes through `reportCrash` too.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv) {
    std::uint32_t seed = 1;
    int events = 10000;
    bool verbose = false;
    CLI::App app("Plays Petaloom at random and checks that nothing breaks.", "petaloom_soak");
    app.add_option("--seed", seed, "Decides everything that happens")->capture_default_str();
    app.add_option("--events", events, "How many things the player and the phone do")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_flag("--verbose", verbose, "Prints every step, and at the end what was reached how often");
    CLI11_PARSE(app, argc, argv);

    for (const int signal : {SIGABRT, SIGFPE, SIGSEGV}) std::signal(signal, reportCrash);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    soak::Dice dice(seed);
    soak::Tally tally;
    std::optional<soak::Session> session;
    for (int step = 1, nextPhone = 1; step <= events; ++step) {
        whereItStands = engine::formatted("seed %u, step %d", seed, step);
        try {
            if (step == nextPhone) {
                session.emplace(dice, tally);
                nextPhone += dice.pick(kEventsPerPhone);
            }
            const auto& event = session->drawEvent();
            whereItStands += engine::formatted(" (%s)", event.name);
            session->play(event);
        } catch (const std::exception& fault) {
            std::fprintf(stderr, "%s: %s\n", whereItStands.c_str(), fault.what());
            if (session) std::fprintf(stderr, "  %s\n", session->describe().c_str());
            return 1;
        }
        if (verbose) std::printf("%s: %s\n", whereItStands.c_str(), session->describe().c_str());
    }

    if (verbose) {
        for (const auto& [what, times] : tally) std::printf("%8d %s\n", times, what.c_str());
    }
    std::printf("seed %u: %d events, %d games finished, nothing broke\n", seed, events, tally["analytics User_Score"]);
    return 0;
}
