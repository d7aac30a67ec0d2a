#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string. The pattern is checked by the compiler, so it must be a literal, never a translation.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);

/// Writes one line to the engine log, which goes nowhere until a sink is set.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);

/// Sets where log lines go. Lines may come from any thread; the sink is called for one at a time.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
