/*
 * Draws the next piece for the tray and the next gift. A piece comes from the front part of one
 * table ordered by difficulty, and a higher score opens more of that table, so awkward shapes join
 * in without the easy ones leaving.
 */
#include "board/rules/Dealing.h"

#include <algorithm>

#include "engine/Random.h"

namespace petaloom::rules {
namespace {

/// From easy to awkward. The big square stands twice.
constexpr std::array BlockPickTable = {0,  1,  1,  2,  3,  4,  29, 30, 7, 8, 9,  10, 27, 28, 11, 12, 13, 14,
                                       23, 24, 25, 26, 15, 16, 17, 18, 5, 6, 31, 32, 33, 34, 19, 20, 21, 22};

struct Tier {
    int belowScore;
    int picks;
};
constexpr std::array<Tier, 4> kTiers = {{{150, 8}, {250, 14}, {400, 22}, {550, 32}}};

int picksAt(int score) {
    for (const Tier& tier : kTiers) {
        // The bound itself belongs to the next tier: a score of 149 draws from 8 entries, 150 from
        // 14. From 550 on the whole table is open.
        if (score < tier.belowScore) return tier.picks;
    }
    return BlockPickTable.size();
}

}  // namespace

int drawShape(int score, const SlotTypes& tray) {
    // Draws again until the type is not in the tray. This ends because even the smallest tier
    // holds seven different shapes, and the tray can rule out three at most.
    while (true) {
        const int type = BlockPickTable[engine::randomInt(0, picksAt(score) - 1)];
        if (std::ranges::find(tray, type) == tray.end()) return type;
    }
}

Gift drawGift(bool hasSaws, bool isGaugeFull) {
    const Gift first = hasSaws ? GIFT_SAW_VERTICAL : GIFT_BLOCK_RESET;
    const Gift last = isGaugeFull ? GIFT_BLOCK_RESET : GIFT_FULL_GAUGE;
    // Both ends are included, so the draw relies on the order of the `Gift` values. Without saws
    // and with a full gauge both ends are `GIFT_BLOCK_RESET`, which is then certain.
    return static_cast<Gift>(engine::randomInt(first, last));
}

}  // namespace petaloom::rules
