#pragma once

// The phones, dates and saves that the soak plays on, and what may go wrong with a save.

#include "rig/Game.h"
#include "soak/Dice.h"

namespace soak {

/// Any screen, language and date, with the save of a newcomer or of a player some way into the game.
rig::Setup anyPhone(Dice& dice);
/// Often a moment shortly before a day, a year or the Christmas event begins or ends.
std::int64_t anyDate(Dice& dice);
/// Removes, garbles or replaces one value. Returns its key.
std::string damageValue(engine::StoredValues& save, Dice& dice);

}  // namespace soak
