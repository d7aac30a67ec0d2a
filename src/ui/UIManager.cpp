/*
 * Builds the game's windows as layered children of one node and turns requests from the rest of
 * the game into calls on them. initUIManager has to run first, because until then the window
 * members are null and requests stop at their null tests. The popup's panels share one window, so
 * UIShow_UIPupup picks the panel by type and refuses some requests, while other methods forward
 * straight to their window. Code without a reference to the manager reaches it through the static
 * _sm_SharedUIManager.
 */
#include "ui/UIManager.h"

#include "core/GameManager.h"
#include "ui/UIEvent.h"
#include "ui/UIGardenHud.h"
#include "ui/UIMainHud.h"
#include "ui/UINewBlock.h"
#include "ui/UINewScore.h"
#include "ui/UIQuest.h"
#include "ui/UIRetry.h"
#include "ui/UISelectBlock.h"
#include "ui/UITitle.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

template <class Window>
void createWindow(Node& manager, Ref<Window>& window, int z) {
    // The member is set and the window attached before initUI runs, so code called from initUI can
    // already find this window through the manager. Windows that initUIManager creates later are
    // still null at that point.
    window = make<Window>();
    manager.addChild(window, z);
    window->initUI();
}

/// These belong to the end of a game, or to screens on which no game can be ending.
bool opensWhileGameEnds(int type) {
    return type == POPUP_RESULT || type == POPUP_PLAY_GAMES || type == POPUP_REVIEW || type == POPUP_NEED_COINS;
}

}  // namespace

UIManager* UIManager::_sm_SharedUIManager = nullptr;

UIManager::UIManager() {
    // The first manager claims the shared pointer. One constructed while another holds it leaves
    // it alone until its own initUIManager takes it over.
    if (!_sm_SharedUIManager) _sm_SharedUIManager = this;
}

UIManager::~UIManager() {
    // Cleared only by the manager it points to, so destroying an older manager after a newer one
    // has taken over does not leave the game without one.
    if (_sm_SharedUIManager == this) _sm_SharedUIManager = nullptr;
}

void UIManager::initUIManager() {
    _sm_SharedUIManager = this;
    // The last argument is the layer, and higher layers lie in front: the title at 10000 covers
    // everything, and the retry window at 1000 lies over the popup at 100.
    createWindow(*this, UIMainHudWnd, 3);
    createWindow(*this, UITitle, 10000);
    createWindow(*this, UINewScore, 4);
    // UINewScore has no initUI of its own to hide it, unlike UINewBlock and UIQuest, so it is
    // hidden here.
    UINewScore->setVisible(false);
    createWindow(*this, UIPopup, 100);
    createWindow(*this, UIRetry, 1000);
    UIRetry->setVisible(false);
    createWindow(*this, UIGardenHud, 4);
    createWindow(*this, UISelectBlock, 5);
    createWindow(*this, UINewBlock, 6);
    createWindow(*this, UIQuest, 7);
    createWindow(*this, Event, 10);
    setTouchMode(TouchMode::Share);
}

// The popup

void UIManager::UIShow_UIPupup(bool show, int type, int skin) {
    // This test and the next apply to hiding as well as showing: a call with show false is also
    // dropped under the title, and so is one for the options panel while a game ends.
    if (!UIPopup || isUp(UITitle)) return;
    if (!opensWhileGameEnds(type) && gameManager().getIsGameEnding()) return;
    switch (type) {
        case POPUP_RESULT: return UIPopup->setShow_GameEnd(show);
        case POPUP_OPTIONS: return UIPopup->setShow_Option(show);
        case POPUP_PLAY_GAMES: return UIPopup->setShow_Google(show);
        case POPUP_EXIT: return UIPopup->setShow_GameExit(show);
        case POPUP_REVIEW: return UIPopup->setShow_Review(show);
        case POPUP_NEED_COINS: return UIPopup->setShow_NeedCoin(show);
        case POPUP_GARDEN_OPTIONS: return UIPopup->setShow_Option_Garden(show);
        case POPUP_NEW_BLOCK: return UIPopup->setShow_NewBlockGet(show, skin);
        case POPUP_GARDEN_TUTORIAL: return UIPopup->setShow_Tutorial_UI(show);
        case POPUP_ASK_VIDEO: return UIPopup->setShow_AskShowADs_UI(show);
        case POPUP_FIRST_WATERCAN: return UIPopup->setShow_WaterCanStudy_UI(show, FIRST_USE_WATERCAN);
        case POPUP_FIRST_ROTATION: return UIPopup->setShow_WaterCanStudy_UI(show, FIRST_USE_ROTATION);
        case POPUP_COINS_FOR_VIDEO: return UIPopup->setShow_JewelGet_UI(show);
        // The seven item requests share one panel and differ in the item number: 0 to 2 for
        // buying, 3 to 6 for gifts. POPUP_GIFT_BLOCK_RESET, for example, is request 25 but item 5.
        case POPUP_BUY_SAW_VERTICAL: return UIPopup->setShow_BuyItem_UI(show, 0);
        case POPUP_BUY_SAW_HORIZONTAL: return UIPopup->setShow_BuyItem_UI(show, 1);
        case POPUP_BUY_BLOCK_RESET: return UIPopup->setShow_BuyItem_UI(show, 2);
        case POPUP_GIFT_SAW_VERTICAL: return UIPopup->setShow_BuyItem_UI(show, 3);
        case POPUP_GIFT_SAW_HORIZONTAL: return UIPopup->setShow_BuyItem_UI(show, 4);
        case POPUP_GIFT_BLOCK_RESET: return UIPopup->setShow_BuyItem_UI(show, 5);
        case POPUP_GIFT_FULL_GAUGE: return UIPopup->setShow_BuyItem_UI(show, 6);
        // Numbers without a case, such as 10, are ignored without a message.
        default: return;
    }
}

bool UIManager::IsShow_PupUpUI() const {
    return isUp(UIPopup);
}

bool UIManager::IsShow_TitleUI() const {
    return isUp(UITitle);
}

int UIManager::getPopupUI_Type_Index() const {
    // A hidden popup reports PANEL_NONE, whatever its UI_Type still holds. The result is a
    // PanelType and must not be compared with a PopupType: the review panel is requested as 4 but
    // reported as 5.
    if (!IsShow_PupUpUI()) return PANEL_NONE;
    logLine("getPopupUI_Type_Index  =  %d ", UIPopup->getUI_Type());
    return UIPopup->getUI_Type();
}

void UIManager::Resetting_googleUI() {
    if (UIPopup) UIPopup->Resetting_GoogleUI();
}

void UIManager::DelayCall_UI_Tutorial_Popup() {
    // Goes to the popup directly and so skips the tests in UIShow_UIPupup. The test for an ending
    // game is therefore repeated here, at the moment the call arrives; the title is not tested.
    if (UIPopup && !gameManager().getIsGameEnding()) UIPopup->setShow_Tutorial_UI(true);
}

// The title and the puzzle

void UIManager::Action_Title_for_NextGame() {
    if (UITitle) UITitle->Start_Next_Game_Action();
}

void UIManager::UIShow_HudController(bool garden) {
    if (UIGardenHud) UIGardenHud->setShow_GardenHud(garden);
    if (UIMainHudWnd) UIMainHudWnd->setShow_MainHud(!garden);
}

void UIManager::UIShow_HudController_InitMainHud() {
    if (UIMainHudWnd) UIMainHudWnd->init_GageInfo();
}

void UIManager::UIShow_HudController_InGameBonusStage(bool on) {
    if (UIMainHudWnd) UIMainHudWnd->Change_InGameHud_BonusMode(on);
}

void UIManager::Show_Hud_Refresh_UI(bool show, int mode) {
    if (!UIMainHudWnd) return;
    // A new best ignores show, which matters just for the bottom strip. Other modes do nothing.
    if (mode == HUD_REFRESH_NEW_BEST) UIMainHudWnd->Game_End_resetting();
    if (mode == HUD_REFRESH_BOTTOM_STRIP) UIMainHudWnd->Show_Reset_UI(show);
}

void UIManager::MainHud_Option_Controller(bool open) {
    if (UIMainHudWnd) UIMainHudWnd->setting_small_option(open);
}

void UIManager::MainHud_FirstAction() {
    if (UIMainHudWnd) UIMainHudWnd->First_Action();
}

void UIManager::MainHud_FirstAction_Normal(bool fadeIn) {
    if (UIMainHudWnd) UIMainHudWnd->First_Action_Normal(fadeIn);
    // Closes the result panel directly, since UIShow_UIPupup would refuse to hide it while the
    // title is up.
    if (fadeIn && UIPopup) UIPopup->setShow_GameEnd(false);
}

Vec2 UIManager::getMainHud_UI_Position(int index) const {
    return UIMainHudWnd ? UIMainHudWnd->getMainHUD_UIPosition(index) : Vec2{};
}

void UIManager::UIShow_UINewScore(bool show) {
    if (UINewScore) UINewScore->setShow_NewScore(show);
}

void UIManager::UIShow_UIRetry(bool show) {
    if (UIRetry) UIRetry->setShow_UIRetry(show);
}

void UIManager::UIShow_UIRetry_rewardvideo_End() {
    if (UIRetry) UIRetry->Reward_video_Bonus();
}

// The garden

bool UIManager::isGardenHudUp() const {
    return isUp(UIGardenHud);
}

bool UIManager::getIsGardenObjectInfoUI_On() const {
    return UIGardenHud && UIGardenHud->getIsPlayUI();
}

void UIManager::UIControll_GardenUI(bool normal) {
    if (UIGardenHud) UIGardenHud->Change_UI_Mode(normal);
}

void UIManager::UIShow_Garden_ObjectInfo(int page, int row) {
    if (UIGardenHud) UIGardenHud->Setting_Object_Info(page, row);
}

void UIManager::UIShow_UIGardenObject_rewardvideo_End() {
    if (UIGardenHud) UIGardenHud->ChangeObject_after_ShowAds();
}

void UIManager::setting_Garden_Infomations() {
    if (UIGardenHud) UIGardenHud->setting_GardenUI_Infomation();
}

void UIManager::change_UI_position_BlockChange(bool open) {
    if (UIGardenHud) UIGardenHud->change_UI_position_BlockChange(open);
}

void UIManager::Play_Garden_UI_getQuestreward_Coin() {
    if (UIGardenHud) UIGardenHud->GetCoinAction_Play();
}

void UIManager::getJewelsActionStart_for_ADs_Show() {
    if (!UIGardenHud) return;
    // The coins are recorded as owed before the animation is scheduled, so the debt does not
    // depend on the delayed call. The flag is set at once too, which covers the 0.1 seconds before
    // the animation starts.
    gameManager().oweGiftCoins(UIGardenHud::kGiftCoins);
    UIGardenHud->setIsPlayGetJewelAction(true);
    UIGardenHud->run(after(0.1f, [this] { UIGardenHud->getJewelsAction_for_GardenAdsShow(); }));
}

// Missions, block skins and the event

bool UIManager::IsShow_QuestUI() const {
    return isUp(UIQuest);
}

void UIManager::UIShow_UIQuest(bool show) {
    if (UIQuest) UIQuest->setShow_UIQuset(show);
}

bool UIManager::IsShow_SelectBlockUI() const {
    return isUp(UISelectBlock);
}

void UIManager::UIShow_UISelectBlock(bool show) {
    if (UISelectBlock) UISelectBlock->setShow_SelectBlock(show);
}

void UIManager::UIShow_UINewBlock(bool show, int index, Vec2 start) {
    if (UINewBlock) UINewBlock->setShow_NewBlock(show, index, start);
}

void UIManager::Delay_Get_Block_for_ObjectOpen() {
    // No start point is given, so the spark sets out from a default Vec2 rather than from an
    // object on the screen.
    UIShow_UINewBlock(true, kGardenPrizeSkin, {});
}

void UIManager::UIShow_UIEvent(bool show) {
    if (Event) Event->setShow_Event_UI(show, false);
}

void countForMissions(int type, int count) {
    // Reads the pointer itself because uiManager() dereferences it without a test. Counts that
    // arrive before the manager or its missions window exists are dropped, not kept for later.
    const UIManager* manager = UIManager::_sm_SharedUIManager;
    if (manager && manager->getUIQuest()) manager->getUIQuest()->add_QuestCount(type, count);
}

}  // namespace petaloom
