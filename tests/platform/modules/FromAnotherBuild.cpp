// A text module as another build would have left it: the same entry point behind a different stamp.

#include <cstdlib>

#include "platform/TextModuleEntry.h"

extern "C" [[gnu::visibility("default")]] const std::uint64_t petaloom_text_module_stamp =
    platform::kTextModuleStamp + 1;

// Whatever it would make, the loader must not ask for it.
extern "C" [[gnu::visibility("default")]] engine::Typesetter* petaloom_make_typesetter(const char*, const char* const*,
                                                                                       std::size_t,
                                                                                       void (*)(const char*)) {
    std::abort();
}
