#pragma once

// A walk past every window, panel and hint that has words on it.

#include <functional>
#include <string>

#include "rig/Game.h"

namespace rig {

/// Called once the stop has come to rest on the screen.
using Visitor = std::function<void(Game& game, const std::string& stop)>;

/// Plays with saves of its own. The event window is a stop only on a date at Christmas.
void tour(const Setup& phone, const Visitor& visit);

}  // namespace rig
