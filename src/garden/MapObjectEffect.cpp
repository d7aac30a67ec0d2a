/*
 * Puts a page's ambient effects on the map, each as a looping skeleton or as a flip book of single
 * images, depending on the row's type. Rows of another type, and rows whose skeleton or frames are
 * not to be had, add nothing.
 */
#include "garden/MapObjectEffect.h"

#include "core/GameManager.h"

namespace petaloom {
namespace {

constexpr Size kFrameSize{330, 330};
/// Frames are numbered with two digits, whatever count a damaged table names.
constexpr int kLastFrameNumber = 99;

/// Shows its frames, rests unseen, and starts again. Null without frames.
Ref<Sprite> makeFlipBook(const MapEffectData& row) {
    std::vector<SpriteFrame> frames;
    // A FrameCount of 5 loads images 01 to 04, and one of 250 stops at 99.
    for (int number = 1; number < row.FrameCount && number <= kLastFrameNumber; ++number) {
        const auto path = formatted("MapObjectImage/object/%s%02d.png", row.EffectName.c_str(), number);
        frames.push_back(assets().imageFrame(path, kFrameSize));
    }
    if (frames.empty()) return nullptr;

    auto sprite = make<Sprite>();
    // Hidden until the loop's first show, so the sprite is not seen before its animation starts.
    sprite->setVisible(false);
    sprite->run(
        forever(show(), animate(row.FrameSpeed / 1000, std::move(frames)), hide(), delay(row.DelayTime / 1000)));
    return sprite;
}

}  // namespace

void MapObjectEffect::Make_MapEffct_at_Index(MapBase& layer, int page) {
    attach(layer, page);
    const int current = gameManager().getUserData_Current_MapClearIndex();
    for (const MapEffectData& row : pageData().effects) {
        // The current object counts as reached even before it is built: at position 4, effects of
        // places 0 to 4 appear, while MapObject shows finished objects only for 0 to 3.
        if (gardenPosition(row.ObjectIndex) <= current) Make_Map_Effect(row);
    }
}

void MapObjectEffect::Make_Map_Effect(const MapEffectData& row) {
    if (row.type == MAP_ART_SKELETON) {
        if (const auto skeleton = makeSkeleton(row.EffectName)) {
            skeleton->play(row.ActionName, true);
            stand(skeleton, row.PosX, row.PosY);
        }
    } else if (row.type == MAP_ART_SPRITE) {
        if (const auto flipBook = makeFlipBook(row)) stand(flipBook, row.PosX, row.PosY);
    }
}

}  // namespace petaloom
