/*
 * Scrolls by moving the inner node: touches set its offset directly, and `update` measures the
 * speed of a drag, lets it coast after release and fades the bar. With a view 400 high and 1000 of
 * content, the offset runs from -600 at the top to 0 at the bottom. A glide is an action on the
 * same node, so whatever takes over the offset calls `halt` first.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kTopSpeed = 4000;
constexpr float kSlowestSpeed = 10;
// How fast speed and overshoot die away, per second.
constexpr float kFriction = 3.5f;
constexpr float kEdgeFriction = 30;
constexpr float kSpringBack = 12;

constexpr float kBarWidth = 6;
constexpr float kBarInset = 2;
constexpr float kBarOpacity = 150;

}  // namespace

/// A plain white rectangle.
class ScrollView::Bar final : public Node {
    void draw(Painter& painter) override {
        if (!_white) _white = director().services().renderer.createTexture({1, 1, {255, 255, 255, 255}});
        if (_white) painter.quad({*_white, getColor()}, {{}, {1, 1}}, contentBounds());
    }

    Ref<Texture> _white;
};

ScrollView::ScrollView(Size size, float innerHeight) {
    setContentSize(size);
    setTouchMode(TouchMode::Swallow);
    clipChildren();
    enableUpdate();
    _inner = add(make<Node>(), {});
    _inner->setContentSize({size.width, innerHeight});
    _bar = add(make<Bar>(), {}, 1);
    if (innerHeight < size.height) setOffset(topOffset());
    _lastOffset = offset();
}

float ScrollView::topOffset() const {
    return getContentSize().height - _inner->getContentSize().height;
}

float ScrollView::overshoot() const {
    // Content shorter than the view has a positive top offset. Both limits then equal it, so the
    // rows rest against the top edge.
    return offset() - std::clamp(offset(), topOffset(), std::max(topOffset(), 0.0f));
}

void ScrollView::halt() {
    _inner->stopAllActions();
    _velocity = 0;
}

void ScrollView::scrollToTop(float seconds) {
    halt();
    auto glide = moveTo(seconds, {0, topOffset()});
    // Half-way through the time, 1 - 0.5^5, or 97% of the way, is done.
    glide->setEase([](float t) { return 1 - std::pow(1 - t, 5.0f); });
    _inner->run(std::move(glide));
}

void ScrollView::jumpToPercent(float percent) {
    halt();
    setOffset(mix(topOffset(), std::max(topOffset(), 0.0f), std::clamp(percent / 100, 0.0f, 1.0f)));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch.location)) return false;
    halt();
    _held = true;
    _dragging = false;  // A row that was removed under the finger has not passed on the end of its touch.
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!_held) return;
    const float fingerY = convertFromWorld(touch.location).y;
    if (!_dragging) _dragging = std::abs(fingerY - convertFromWorld(touch.startLocation).y) >= kDragThreshold;
    if (!_dragging) return;
    // Only the latest step counts, so the content does not jump by the threshold when a drag
    // starts. Past an end it follows at half the finger's pace.
    const float pull = fingerY - convertFromWorld(touch.previousLocation).y;
    setOffset(offset() + (overshoot() == 0 ? pull : pull / 2));
}

void ScrollView::onTouchEnded(const Touch&) {
    _held = _dragging = false;
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
    _velocity = 0;
}

void ScrollView::update(float seconds) {
    // A finger that is down without dragging takes neither branch, so the content stays where it
    // was caught.
    if (_dragging && seconds > 0) {
        // Smoothed over a few frames, since move events do not come once a frame.
        _velocity = std::clamp(mix(_velocity, (offset() - _lastOffset) / seconds, 0.4f), -kTopSpeed, kTopSpeed);
    } else if (!_held) {
        coast(seconds);
    }
    updateBar(seconds);
    // Must come last: both the speed and the bar's resting time compare against the previous
    // frame's offset.
    _lastOffset = offset();
}

void ScrollView::coast(float seconds) {
    setOffset(offset() + _velocity * seconds);
    const float beyond = overshoot();
    _velocity *= std::exp(-(beyond == 0 ? kFriction : kEdgeFriction) * seconds);
    if (std::abs(_velocity) < kSlowestSpeed) _velocity = 0;
    // Exponential decay makes the return depend little on the frame rate. An overshoot of 20
    // shrinks to about 16.4 in 1/60 s, and less than half a unit snaps to the limit.
    const float remaining = std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-kSpringBack * seconds);
    setOffset(offset() - beyond + remaining);
}

void ScrollView::updateBar(float seconds) {
    _restingFor = _dragging || offset() != _lastOffset ? 0 : _restingFor + seconds;
    const bool scrolls = topOffset() < 0;
    // Fully shown for the first 1/3 s of rest, at 75 after 0.5 s and gone after 2/3 s.
    _bar->setOpacity(scrolls ? static_cast<int>(kBarOpacity * std::clamp(2 - 3 * _restingFor, 0.0f, 1.0f)) : 0);
    // From here on the top offset is negative, so the division by it below is defined.
    if (!scrolls) return;
    const Size view = getContentSize();
    const float track = view.height - 2 * kBarInset;
    const float length = track * view.height / _inner->getContentSize().height;
    _bar->setContentSize({kBarWidth, length});
    _bar->setPosition({view.width - kBarInset - kBarWidth, kBarInset + (track - length) * offset() / topOffset()});
}

}  // namespace engine
