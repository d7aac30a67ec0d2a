#pragma once

#include <array>

#include "ui/EventStatus.h"
#include "ui/RewardEffects.h"
#include "ui/UIBase.h"

namespace petaloom {

/// The display over the garden: the coins, the buttons around the edge, and the panel in which a built object's
/// skin is chosen. Coins won in the garden fly to its coin board.
class UIGardenHud : public UIBase {
    PROPERTY(float, PlayTimer, 0);
    PROPERTY(bool, IsPlayUI, true);               ///< False while the skin panel has taken the play button's place.
    PROPERTY(bool, IsPlayGetJewelAction, false);  ///< The gift box runs, and no button answers.

public:
    /// What the balloon's gift box holds.
    static constexpr int kGiftCoins = 50;

    bool UITouchBegan(const Touch&) override { return false; }

    static Vec2 playButtonPlace();

    void setShow_GardenHud(bool show);
    /// Refreshes the marker of a mission that can be claimed.
    void setting_GardenUI_Infomation();
    void change_UI_position_BlockChange(bool /*open*/) {}

    // The skin panel (GardenSkinPanel.cpp)
    /// Opens the panel for the object of that 1-based row, or closes it when it is open for the same one.
    void Setting_Object_Info(int page, int row);
    /// Slides the play button in and the panel out, or the reverse.
    void Change_UI_Mode(bool normal);
    /// Unlocks the second skin of the open object and puts it on.
    void ChangeObject_after_ShowAds();

    // Rewards (GardenRewards.cpp)
    /// Shows the coins of a mission, which are already stored, flying to the board.
    void GetCoinAction_Play();
    /// Opens the balloon's gift box and pays its coins.
    void getJewelsAction_for_GardenAdsShow();

private:
    static constexpr int kFirstSkin = 0;
    static constexpr int kSecondSkin = 1;

    /// One of the two places on the skin panel.
    struct SkinChoice {
        Ref<Button> button;
        Ref<Sprite> icon;
        Ref<Sprite> mark;
    };

    void Make_UI();
    void init_Make_EventUI();
    void startTick();
    void stopTick();
    void tick_for_Hud(float seconds);
    void setting_Coins(float seconds);
    bool answers(const Button& sender) const;
    void touchEvent(Button& sender, TouchPhase phase) override;
    void leaveForPuzzle();

    void makeSkinPanel();
    void Selection_Controller(int skin);
    void Object_Change_Controll(bool second);
    void markSkin(int skin);
    int skinCode() const;

    void GetCoinAction_End() { startTick(); }
    void Delay_Spine_Action();
    void getGem_Action_End();

    Ref<Sprite> _coinBoard;
    Ref<BitmapLabel> _coinLabel;
    Ref<Button> _playButton;
    Ref<Button> _optionsButton;
    Ref<Button> _missionsButton;
    Ref<Button> _blockSkinButton;
    Ref<EventButton> _eventIcon;
    Ref<Sprite> _missionMarker;
    Ref<Sprite> _skinPanel;
    std::array<SkinChoice, 2> _skins;
    Ref<Sprite> _videoMark;
    float _fShowCoin = 0;  ///< The coins as far as the label has counted.
    float _fCoinStep = 0;
    int _nInfoMapIndex = 0;
    int _nInfoObjectIndex = 0;  ///< 0 while the panel is closed.
    int _nSelectSkin = kFirstSkin;
    GiftBox _giftBox;
};

}  // namespace petaloom
