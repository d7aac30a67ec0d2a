#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Typesetter.h"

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

/// Bump this for a change that the stamp cannot see by itself: a new virtual function in `engine::Typesetter`, two
/// members of one type swapped in a style, or an argument whose meaning changed.
constexpr int kTextModuleRevision = 1;

namespace stamp {

/// The compiler spells out every type it is given, with their namespaces.
template <class... Types>
constexpr std::string_view spelled() {
    return __PRETTY_FUNCTION__;
}

constexpr std::uint64_t mix(std::uint64_t hash, std::string_view text) {
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

constexpr std::uint64_t mix(std::uint64_t hash, std::size_t number) {
    for (int byte = 0; byte < 8; ++byte) hash = (hash ^ ((number >> (8 * byte)) & 0xff)) * 0x100000001b3;
    return hash;
}

template <class... Types>
constexpr std::uint64_t mixSizes(std::uint64_t hash) {
    ((hash = mix(mix(hash, sizeof(Types)), alignof(Types))), ...);
    return hash;
}

}  // namespace stamp

/// The module exports this under `kTextModuleStampName`, and the program compares it with its own before it calls
/// the entry, so that a module left from another build is refused instead of crashing at the first text. It changes
/// with the signature of the entry and of the typesetter's functions, the size of everything they pass, the compiler
/// and the revision above.
constexpr std::uint64_t kTextModuleStamp = [] {
    using engine::Typesetter;
    std::uint64_t hash = 0xcbf29ce484222325;
    hash = stamp::mix(hash, stamp::spelled<MakeTypesetter, decltype(&Typesetter::measure), decltype(&Typesetter::paint),
                                           decltype(&Typesetter::isReady)>());
    hash = stamp::mixSizes<Typesetter, engine::TextStyle, engine::TextShadow, engine::TextOutline, engine::Size,
                           engine::Color, engine::Image, std::string>(hash);
    hash = stamp::mix(hash, std::string_view(__VERSION__));
    return stamp::mix(hash, std::size_t{kTextModuleRevision});
}();

}  // namespace platform
