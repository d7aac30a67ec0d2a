#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Typesetter.h"
#include "platform/TextModuleStamp.h"

// What the program and the text module agree on. The module is built from the same sources with the same compiler,
// so a C++ object can pass; the names of what it exports are plain, so that they can be looked up.

namespace platform {

constexpr const char* kTextModuleFile = "libpetaloom_text.so";
constexpr const char* kTextModuleEntry = "petaloom_make_typesetter";
constexpr const char* kTextModuleStampName = "petaloom_text_module_stamp";

/// Makes a `PangoTypesetter` for the language, prepares the font files and sends the module's log lines to `log`.
/// The caller deletes it, and the module is never unloaded.
using MakeTypesetter = engine::Typesetter*(const char* language, const char* const* fonts, std::size_t fontCount,
                                           void (*log)(const char* line));

/// The module exports this under `kTextModuleStampName`, and the program compares it with its own before it calls
/// the entry, so that a module left from another build is refused instead of crashing at the first text. The build
/// takes it from this header, the typesetter's and those of the types they pass, and the compiler: any edit of them,
/// a comment's included, gives another stamp.
constexpr std::uint64_t kTextModuleStamp = PETALOOM_TEXT_MODULE_STAMP;

}  // namespace platform
