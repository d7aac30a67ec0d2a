/*
 * Reads the system clock and converts between epoch seconds and local calendar fields.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {

std::int64_t SystemClock::epochMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm localTime(std::int64_t epochSeconds) {
    const std::time_t moment = epochSeconds;
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

std::int64_t epochSecondsOf(std::tm local) {
    // `mktime` normalises the fields it is given, here a copy: 32 January counts as 1 February.
    return std::mktime(&local);
}

}  // namespace engine
