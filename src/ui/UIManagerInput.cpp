// How touches reach the windows, and the rules of the back key.

#include "core/GameManager.h"
#include "ui/UIGardenHud.h"
#include "ui/UIMainHud.h"
#include "ui/UIManager.h"
#include "ui/UINewScore.h"
#include "ui/UIRetry.h"
#include "ui/UITitle.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {

std::vector<Ref<UIBase>> UIManager::openWindows() const {
    // The list holds its own references, so a window stays alive while its handler changes the
    // manager's children. Children that are not a UIBase fall out at the cast.
    std::vector<Ref<UIBase>> windows;
    for (const auto& child : getChildren()) {
        if (child == UIMainHudWnd || child == UIGardenHud) continue;
        if (auto window = std::dynamic_pointer_cast<UIBase>(child); isUp(window)) windows.push_back(std::move(window));
    }
    return windows;
}

bool UIManager::onTouchBegan(const Touch& touch) {
    // The first window to return true keeps the touch from those after it. The end of a touch goes
    // to every window open by then, so a window may get an end without having seen the beginning.
    for (const auto& window : openWindows()) {
        if (window->UITouchBegan(touch)) break;
    }
    return true;
}

void UIManager::onTouchEnded(const Touch& touch) {
    for (const auto& window : openWindows()) window->UITouchEnded(touch);
}

bool UIManager::getPossible_ChildUIOpen_forBackButton() {
    const auto windows = openWindows();
    if (windows.empty() || isUp(UITitle)) return false;
    if (IsPopupTouched()) {
        AllVisibleControll_PopupUIs(false);
    } else {
        // Hides the rearmost window without its closing steps; UINewBlock::close, for example,
        // does not run.
        windows.front()->setVisible(false);
    }
    return true;
}

bool UIManager::IsPopupTouched() const {
    if (isUp(UINewScore) || isUp(UIRetry) || IsShow_SelectBlockUI()) return true;
    // A panel's own visibility says nothing while the popup around it is hidden, so the popup is
    // tested first.
    return IsShow_PupUpUI() && (isUp(UIPopup->getParent_Tutorial()) || isUp(UIPopup->getParent_Google()) ||
                                isUp(UIPopup->getParent_GameEnd()) || isUp(UIPopup->getParent_Review()));
}

void UIManager::AllVisibleControll_PopupUIs(bool /*unused*/) {
    if (IsShow_PupUpUI()) {
        // While the game-over action runs the result stays, and the return leaves the windows
        // below open too. The key still counts as used.
        if (isUp(UIPopup->getParent_GameEnd()) && UIPopup->get_bIsGameOverAction()) return;
        backOutOfPanel();
    }
    if (isUp(UINewScore)) UINewScore->BackKeyControl_Invisible();
    if (IsShow_SelectBlockUI()) UIShow_UISelectBlock(false);
}

void UIManager::backOutOfPanel() {
    if (isUp(UIPopup->getParent_Tutorial())) {
        // The class name is qualified because the member UIPopup hides it inside UIManager.
        if (!gameManager().getIsTutorial_1()) petaloom::UIPopup::pointAtPlayButton(0.5f);
        UIPopup->setShow_Option(false);
    } else if (isUp(UIPopup->getParent_Google())) {
        UIPopup->setShow_Option(true);
    } else if (isUp(UIPopup->getParent_GameEnd())) {
        backOutOfResult();
    } else if (isUp(UIPopup->getParent_Review())) {
        UIShow_UIPupup(true, POPUP_RESULT);
    } else {
        // Reached for panels that IsPopupTouched does not list, for instance when the options are
        // open together with the block-skin window.
        UIPopup->setShow_Option(false);
    }
}

void UIManager::backOutOfResult() {
    GameManager& game = gameManager();
    game.countFinishedGame();
    game.java_call_AddPlayGameCount();
    // Asked after the game has been counted. Both branches then go on to hide the result panel.
    if (game.isFirstFreeGame()) {
        game.leaveForGarden();
    } else {
        Action_Title_for_NextGame();
        game.Reset_Game();
    }
    UIPopup->setShow_GameEnd(false);
}

}  // namespace petaloom
