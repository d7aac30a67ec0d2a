#pragma once

// What a player sees on the screen, and so may aim a finger at. All points are in the world.

#include <vector>

#include "rig/Game.h"

namespace soak {

using namespace rig;

/// The middles of the buttons below `root` that are shown on the screen, except those with the picture `but`.
std::vector<Vec2> buttonPoints(const Game& game, const Node& root, const std::string& but = "");
/// The same for whatever else answers a touch: pieces, items, balloons, signs, garden objects, a tutorial's marks.
std::vector<Vec2> thingPoints(const Game& game);
/// The front-most window, the title included and the two displays not; null when none is open.
Ref<Node> frontWindow();
/// Whether a game that counts is on, with nothing over its board.
bool isBoardOpen();

/// The name of the node's class.
std::string nameOf(const Node& node);

/// Waits as a slow phone does, in long frames, which gets the soak through many more games.
void idle(Game& game, float seconds);

}  // namespace soak
