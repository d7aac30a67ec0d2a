#pragma once

#include "ui/RewardEffects.h"
#include "ui/UIBase.h"

namespace petaloom {

/// The window of the seasonal event: its rules, the time left, the gauge towards the next gift, and the claim.
class UIEvent final : public UIBase {
    PROPERTY(Ref<Node>, Parent_Event, nullptr);  ///< Carries the buttons and texts.
    PROPERTY(int, UI_Type, 0);

public:
    void initUI() override;
    bool UITouchBegan(const Touch& touch) override;

    /// Opens only while an event runs.
    void setShow_Event_UI(bool show, int unused = 0);

private:
    void Make_UI();
    void addButtons();
    void setting_Event_UI();
    void setting_gage();
    void tick_for_TimeSale(float seconds);
    void close();
    void touchEvent(Button& sender, TouchPhase phase) override;
    void get_Reward_spineAction();
    void Delay_Spine_Action();
    void Delay_Spine_Action2();

    Ref<Button> _dimmer;
    Ref<Sprite> _board;
    Ref<Button> _closeButton;
    Ref<Label> _timeLabel;
    Ref<Label> _claimLabel;
    Ref<Label> _playLabel;
    Ref<Label> _stepLabel;
    Ref<ProgressTimer> _gauge;
    Ref<Sprite> _present;
    Ref<ParticleSystem> _readyGlow;
    GiftBox _box;
    bool _claiming = false;  ///< From the press until the gift is paid.
};

}  // namespace petaloom
