// A text module of this build whose entry point makes no typesetter.

#include "platform/TextModuleEntry.h"

extern "C" [[gnu::visibility("default")]] const std::uint64_t petaloom_text_module_stamp = platform::kTextModuleStamp;

extern "C" [[gnu::visibility("default")]] engine::Typesetter* petaloom_make_typesetter(const char*, const char* const*,
                                                                                       std::size_t,
                                                                                       void (*)(const char*)) {
    return nullptr;
}
