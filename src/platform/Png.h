#pragma once

// PNG files, checked without being decoded, and decoded without ever being whole in memory.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Renderer.h"

namespace platform {

/// The size in pixels; nothing for a file that is no PNG, is cut short or fails a checksum.
std::optional<engine::Size> checkPng(std::string_view png);
/// The size in pixels that a PNG file's header gives, without a look at the rest.
std::optional<engine::Size> pngSize(std::string_view png);

using StripHandler = std::function<void(int top, const engine::Image& strip)>;

/// Hands over the pixels a few rows at a time, from the top. Returns whether it got to the bottom. The checksums of
/// the chunks are left to `checkPng`, which the file has passed once already.
bool decodePng(std::string_view png, const StripHandler& take);

}  // namespace platform
