#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The finger, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What happens to a touch that a node has claimed.
enum class TouchMode {
    None,     ///< The node is not asked.
    Share,    ///< The nodes behind it are asked as well.
    Swallow,  ///< Nobody behind it hears of it.
};

enum class Key { Back };

}  // namespace engine
