/*
 * Covers each plot whose saved state is still OBJECT_STATE_BEFORE and keeps the cover together
 * with its table row, so that a later clear can find it by target. A clear forgets the matching
 * covers at once but leaves their sprites on the map, where they fade behind the dust and the
 * broom and then remove themselves.
 */
#include "garden/MapBeforeObjs.h"

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

/// A cover starts this far below the position in its row.
constexpr int kCoverDrop = 105;

}  // namespace

void MapBeforeObjs::Make_MapBeforeObject_at_Index(MapBase& layer, int page) {
    attach(layer, page);
    for (const MapBeforeObjectData& row : pageData().befores) {
        const int state = gameManager().getUserData_MapClearIndex(gardenPosition(row.TargetIndex));
        if (state == OBJECT_STATE_BEFORE) Make_MapBeforeObject(row);
    }
}

void MapBeforeObjs::Make_MapBeforeObject(const MapBeforeObjectData& row) {
    const auto sprite = makeSeasonalSprite("MapObjectImage/Map/before/" + row.SpriteName + ".png");
    if (!sprite) return;
    put(sprite, onPage(row.PosX, row.PosY) - Vec2{0, kCoverDrop}, row.Zorder);
    sprite->setAnchor(kMiddleBottom);
    sprite->setScale(2);
    // The cover points into the page's table instead of copying the row, so the table must stay in
    // place for as long as covers are held.
    _vecBeforeObjs.push_back({sprite, &row});
}

void MapBeforeObjs::Clear_Cloud_Action(int page, int target) {
    if (page != getMapIndex()) return;
    const auto isSwept = [target](const Cover& cover) { return cover.row->TargetIndex == target; };

    Rect lastSwept;
    for (const Cover& cover : _vecBeforeObjs) {
        if (!isSwept(cover)) continue;
        // Dust and broom are placed only once, so where several covers share a target the last one
        // decides where.
        lastSwept = cover.sprite->getBoundingBox();
        cover.sprite->run(sequence(delay(3), fadeOut(0.7f + 0.3f * randomReal()), callWithNode(Delete_Sprite)));
    }
    std::erase_if(_vecBeforeObjs, isSwept);
    raiseDust(lastSwept);
    swingBroom(lastSwept);
}

void MapBeforeObjs::raiseDust(const Rect& plot) {
    const auto dust = putParticles("particle/dust.plist", plot.centre(), 10);
    dust->setGlobalZ(100);
    // Half the plot's size to either side of its centre spreads the dust over the whole plot.
    dust->setPositionVariance(plot.size.centre());
    dust->setVisible(false);
    dust->run(sequence(delay(3.2f), show()));
}

void MapBeforeObjs::swingBroom(const Rect& plot) {
    const Vec2 middle = plot.centre();
    const auto pointBetween = [&](float left, float right) {
        const float x = randomReal(left, right);
        // On a plot 300 high, the strokes end between its bottom and 250, never in the top sixth.
        return Vec2{x, randomReal(plot.bottom(), middle.y + plot.size.height / 3)};
    };
    const Vec2 onTheLeft = pointBetween(plot.left(), middle.x);
    const Vec2 onTheRight = pointBetween(middle.x, plot.right());
    const auto strokeTo = [](Vec2 point) { return sequence(easeSineOut(moveTo(0.5f, point)), delay(0.5f)); };

    // Counted from the start, the broom reaches the left at 1.5 seconds, the right at 2.5 and the
    // middle at 3.5. The covers begin to fade at 3, as the last stroke starts, and the dust shows
    // at 3.2.
    putTool("broom", middle)
        ->run(sequence(fadeIn(0.5f), call(Play_delay_sound), delay(0.5f), strokeTo(onTheLeft), call(Play_delay_sound),
                       strokeTo(onTheRight), call(Play_delay_sound), strokeTo(middle), fadeOut(0.3f), removeSelf()));
}

void MapBeforeObjs::Delete_Objects() {
    takeAllOffMap();
    _vecBeforeObjs.clear();
}

void MapBeforeObjs::Delete_Sprite(Node& node) {
    node.removeFromParent();
}

void MapBeforeObjs::Play_delay_sound() {
    playSound("sound/Effect_brush.wav");
}

}  // namespace petaloom
