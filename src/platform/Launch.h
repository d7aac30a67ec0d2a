#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Director.h"

namespace platform {

/// What a host decides about a run.
struct Launch {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::optional<engine::Size> screen{};  ///< By default 9:16, as large as fits the display.
    std::optional<std::uint32_t> seed{};   ///< By default a new one every run.
    std::string textLanguage{};            ///< See `PangoTypesetter`.
    std::function<bool()> takeBackKey{};   ///< See `FrameLoop`.
};

/// Runs the application in a window, on the calling thread, until it ends or `stop` is set.
/// Throws, with a message for the player, when it cannot start or when its last changes could not be saved.
void runInWindow(engine::Application& application, engine::Host& host, const Launch& launch,
                 const std::atomic<bool>& stop);

}  // namespace platform
