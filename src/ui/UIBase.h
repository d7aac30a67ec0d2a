#pragma once

#include "core/Common.h"

namespace petaloom {

/// The base of every window. A window is made once, builds its nodes when it is first shown, and from then on is
/// only shown and hidden. Its input comes through its buttons.
class UIBase : public Node {
public:
    /// Called once, right after the manager has added the window.
    virtual void initUI();

    /// True keeps the touch from the windows in front of this one.
    virtual bool UITouchBegan(const Touch&) { return true; }
    virtual void UITouchEnded(const Touch&) {}
    virtual void UIShow() { setVisible(true); }
    virtual void initPosition() {}

protected:
    /// Hears every button that `addButton` made or that was given the `buttonHandler`.
    virtual void touchEvent(Button& /*sender*/, TouchPhase /*phase*/) {}
    Button::Callback buttonHandler();
    Ref<Button> addButton(Node& parent, const std::string& image, Vec2 position, int z);

    float _fScaleSize = 1;  ///< The game manager's layout scale.
    bool _bUIMade = false;
};

}  // namespace petaloom
