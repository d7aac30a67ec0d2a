/*
 * Fetches the layout scale for a window, which is 1 until `initUI` runs, and routes its buttons to
 * its `touchEvent`.
 */
#include "ui/UIBase.h"

#include "core/GameManager.h"

namespace petaloom {

void UIBase::initUI() {
    const Rect& area = visibleArea();
    logLine("visibleSize x = %f, visibleSize y = %f, origin x = %f  origin y = %f, ", area.size.width, area.size.height,
            area.origin.x, area.origin.y);
    _fScaleSize = gameManager().getGameScaleSize();
}

Button::Callback UIBase::buttonHandler() {
    // Holds a bare `this`, so the handler must not be called once the window is gone.
    return [this](Button& sender, TouchPhase phase) { touchEvent(sender, phase); };
}

Ref<Button> UIBase::addButton(Node& parent, const std::string& image, Vec2 position, int z) {
    return parent.add(Button::create(image, buttonHandler()), position, z);
}

}  // namespace petaloom
