/*
 * Draws a picture frame as a quad over the node's bounds, or for a timer as a fan cut to a
 * percentage. Frames enter through setFrame, which also sets the content size, so drawing and
 * layout agree on the measure. The factories hand out null when the lookup brings no texture,
 * while a sprite that is merely empty draws nothing.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& path) {
    auto sprite = make<Sprite>();
    return sprite->setImage(path) ? sprite : nullptr;
}

Ref<Sprite> Sprite::createFromSheet(const std::string& frameName) {
    auto sprite = make<Sprite>();
    sprite->setFrame(assets().sheetFrame(frameName));
    return sprite->_frame.texture ? sprite : nullptr;
}

void Sprite::setFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    setContentSize(_frame.rect.size);
}

bool Sprite::setImage(const std::string& path) {
    setFrame(assets().imageFrame(path));
    return _frame.texture != nullptr;
}

void Sprite::draw(Painter& painter) {
    drawInto(painter, contentBounds());
}

void Sprite::drawInto(Painter& painter, const Rect& area) const {
    if (!_frame.texture) return;
    // Starting at the right edge with a negative width reverses the picture: an area from x 10 to
    // 50 becomes origin 50, width -40.
    const Rect mirrored{{area.right(), area.bottom()}, {-area.size.width, area.size.height}};
    painter.quad({*_frame.texture, getColor(), _blend}, _frame.rect, _flippedX ? mirrored : area);
}

Ref<ProgressTimer> ProgressTimer::create(const std::string& path, Type type) {
    auto timer = make<ProgressTimer>();
    timer->_type = type;
    return timer->setImage(path) ? timer : nullptr;
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison too and is stored as 0.
    _percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw(Painter& painter) {
    if (!frame().texture || _percentage == 0) return;
    const float share = _percentage / 100;
    const Rect& source = frame().rect;
    std::vector<Painter::Corner> corners;
    // Takes a point of the picture in fractions from its bottom-left corner.
    const auto addCorner = [&](Vec2 at) {
        const Vec2 position{at.x * source.size.width, at.y * source.size.height};
        corners.push_back({position, {source.left() + position.x, source.top() - position.y}});
    };
    const auto addOnEdge = [&](float degrees) {
        const Vec2 ray{std::sin(radians(degrees)), std::cos(radians(degrees))};
        // Dividing by the larger component stretches the ray to the square's edge: 45 degrees
        // gives the corner (1, 1).
        addCorner(Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    if (_type == Type::Bar) {
        for (const Vec2 at : {Vec2{0, 0}, Vec2{0, 1}, Vec2{share, 1}, Vec2{share, 0}}) addCorner(at);
    } else {
        addCorner({0.5f, 0.5f});
        addOnEdge(0);
        // The square's corners passed on the way need points of their own, or the fan would cut
        // them off. At 50 percent the edge points lie at 0, 45, 135 and 180 degrees.
        for (float degrees = 45; degrees < 360 * share; degrees += 90) addOnEdge(degrees);
        addOnEdge(360 * share);
    }
    painter.fan({*frame().texture, getColor()}, corners);
}

}  // namespace engine
