#pragma once

#include <string>

namespace petaloom::desktop {

/// The locale of the user's messages, such as "pt_BR.UTF-8"; empty when none is set.
std::string systemLocale();

/// The code that the game knows a locale's language by: its first letters, but "zt" for Traditional Chinese.
std::string gameLanguage(std::string locale);

/// The standard tag for one of the game's language codes.
std::string languageTag(const std::string& code);

}  // namespace petaloom::desktop
