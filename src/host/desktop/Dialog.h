#pragma once

#include <string>
#include <vector>

#include "core/Common.h"

namespace petaloom::desktop {

/// A plain card over the whole game, which any tap closes. It is part of the scene and no window of the system's,
/// so the frame loop goes on while it is up.
class Dialog final : public Node {
public:
    struct Line {
        std::string words;
        float size = 36;
        bool faint = false;
    };

    /// Adds one to the running scene.
    static Ref<Dialog> show(const std::string& title, const std::vector<Line>& lines);

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { removeFromParent(); }

private:
    void layOut(const std::string& title, const std::vector<Line>& lines);
    void draw(Painter& painter) override;
    void fillRounded(Painter& painter, const Rect& area, float radius, Color color) const;

    Ref<Texture> _disc;
    Rect _card;
    Rect _button;
};

}  // namespace petaloom::desktop
