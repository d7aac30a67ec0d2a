// The five panels that are a message and a button: the free first use of an item, the video for a garden skin,
// too few coins, a new block skin and the garden tutorial's prompt.

#include "core/GameManager.h"
#include "ui/Widgets.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

constexpr int kTextNotEnoughCoins = 44;
constexpr int kTextEarnCoins = 45;
constexpr int kTextNewBlock = 90;
constexpr int kTextFirstObjectBuilt = 91;
constexpr int kTextAskVideo = 92;
constexpr int kTextFirstWaterCan = 95;
constexpr int kTextFirstRotation = 161;
constexpr int kTextTryIt = 162;

}  // namespace

// The single button in the bottom row of a prompt. The caller keeps the returned reference in its
// panel's struct, since dispatch() recognises a button by comparing addresses with those members.
Ref<Button> UIPopup::addPromptButton(Node& panel, int textNumber) {
    auto button = addPanelButton(panel, "UI/btn_small_01.png", {0, kButtonRow});
    addCaption(*button, text(textNumber), {.size = 38, .room = {180, 0}});
    return button;
}

void UIPopup::makePromptPanels() {
    const TextStyle message{.size = 38, .box = {450, 300}};

    // This text is a first filling; setting_WaterCanStudy_UI() replaces it according to the item.
    _firstUse.description =
        addText(*Parent_WatercanStudy, text(kTextFirstWaterCan), {0, 40}, {.size = 36, .box = {450, 350}});
    // Both buttons lie on the same spot with the same caption and differ only in the action
    // dispatch() gives them. One of them has to be hidden before the player taps.
    _firstUse.waterCan = addPromptButton(*Parent_WatercanStudy, kTextTryIt);
    _firstUse.rotation = addPromptButton(*Parent_WatercanStudy, kTextTryIt);
    _firstUse.close = addCloseButton(*Parent_WatercanStudy);

    addText(*Parent_AskShowAds, text(kTextAskVideo), {0, 90}, message);
    _askVideo.video = addPromptButton(*Parent_AskShowAds, kTextWatchVideo);
    _askVideo.close = addCloseButton(*Parent_AskShowAds);

    addText(*Parent_NeedCoin, text(kTextNotEnoughCoins), {0, 200}, {.size = 33, .room = {420, 0}});
    addText(*Parent_NeedCoin, text(kTextEarnCoins), {0, 40}, {.size = 45, .box = {450, 300}});
    _needCoins.play = addPanelButton(*Parent_NeedCoin, "NewUI/btn_play.png", {0, kButtonRow});
    addPlayButtonGlow(*_needCoins.play);
    _needCoins.close = addCloseButton(*Parent_NeedCoin);

    addText(*Parent_NewBlock, text(kTextNewBlock), {0, -70}, {.size = 38, .box = {450, 130}});
    _newBlock.ok = addPromptButton(*Parent_NewBlock, kTextOk);

    addText(*Parent_Tutorial, text(kTextFirstObjectBuilt), {0, 90}, message);
    _tutorial.ok = addPromptButton(*Parent_Tutorial, kTextOk);
    _tutorial.close = addCloseButton(*Parent_Tutorial);
}

void UIPopup::setShow_WaterCanStudy_UI(bool show, int kind) {
    if (showAs(show, PANEL_FIRST_USE)) setting_WaterCanStudy_UI(kind);
}

void UIPopup::setting_WaterCanStudy_UI(int kind) {
    slideIn(Parent_WatercanStudy);
    // For any other kind the panel still slides in, but its text and buttons stay as they were.
    if (kind != FIRST_USE_WATERCAN && kind != FIRST_USE_ROTATION) return;
    _firstUse.waterCan->setVisible(kind == FIRST_USE_WATERCAN);
    _firstUse.rotation->setVisible(kind == FIRST_USE_ROTATION);
    _firstUse.description->setText(text(kind == FIRST_USE_WATERCAN ? kTextFirstWaterCan : kTextFirstRotation));
}

void UIPopup::setShow_AskShowADs_UI(bool show) {
    if (showAs(show, PANEL_ASK_VIDEO)) setting_AskShowADs_UI();
}

void UIPopup::setShow_NeedCoin(bool show) {
    if (showAs(show, PANEL_NEED_COINS)) setting_NeedCoin_UI();
}

void UIPopup::setShow_NewBlockGet(bool show, int skin) {
    // A hide must leave before the lines below, which build the new icon and close the block
    // selection.
    if (!showAs(show, PANEL_NEW_BLOCK)) return;
    setting_NewBlockGet(skin);
    uiManager().UIShow_UISelectBlock(false);
}

void UIPopup::setting_NewBlockGet(int skin) {
    constexpr Vec2 kOffset{0, 100};
    // switchTo() instead of slideIn(): the board stands at its resting place at once, and the
    // bloom plays on a still panel.
    switchTo(Parent_NewBlock);
    playSound("sound/get_reward2.wav");

    // Bloom and icon are made anew for each skin. The previous ones are discarded first, or they
    // would pile up on the panel with every opening.
    discard(_newBlock.bloom);
    _newBlock.bloom =
        Parent_NewBlock->add(ParticleSystem::create("particle/NewBlock_Bloom.plist"), onBoard(kOffset), 9);
    // Skins count from 0 and the pictures from 1: skin 0 takes petalImage(1), and further down
    // flowerIcon(1).
    _newBlock.bloom->setImage(petalImage(skin + 1));
    _newBlock.bloom->setScale(1.3f);

    discard(_newBlock.icon);
    _newBlock.icon = addPicture(*Parent_NewBlock, flowerIcon(skin + 1), kOffset, 10);
    scaleToWidth(*_newBlock.icon, 180 * 0.9f);
    // Read after scaleToWidth(), because the pulse is relative to the fitted size of 180 * 0.9 =
    // 162. An icon fitted at 0.8 swells to 1.0, returns to 0.8 and rests for half a second.
    const float scale = _newBlock.icon->getScale().x;
    _newBlock.icon->run(forever(scaleTo(0.2f, scale + 0.2f), scaleTo(0.2f, scale), delay(0.5f)));
}

void UIPopup::setShow_Tutorial_UI(bool show) {
    if (showAs(show, PANEL_GARDEN_TUTORIAL)) setting_Tutorial_UI();
}

// Called without a wait when the tutorial prompt is answered. The target is worked out from the
// corner of the visible area, not from the button itself: with the right edge at 720 and the
// bottom at 0 it is (620, 185). If the button moves, these numbers have to follow.
void UIPopup::pointAtPlayButton(float wait) {
    GameManager& game = gameManager();
    const Vec2 playButton{visibleArea().right() - 100, visibleArea().bottom() + 185};
    game.Make_tutorial_view(true, {170, 170}, playButton, wait, HAND_TAP_FROM_LEFT);
    game.setIsTutorial_1(true);
    game.reportGardenTutorialStep(3);
}

}  // namespace petaloom
