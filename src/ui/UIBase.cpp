#include "ui/UIBase.h"

#include "core/GameManager.h"

namespace petaloom {

void UIBase::initUI() {
    const Rect& area = visibleArea();
    logLine("visibleSize x = %f, visibleSize y = %f, origin x = %f  origin y = %f, ", area.size.width, area.size.height,
            area.origin.x, area.origin.y);
    _fScaleSize = gameManager().getGameScaleSize();
}

Ref<Button> UIBase::addButton(Node& parent, const std::string& image, Vec2 position, int z) {
    const auto handler = [this](Button& sender, TouchPhase phase) { touchEvent(sender, phase); };
    return parent.add(Button::create(image, handler), position, z);
}

}  // namespace petaloom
