/*
 * Loads the text module with the dynamic loader, refuses one whose stamp differs, and forwards
 * `measure` and `paint` to the typesetter it makes. `startLoading` puts that work in an
 * asynchronous task, and the shared future `_loading` then holds either the typesetter or the
 * exception. Both drawing calls go through `loaded`, which waits on that future.
 */
#include "platform/TextModule.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <stdexcept>

#include "engine/Log.h"
#include "platform/TextModuleEntry.h"

namespace platform {

using namespace engine;

namespace {

// `dlerror` also clears the message, so it is asked once per failure. It gives null when no error
// is pending.
std::string loaderError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

std::shared_ptr<Typesetter> load(const std::filesystem::path& module, const std::string& language,
                                 const std::vector<std::string>& fonts) {
    // Never unloaded: GLib and fontconfig cannot be, and the typesetter's code lies in there.
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error("cannot load the text module: " + loaderError());
    // A module from another build may pass objects that this one reads differently, so it is not called at all.
    const auto* stamp = static_cast<const std::uint64_t*>(dlsym(library, kTextModuleStampName));
    if (!stamp) throw std::runtime_error("cannot load the text module: " + loaderError());
    if (*stamp != kTextModuleStamp) {
        throw std::runtime_error("cannot load the text module: " + module.string() + " is from another build");
    }
    auto* make = reinterpret_cast<MakeTypesetter*>(dlsym(library, kTextModuleEntry));
    if (!make) throw std::runtime_error("cannot load the text module: " + loaderError());

    // The module gets bare pointers into `fonts`, which stay valid until `make` returns.
    std::vector<const char*> files;
    for (const std::string& font : fonts) files.push_back(font.c_str());
    // The lambda captures nothing, so it converts to the plain function pointer that the entry
    // takes.
    std::shared_ptr<Typesetter> typesetter(
        make(language.c_str(), files.data(), files.size(), [](const char* line) { logLine("%s", line); }));
    if (!typesetter)
        throw std::runtime_error("cannot load the text module: " + module.string() + " made no typesetter");
    return typesetter;
}

}  // namespace

std::filesystem::path TextModule::besideThisCode() {
    Dl_info info{};
    link_map* object = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(&TextModule::besideThisCode), &info, reinterpret_cast<void**>(&object),
                 RTLD_DL_LINKMAP) ||
        !object) {
        // A name without a slash makes `dlopen` search the system's library paths.
        return kTextModuleFile;
    }
    // The program itself has no name in the loader's list, and the name it was started by may be a bare one.
    std::error_code error;
    // `l_name` is empty for the program itself. With an error code `read_symlink` gives an empty
    // path instead of throwing, and the result is again the bare file name.
    const std::filesystem::path code = *object->l_name ? std::filesystem::path(object->l_name)
                                                       : std::filesystem::read_symlink("/proc/self/exe", error);
    return code.parent_path() / kTextModuleFile;
}

TextModule::TextModule(std::string language, std::function<std::vector<std::string>()> fontsToPrepare,
                       std::filesystem::path module)
    : _language(std::move(language)), _fontsToPrepare(std::move(fontsToPrepare)), _module(std::move(module)) {}

TextModule::~TextModule() {
    // The task reads members through `this`, so it must end before they go. Unlike `get`, `wait`
    // does not rethrow a failed load here.
    if (_loading.valid()) _loading.wait();
}

void TextModule::startLoading() {
    // A shared future stays valid after `get`, so a load that failed is not tried again.
    if (_loading.valid()) return;
    // A deferred task would never report `ready` to `isReady`.
    _loading = std::async(std::launch::async, [this] {
        return load(_module, _language, _fontsToPrepare ? _fontsToPrepare() : std::vector<std::string>{});
    });
}

bool TextModule::isReady() {
    return _loading.valid() && _loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Typesetter& TextModule::loaded() {
    startLoading();
    // Throws the stored exception again on each call after a failed load.
    return *_loading.get();
}

Size TextModule::measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    return loaded().measure(text, style, wrapWidth);
}

Image TextModule::paint(const std::string& text, const TextStyle& style, float wrapWidth, float pixelsPerUnit) {
    return loaded().paint(text, style, wrapWidth, pixelsPerUnit);
}

}  // namespace platform
