#pragma once

#include <functional>
#include <string>

namespace petaloom::desktop {

std::string mailtoLink(const std::string& address, const std::string& subject, const std::string& body);

/// Hands the link to the system's browser or mail program and does not wait for it.
/// When the system has none, `onFailure` is called, at once or in a later frame.
void openLink(std::string link, std::function<void()> onFailure);

}  // namespace petaloom::desktop
