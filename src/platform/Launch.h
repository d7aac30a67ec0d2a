#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"

namespace platform {

class StartFiles;

/// What a host decides about a run.
struct Launch {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::optional<engine::Size> screen{};     ///< By default 9:16, as large as fits the display.
    std::optional<std::uint32_t> seed{};      ///< By default a new one every run.
    std::string textLanguage{};               ///< See `PangoTypesetter`.
    std::function<bool()> takeBackKey{};      ///< See `FrameLoop`.
    std::function<void()> afterFirstFrame{};  ///< Runs on the frame thread once the first frame is out.
};

/// Runs the application in a window, on the calling thread, until it ends or `stop` is set.
/// Throws, with a message for the player, when it cannot start or when its last changes could not be saved.
void runInWindow(engine::Application& application, engine::Host& host, const Launch& launch,
                 const std::atomic<bool>& stop);

/// Where the fonts lie that the last start opened, to be loaded while the window opens. The start waits for each,
/// and its list may have been damaged, so these are only a few, and only files that are there.
std::vector<std::string> fontsOpenedLastTime(const StartFiles& files);

}  // namespace platform
