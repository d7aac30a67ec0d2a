#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The wall clock. Animation does not use it: that runs on the frame times handed to the director.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t epochMilliseconds() const = 0;

    std::int64_t epochSeconds() const { return epochMilliseconds() / 1000; }
};

class SystemClock final : public Clock {
public:
    std::int64_t epochMilliseconds() const override;
};

/// The local calendar fields of a moment.
std::tm localTime(std::int64_t epochSeconds);

/// The moment of local calendar fields; `tm_isdst` counts as it does for mktime.
std::int64_t epochSecondsOf(std::tm local);

}  // namespace engine
