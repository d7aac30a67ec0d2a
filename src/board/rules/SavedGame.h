#pragma once

#include <string>
#include <string_view>

#include "board/rules/Shapes.h"

namespace petaloom::rules {

/// A game in progress, and the two texts that it is stored as.
struct SavedGame {
    Grid grid;
    int score = 0;
    SlotTypes tray{SLOT_DEAL_NEW, SLOT_DEAL_NEW, SLOT_DEAL_NEW};

    /// Takes any text. A missing field is 0; what the game could not have written is made playable: an unknown
    /// skin becomes the first, an unknown shape is dealt anew and a negative score is 0.
    static SavedGame read(std::string_view boardText, std::string_view infoText, int skinCount);

    /// "3/0/.../0/": every tile's skin, row by row from the bottom.
    std::string boardText() const;
    /// "120/4/-1/27": the score and the three slots.
    std::string infoText() const;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

}  // namespace petaloom::rules
