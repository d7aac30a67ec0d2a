#pragma once

#include "ui/UIBase.h"

namespace petaloom {

/// The offer to go on with a lost game for a reward video. It stands for five seconds; then the game ends.
class UIRetry final : public UIBase {
public:
    bool UITouchBegan(const Touch&) override { return false; }

    void setShow_UIRetry(bool show);
    /// The continue. Does nothing unless the offer is up.
    void Reward_video_Bonus();

private:
    void Make_UI();
    void touchEvent(Button& sender, TouchPhase phase) override;
    void Textbutton_control();
    void End_Game();

    Ref<BitmapLabel> _scoreLabel;
    Ref<ProgressTimer> _countdownRing;
    Ref<Button> _videoButton;
    Ref<Label> _declineLabel;
};

}  // namespace petaloom
