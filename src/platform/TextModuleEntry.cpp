// The entry point of the text module and its stamp, the two symbols that it exports.

#include "platform/TextModuleEntry.h"

#include <memory>
#include <type_traits>

#include "engine/Log.h"
#include "platform/PangoTypesetter.h"

extern "C" [[gnu::visibility("default")]] const std::uint64_t petaloom_text_module_stamp = platform::kTextModuleStamp;

extern "C" [[gnu::visibility("default")]] engine::Typesetter* petaloom_make_typesetter(const char* language,
                                                                                       const char* const* fonts,
                                                                                       std::size_t fontCount,
                                                                                       void (*log)(const char*)) {
    static_assert(std::is_same_v<decltype(petaloom_make_typesetter), platform::MakeTypesetter>);
    // The module has its own copy of the engine's log, which would otherwise write nowhere.
    if (log) engine::setLogSink([log](const std::string& line) { log(line.c_str()); });
    auto typesetter = std::make_unique<platform::PangoTypesetter>(language);
    for (std::size_t index = 0; index < fontCount; ++index) typesetter->prepare(fonts[index]);
    return typesetter.release();
}
