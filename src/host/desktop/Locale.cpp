/*
 * Reads the user's locale from the environment and translates it into the game's language code,
 * and that code into a standard tag.
 */
#include "host/desktop/Locale.h"

#include <cctype>
#include <cstdlib>

namespace petaloom::desktop {

std::string systemLocale() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

std::string gameLanguage(std::string locale) {
    for (char& letter : locale) letter = letter == '-' ? '_' : std::tolower(static_cast<unsigned char>(letter));
    // Must come before the cut below, which would leave just "zh". "zh-Hant-TW" has become
    // "zh_hant_tw" by now and gives "zt"; "pt_BR.UTF-8" falls through to "pt".
    for (const char* traditional : {"zh_tw", "zh_hk", "zh_mo", "zh_hant"}) {
        if (locale.starts_with(traditional)) return "zt";
    }
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::string languageTag(const std::string& code) {
    if (code == "zt") return "zh-tw";
    return code == "zh" ? "zh-cn" : code;
}

}  // namespace petaloom::desktop
