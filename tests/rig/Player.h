#pragma once

// A player of the board, who looks at it and moves by touches alone.

#include "rig/Game.h"

namespace rig {

enum class Aim {
    Survive,  ///< Clears lines and keeps the blocks together.
    Lose,     ///< Scatters them.
};

/// Drags the piece that serves the aim best to its place. False when none fits or the board did not take it.
/// It draws no random numbers.
bool playMove(Game& game, Aim aim = Aim::Survive);
/// Makes bad moves until the game is over; throws when the board stops taking them.
void playUntilLost(Game& game);

bool isInLesson();
/// Does the one thing that the lesson's hand shows at the moment, if it shows any.
void followHand(Game& game);
/// Follows the hand until free play begins; throws when it does not.
void playLessons(Game& game);

}  // namespace rig
