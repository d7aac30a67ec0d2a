#pragma once

#include <cstddef>

#include "engine/Typesetter.h"

// What the program and the text module agree on. The module is built from the same sources with the same compiler,
// so a C++ object can pass; the name of its one entry point is plain, so that it can be looked up.

namespace platform {

constexpr const char* kTextModuleFile = "libpetaloom_text.so";
constexpr const char* kTextModuleEntry = "petaloom_make_typesetter";

/// Makes a `PangoTypesetter` for the language, prepares the font files and sends the module's log lines to `log`.
/// The caller deletes it, and the module is never unloaded.
using MakeTypesetter = engine::Typesetter*(const char* language, const char* const* fonts, std::size_t fontCount,
                                           void (*log)(const char* line));

}  // namespace platform
