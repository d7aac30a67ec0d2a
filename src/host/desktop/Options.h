#pragma once

#include <optional>
#include <string>

#include "platform/Launch.h"

namespace petaloom::desktop {

/// The command line, with defaults for what it leaves out.
struct Options {
    platform::Launch launch;
    std::string language;  ///< As the game names it.
    bool verbose = false;
};

/// Nothing when help was asked for, which is then printed. Throws for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace petaloom::desktop
