#pragma once

#include "engine/Node.h"

namespace engine {

/// A window onto a taller container that scrolls up and down, with inertia, a bounce at the ends and a white bar.
/// It is anchored at its bottom-left corner and starts at the container's bottom.
class ScrollView final : public Node {
public:
    ScrollView() : ScrollView({}, 0) {}
    ScrollView(Size size, float innerHeight);

    /// The parent for the rows.
    Node& inner() const { return *_inner; }

    /// Starts fast and slows down. A touch or a jump ends it.
    void scrollToTop(float seconds);
    /// 0 is the top, 100 the bottom.
    void jumpToPercent(float percent);
    /// Whether the finger that is down has started to scroll.
    bool isDragging() const { return _dragging; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    class Bar;

    void update(float seconds) override;
    void coast(float seconds);
    void updateBar(float seconds);
    void halt();
    float offset() const { return _inner->getPosition().y; }
    void setOffset(float y) { _inner->setPosition({0, y}); }
    /// The offset that shows the top; the one that shows the bottom is 0.
    float topOffset() const;
    float overshoot() const;

    Ref<Node> _inner;
    Ref<Node> _bar;
    float _velocity = 0;
    float _lastOffset = 0;
    float _restingFor = 1000;
    bool _held = false;
    bool _dragging = false;
};

}  // namespace engine
