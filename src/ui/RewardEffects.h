#pragma once

// The gift box and the flying coin, as the result panel, the garden and the event window show them.

#include <functional>

#include "core/Common.h"

namespace petaloom {

/// A gift box that grows, waits, springs open and vanishes. It keeps its timing even without its pictures.
class GiftBox {
public:
    /// From the moment it starts to open until it is gone.
    static constexpr float kOpeningSeconds = 1.65f;

    /// Reads the skeleton; once, with the owner's layout.
    void load();
    /// Replaces a box that is still closed. `onReady` comes 1.5 s later and is expected to `open` it.
    void present(Node& parent, Vec2 position, std::function<void()> onReady);
    void open();
    /// Takes a closed box away; its `onReady` never comes.
    void dismiss() { discard(_pBoxAnimation); }
    /// From `present` until `open` or `dismiss`.
    bool isClosed() const { return _pBoxAnimation != nullptr; }

private:
    Ref<const SkeletonData> _pBoxSkeletonData;
    Ref<Skeleton> _pBoxAnimation;
};

/// Adds a hidden, transparent coin with a sparkle at `sparkleZ` and the gain written under it.
Ref<Sprite> addGainCoin(Node& parent, Vec2 position, int gain, int sparkleZ);

/// After `wait` a big coin appears at `from` and flies to `to`; `onArrival` comes 1.6 s after it appeared.
void flyCoin(Node& parent, Vec2 from, Vec2 to, int gain, float wait, std::function<void()> onArrival);

/// Adds the icon of a granted item, which pops up with its count, flies to `to`, calls back and vanishes.
Ref<Sprite> flyItem(Node& parent, const char* icon, Vec2 from, Vec2 to, int count, std::function<void()> onArrival);

}  // namespace petaloom
