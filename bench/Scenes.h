#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rig/Game.h"

namespace bench {

/// A stretch of play whose frames are timed.
struct Scene {
    std::string name;
    rig::Setup setup;
    /// Plays up to the scene, and returns where a finger that is still down will lift to set it off.
    std::function<engine::Vec2(rig::Game&)> leadUp;
    /// If there is one, the timing starts with the frame that first shows this picture.
    const char* cue = nullptr;
    float seconds = 5;
};

std::vector<Scene> scenes();

}  // namespace bench
