#pragma once

// The measures, marks and small animations that several of the board's files share.

#include <vector>

#include "board/rules/Shapes.h"
#include "core/Common.h"

namespace petaloom {

constexpr float kTileSize = 80;
constexpr float kBlockScale = 0.9f;
constexpr float kTrayCellSize = 32;
constexpr float kTrayScale = 0.5f;
/// How far above the finger a piece or an item is carried, so that the finger does not hide it.
constexpr Vec2 kAboveFinger{0, 200};
/// The opacity of a tray piece that cannot be played.
constexpr int kDimmed = 85;
/// The opacity of the lesson's piece while it still has to be turned.
constexpr int kAwaitingTurn = 155;
/// The scale of an item's icon at rest.
constexpr float kIconScale = 0.5f;
constexpr Vec2 kGaugePosition{-290, -415};

/// The slot that a lesson's piece stands in.
constexpr int kLessonSlot = 1;

// The finished games after which the board offers more.
constexpr int kGamesForGauge = 2;  ///< With it come the block reset and the balloon.
constexpr int kGamesForSaws = 7;
/// Of the saws and of the block reset in a game, and of the balloon in a day.
constexpr int kMostUses = 11;

constexpr int kBlockResetAction = 10;
constexpr const char* kFreeTagName = "tag_free";

constexpr int kDragCanText = 37;
constexpr int kTapToTurnText = 38;

constexpr Vec2 slotHome(int slot) {
    return {-120 + 180 * slot, -400};
}

/// Where a cell lies from the middle of its shape, in tray pixels.
Vec2 fromShapeCentre(int type, Vec2 offset);

/// One turn in three seconds.
ActionPtr spinForever();

/// 0, `step`, twice `step` and so on.
std::vector<float> staggered(std::size_t count, float step);

template <class List>
void swapAtRandom(List& list, int swaps) {
    const int last = static_cast<int>(list.size()) - 1;
    for (int swap = 0; swap < swaps && last >= 0; ++swap) {
        const int one = randomInt(0, last);
        std::swap(list[one], list[randomInt(0, last)]);
    }
}

/// The sizes that flowers bloom to, in a new order at every `shuffle`.
class BloomScales {
public:
    void shuffle() { swapAtRandom(_scales, 50); }
    float operator[](std::size_t flower) const { return _scales[flower % _scales.size()]; }

private:
    static constexpr std::array BLOOM_SCALES = {1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 2.0f};

    std::array<float, BLOOM_SCALES.size()> _scales = BLOOM_SCALES;
};

}  // namespace petaloom
