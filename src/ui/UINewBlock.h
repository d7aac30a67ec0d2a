#pragma once

#include "ui/UIBase.h"

namespace petaloom {

/// Celebrates a block skin that was just won. Granting the skin is the caller's business.
class UINewBlock final : public UIBase {
public:
    void initUI() override;
    bool UITouchBegan(const Touch& touch) override;

    /// `index` is the skin, counted from 0; its spark flies in from `start`.
    void setShow_NewBlock(bool show, int index = 0, Vec2 start = {});

private:
    void Make_UI();
    void touchEvent(Button& sender, TouchPhase phase) override;
    void launchSpark(Vec2 start);
    void Make_Block_Image();
    void removeFlower();
    void close();

    Ref<Sprite> _board;
    Ref<Sprite> _bud;
    Ref<Sprite> _flower;
    Ref<Sprite> _ring;
    Ref<ParticleSystem> _bloom;
    Ref<ParticleSystem> _spark;
    int _nNewBlockIndex = 0;
};

}  // namespace petaloom
