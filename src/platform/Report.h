#pragma once

#include <cstdio>
#include <string>

namespace platform {

/// One line on stderr, for what the player has to know even when the engine log is off.
inline void report(const std::string& message) {
    std::fprintf(stderr, "petaloom: %s\n", message.c_str());
}

}  // namespace platform
