#pragma once

#include <vector>

#include "ui/UIBase.h"

namespace petaloom {

class UIBlockItem;

/// The side panel in which the player picks the block skins that new pieces may take.
class UISelectBlock final : public UIBase {
public:
    void initUI() override;
    bool UITouchBegan(const Touch&) override { return false; }

    /// A toggle: true opens the panel while it is hidden, and every other call closes it.
    void setShow_SelectBlock(bool show);

private:
    void Make_UI();
    void open();
    void close();
    void Delay_Invisible() { setVisible(false); }
    void touchEvent(Button& sender, TouchPhase phase) override;
    void Tutorial_Action();
    void Make_Effect_for_KeyOpen(Node& row);

    Ref<Sprite> _board;
    Ref<ScrollView> _list;
    std::vector<Ref<UIBlockItem>> _rows;  ///< From the bottom of the list, which is the last skin.
};

}  // namespace petaloom
