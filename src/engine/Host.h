#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArgument = std::variant<int, std::string>;

/// The application that the game runs under: a Java activity on a phone, a stand-in on the desktop.
class Host {
public:
    virtual ~Host() = default;

    /// Calls the host's method of that name whose parameters match the arguments. Strings are UTF-8.
    /// Returns false, having done nothing, when the host has no such method. Frame thread only.
    virtual bool call(const std::string& method, const std::vector<HostArgument>& arguments = {}) = 0;
};

/// Runs `work` on the frame thread at the start of the next frame. Safe from any thread at any time;
/// work that is still waiting when the director ends, or that comes while none runs, is dropped.
void postToFrameThread(std::function<void()> work);

}  // namespace engine
