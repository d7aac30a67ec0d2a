#pragma once

// A sensible player's way to the board from wherever the game stands. It takes touches and patience only: no
// restart, no back key, no video, no skipping of a tutorial and no call into the game.

#include "rig/Player.h"
#include "soak/Dice.h"

namespace soak {

/// Does the next thing on that way or, on the board, makes a move. True when an open board took the move.
bool carryOn(rig::Game& game, Dice& dice, rig::Aim aim);
/// Carries on until a move is taken. False when minutes of that lead nowhere.
bool findWayBack(rig::Game& game, Dice& dice);

}  // namespace soak
