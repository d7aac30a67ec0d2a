#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rig/Game.h"

namespace bench {

/// Moves the finger, if it likes, before a frame of the scene. Returns false once the scene is over.
using Finger = std::function<bool(rig::Game&)>;

/// A stretch of play whose frames are timed.
struct Scene {
    std::string name;
    rig::Setup setup;
    /// Plays up to the scene, and returns what the finger does in it.
    std::function<Finger(rig::Game&)> leadUp;
    /// If there is one, the timing starts with the frame that first shows this picture.
    const char* cue = nullptr;
    /// How long the scene lasts. With none, it lasts until its finger is done.
    float seconds = 5;
};

std::vector<Scene> scenes();

}  // namespace bench
