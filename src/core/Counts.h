#pragma once

// Arithmetic for numbers from the save or a table, either of which may be damaged.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Director.h"

namespace petaloom {

/// The sum, stopping at the ends of int.
constexpr int saturatingAdd(int a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

/// A stored number that cannot be negative; one that is reads as 0.
inline int storedCount(const std::string& key) {
    return std::max(0, engine::store().getInt(key));
}

}  // namespace petaloom
