// What a finished reward video pays. The host does not say what it was for; the state of the game does.

#include "board/PlayTetris.h"
#include "core/GameManager.h"
#include "core/HostCallbacks.h"
#include "ui/RewardEffects.h"
#include "ui/UIGardenHud.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

enum class RewardVideoContext { WaterCan, FullGauge, ObjectSkin, Item, Coins, Continue };

/// By item, from `BUY_ITEM_SAW_VERTICAL` on.
constexpr struct {
    const char* analyticsName;
    void (GameManager::*deliver)();
} kItemRewards[] = {
    {"Show_Buy_Item_1", &GameManager::Delay_Buy_Item_Action_Play_13},
    {"Show_Buy_Item_2", &GameManager::Delay_Buy_Item_Action_Play_14},
    {"Show_Buy_Item_3", &GameManager::Delay_Buy_Item_Action_Play_15},
    {"Show_Balloon_Buy_Item_1", &GameManager::Delay_Buy_Item_Action_Play_16},
    {"Show_Balloon_Buy_Item_2", &GameManager::Delay_Buy_Item_Action_Play_17},
    {"Show_Balloon_Buy_Item_3", &GameManager::Delay_Buy_Item_Action_Play_18},
    {"Show_Balloon_Buy_Item_4", &GameManager::Delay_Buy_Item_Action_Play_19},
};

// The board is asked first, so a video it awaits wins over whatever window is open. Without a
// board the mode counts as ITEM_USE_NONE and the windows decide.
RewardVideoContext rewardVideoContext() {
    const auto& board = gameManager().board();
    const int awaited = board ? board->getItemUseMode() : ITEM_USE_NONE;
    if (awaited == ITEM_USE_WATERCAN_AD || awaited == ITEM_USE_WATERCAN) return RewardVideoContext::WaterCan;
    if (awaited == ITEM_USE_CHANGE_AD) return RewardVideoContext::FullGauge;
    if (!uiManager().getIsGardenObjectInfoUI_On()) return RewardVideoContext::ObjectSkin;

    const int panel = uiManager().getPopupUI_Type_Index();
    // This range matches the rows of kItemRewards, and payItem relies on it because it does not
    // check its index.
    if (panel >= BUY_ITEM_SAW_VERTICAL && panel <= GIFT_ITEM_FULL_GAUGE) return RewardVideoContext::Item;
    // Continue is what remains when nothing else matched, so a panel with an unknown number ends
    // up here too.
    return panel == PANEL_COINS_FOR_VIDEO ? RewardVideoContext::Coins : RewardVideoContext::Continue;
}

const char* payItem(BuyItemType item) {
    // GIFT_ITEM_SAW_VERTICAL is 16, so 16 - 13 picks row 3, "Show_Balloon_Buy_Item_1". A new item
    // needs its row at the same place as its number.
    const auto& reward = kItemRewards[item - BUY_ITEM_SAW_VERTICAL];
    // The raised count is stored here, before the delivery action is even queued. For
    // GIFT_ITEM_FULL_GAUGE no count changes, which leaves the delivery as its only effect.
    gameManager().addItems(item, 1);
    gameManager().run(call([deliver = reward.deliver] { (gameManager().*deliver)(); }));
    uiManager().UIShow_UIPupup(false, POPUP_RESULT);
    return reward.analyticsName;
}

/// Returns the reward's name for the analytics.
const char* pay(RewardVideoContext context) {
    switch (context) {
        case RewardVideoContext::WaterCan: gameManager().board()->setting_Able_Spray(); return "Show_ItemUse";
        case RewardVideoContext::FullGauge:
            gameManager().board()->RewardVideo_setting_ChangeItemUse();
            return "Show_ChangeItemUse";
        case RewardVideoContext::ObjectSkin:
            uiManager().UIShow_UIGardenObject_rewardvideo_End();
            return "Show_BuyObject";
        // The panel's number is read before payItem closes the popup.
        case RewardVideoContext::Item: return payItem(static_cast<BuyItemType>(uiManager().getPopupUI_Type_Index()));
        case RewardVideoContext::Coins:
            uiManager().getJewelsActionStart_for_ADs_Show();
            uiManager().UIShow_UIPupup(false, POPUP_COINS_FOR_VIDEO);
            return "Show_Garden_balloon";
        // Leaves the switch for the shared ending below, which gives the function a return on
        // every path.
        case RewardVideoContext::Continue: break;
    }
    uiManager().UIShow_UIRetry_rewardvideo_End();
    return "Show_Retry";
}

}  // namespace

void GameManager::get_AD_Reward_Type(int result) {
    // The UI manager is required because both choosing the context and paying go through it.
    if (result != callbacks::AD_RESULT_REWARDED || !_pUIManager) return;
    // The payment happens while the log's arguments are being worked out, so the player is paid
    // even if the event never reaches the host. The context is settled before pay runs, since
    // paying changes the state it is read from.
    FirebaseAnalytics_SendLog("Reward_Video", "Where_Show", pay(rewardVideoContext()));
}

void GameManager::Buy_Item_Action_Play(int item, int count) {
    if (_pPlayTetris) {
        _pPlayTetris->Buy_Item_Action(static_cast<BuyItemType>(item), count);
    } else if ((item >= BUY_ITEM_SAW_VERTICAL && item <= BUY_ITEM_BLOCK_RESET) || item == GIFT_ITEM_FULL_GAUGE) {
        // The flight is for show: its last argument is an empty function, and no item count is
        // changed in this method.
        const auto icon = flyItem(*this, itemIcon(static_cast<BuyItemType>(item)), visibleArea().centre(),
                                  UIGardenHud::playButtonPlace(), count, [] {});
        icon->add(Sprite::create("NewUI/eff_bomb11.png"), icon->getContentCentre(), -1)->setScale(0.4f);
    }
}

}  // namespace petaloom
