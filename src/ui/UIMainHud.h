#pragma once

#include <array>

#include "ui/EventStatus.h"
#include "ui/UIBase.h"

namespace petaloom {

/// The place of `UIMainHud::getMainHUD_UIPosition` that the effects of a clear fly to.
constexpr int HUD_POSITION_SCORE = 1;

/// The display over the puzzle: score and best score, the gift gauge that turns points into coins, the slide-out
/// options menu and the event's button.
class UIMainHud final : public UIBase {
    PROPERTY(float, PlayTimer, 0);
    PROPERTY(bool, IsOptionShow, false);
    PROPERTY(int, Add_Reward_Jewel_Count, 0);  ///< The coins that the score has reached.
    PROPERTY(int, CurrentRewardLevel, 0);      ///< The level on which the gauge runs.

public:
    bool UITouchBegan(const Touch&) override { return false; }

    void setShow_MainHud(bool show);
    /// The leaves around the screen fade in.
    void First_Action() { First_Action_Normal(true); }
    void First_Action_Normal(bool fadesIn);
    /// With false, the board's game is over.
    void Show_Reset_UI(bool show);
    /// In the world; the zero vector for an unknown index.
    Vec2 getMainHUD_UIPosition(int index) const;

    // The score and its rewards (UIMainHudScore.cpp)
    /// Sets the gauge and the coins earned from the score, without any show.
    void init_GageInfo();
    /// Takes the new-best ribbon away.
    void Game_End_resetting();
    void Change_InGameHud_BonusMode(bool on);

    // The options menu (UIMainHudMenu.cpp)
    void setting_small_option(bool open);

private:
    void Make_UI();
    void makeLeaves();
    void init_Event();
    void tick_for_Hud(float seconds);
    void touchEvent(Button& sender, TouchPhase phase) override;

    void makeScores();
    void makeGauge();
    void setting_Score(float seconds);
    void finishCountUp();
    void announceNewBest();
    void Play_NewBest();
    float gaugePercentage() const;
    void setting_GageInfo();
    void NextAction_GageInfo();
    void Delay_Spine_Action();
    void Delay_Set_Jewel_HudInfo();

    void makeMenu();
    void Change_State_Sound_Effect();
    void useMenuButton(const Button& button);
    void goHome();

    Ref<Sprite> _playBoard;
    Ref<Sprite> _bottomStrip;
    std::array<Ref<Sprite>, 4> _leaves;
    Ref<EventButton> _eventButton;

    Ref<BitmapLabel> _scoreLabel;
    Ref<BitmapLabel> _bestLabel;
    double _shownScore = 0;
    double _scoreStep = 0;  ///< Per frame; 0 between two count-ups.

    Ref<Sprite> _newBestRibbon;
    Ref<Sprite> _newMark;
    Ref<Sprite> _newBestLight;
    Ref<Skeleton> _newBestAnimation;
    bool _hadBestAtShow = true;

    Ref<Sprite> _giftIcon;
    Ref<ProgressTimer> _giftGauge;
    Ref<Sprite> _coinIcon;
    int _rewardGain = 0;  ///< The coins of the last change of level.

    Ref<Button> _pauseButton;
    Ref<Button> _musicOffButton;
    Ref<Button> _musicOnButton;
    Ref<Button> _effectOffButton;
    Ref<Button> _effectOnButton;
    Ref<Button> _homeButton;
};

}  // namespace petaloom
