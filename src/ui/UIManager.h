#pragma once

#include <vector>

#include "core/Common.h"

namespace petaloom {

class UIBase;
class UIEvent;
class UIGardenHud;
class UIMainHud;
class UINewBlock;
class UINewScore;
class UIPopup;
class UIQuest;
class UIRetry;
class UISelectBlock;
class UITitle;

/// The panel that `UIManager::UIShow_UIPupup` is asked for.
enum PopupType : int {
    POPUP_RESULT = 0,
    POPUP_OPTIONS = 1,
    POPUP_PLAY_GAMES = 2,
    POPUP_EXIT = 3,
    POPUP_REVIEW = 4,
    POPUP_NEED_COINS = 5,
    POPUP_GARDEN_OPTIONS = 6,
    POPUP_NEW_BLOCK = 7,
    POPUP_GARDEN_TUTORIAL = 8,
    POPUP_ASK_VIDEO = 9,
    POPUP_FIRST_WATERCAN = 12,
    POPUP_BUY_SAW_VERTICAL = 13,
    POPUP_BUY_SAW_HORIZONTAL = 14,
    POPUP_COINS_FOR_VIDEO = 21,
    POPUP_BUY_BLOCK_RESET = 22,
    POPUP_GIFT_SAW_VERTICAL = 23,
    POPUP_GIFT_SAW_HORIZONTAL = 24,
    POPUP_GIFT_BLOCK_RESET = 25,
    POPUP_GIFT_FULL_GAUGE = 26,
    POPUP_FIRST_ROTATION = 27,
};

/// The values of the popup's `UI_Type`, the panel on show. The item panel has the `BuyItemType` of its item.
enum PanelType : int {
    PANEL_NONE = 0,
    PANEL_OPTIONS = 1,
    PANEL_GARDEN_OPTIONS = 2,
    PANEL_EXIT = 3,
    PANEL_PLAY_GAMES = 4,
    PANEL_REVIEW = 5,
    PANEL_NEED_COINS = 6,
    PANEL_NEW_BLOCK = 7,
    PANEL_GARDEN_TUTORIAL = 8,
    PANEL_ASK_VIDEO = 9,
    PANEL_FIRST_USE = 11,
    PANEL_COINS_FOR_VIDEO = 21,
    PANEL_RESULT = 100,
};

/// What `UIManager::Show_Hud_Refresh_UI` refreshes.
enum HudRefresh : int { HUD_REFRESH_BOTTOM_STRIP = 0, HUD_REFRESH_NEW_BEST = 1 };

/// Owns and layers the windows, opens and closes them for the rest of the game, and decides what the back key
/// does. A call for a window that does not exist yet does nothing.
class UIManager : public Node {
    PROPERTY(Ref<petaloom::UIMainHud>, UIMainHudWnd, nullptr);
    PROPERTY(Ref<petaloom::UITitle>, UITitle, nullptr);
    PROPERTY(Ref<petaloom::UINewScore>, UINewScore, nullptr);
    PROPERTY(Ref<petaloom::UIPopup>, UIPopup, nullptr);
    PROPERTY(Ref<petaloom::UIRetry>, UIRetry, nullptr);
    PROPERTY(Ref<petaloom::UIGardenHud>, UIGardenHud, nullptr);
    PROPERTY(Ref<petaloom::UISelectBlock>, UISelectBlock, nullptr);
    PROPERTY(Ref<petaloom::UINewBlock>, UINewBlock, nullptr);
    PROPERTY(Ref<petaloom::UIQuest>, UIQuest, nullptr);
    PROPERTY(Ref<petaloom::UIEvent>, Event, nullptr);

public:
    static UIManager* _sm_SharedUIManager;

    UIManager();
    ~UIManager() override;
    void initUIManager();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool isTouchEnabled() const { return getTouchMode() != TouchMode::None; }

    // The back key (UIManagerInput.cpp)
    /// Returns whether a window used the key.
    bool getPossible_ChildUIOpen_forBackButton();
    /// Whether something is showing that the back key may not simply hide.
    bool IsPopupTouched() const;
    void AllVisibleControll_PopupUIs(bool unused);

    // The popup
    /// Refused under the title and, for most panels, while a game ends. `skin` is for the new-block panel.
    void UIShow_UIPupup(bool show, int type, int skin = 0);
    bool IsShow_PupUpUI() const;
    bool IsShow_TitleUI() const;
    int getPopupUI_Type_Index() const;
    void Resetting_googleUI();
    void DelayCall_UI_Tutorial_Popup();

    // The title and the puzzle
    void Action_Title_for_NextGame();
    /// Shows the garden's display and hides the puzzle's, or the reverse.
    void UIShow_HudController(bool garden);
    void UIShow_HudController_InitMainHud();
    void UIShow_HudController_InGameBonusStage(bool on);
    void Show_Hud_Refresh_UI(bool show, int mode);
    void MainHud_Option_Controller(bool open);
    void MainHud_FirstAction();
    void MainHud_FirstAction_Normal(bool fadeIn);
    Vec2 getMainHud_UI_Position(int index) const;
    void UIShow_UINewScore(bool show);
    void UIShow_UIRetry(bool show);
    void UIShow_UIRetry_rewardvideo_End();

    // The garden
    bool isGardenHudUp() const;
    /// Despite its name, false while an object's skin panel is open.
    bool getIsGardenObjectInfoUI_On() const;
    void UIControll_GardenUI(bool normal);
    void UIShow_Garden_ObjectInfo(int page, int row);
    void UIShow_UIGardenObject_rewardvideo_End();
    void setting_Garden_Infomations();
    void change_UI_position_BlockChange(bool open);
    void Play_Garden_UI_getQuestreward_Coin();
    void getJewelsActionStart_for_ADs_Show();

    // Missions, block skins and the event
    bool IsShow_QuestUI() const;
    void UIShow_UIQuest(bool show);
    bool IsShow_SelectBlockUI() const;
    void UIShow_UISelectBlock(bool show);
    void UIShow_UINewBlock(bool show, int index, Vec2 start);
    void Delay_Get_Block_for_ObjectOpen();
    void UIShow_UIEvent(bool show);

private:
    static bool isUp(const Ref<Node>& window) { return window && window->isVisible(); }
    /// The visible windows from back to front, without the two displays.
    std::vector<Ref<UIBase>> openWindows() const;
    void backOutOfPanel();
    void backOutOfResult();
};

/// The manager is made after the first board, so that board must not call this while it is being built.
inline UIManager& uiManager() {
    return *UIManager::_sm_SharedUIManager;
}

/// Adds to a mission counter, when there is a missions window to keep it.
void countForMissions(int type, int count);

}  // namespace petaloom
