/*
 * Builds the popup's single board with all its panels and switches between them. The first call of
 * showAs() creates everything; later calls only change the type, the visibility and the touch
 * flag. A setShow method calls showAs() and, when opening, fills its panel, which comes in through
 * slideIn() or switchTo(). UI_Type tells the rest of the class which panel is up and, in the shop,
 * which item is traded. The add helpers at the end place pictures, texts and buttons for the panel
 * builders.
 */
#include "ui/popup/UIPopup.h"

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {

void UIPopup::initUI() {
    UIBase::initUI();
    // Loads frames 01 to 09 for the gleam on the play button. They must be there before Make_UI()
    // runs, because makeResultPanel() builds its animation from them.
    for (int frame = 1; frame <= 9; ++frame) {
        _vecWindowFrames.push_back(assets().imageFrame(formatted("UI/eff_window_%02d.png", frame), Size{158, 81}));
    }
    setVisible(false);
}

bool UIPopup::UITouchBegan(const Touch& touch) {
    return isWithinPicture(_pDimBack, touch);
}

void UIPopup::Make_UI() {
    // The exchange lets the building happen once; every later call returns here.
    if (std::exchange(_bIsMakeUI, true)) return;
    _pDimBack = add(makeDimmer(155), visibleArea().centre());
    _pBoard = add(makeSeasonalSprite("UI/board_popup_option.png"), restPosition(), 1);
    _pBoard->setScale(_fScaleSize);

    // The pairs hold references to the members, so the assignment in the loop puts each new node
    // into its Parent_ member. The builders below dereference those members and therefore have to
    // come after it.
    const std::pair<Ref<Node>&, int> panels[] = {
        {Parent_GameEnd, 1},    {Parent_Option, 2},         {Parent_GameExit, 3}, {Parent_Google, 4},
        {Parent_Review, 5},     {Parent_NeedCoin, 6},       {Parent_NewBlock, 7}, {Parent_Tutorial, 8},
        {Parent_AskShowAds, 9}, {Parent_WatercanStudy, 11}, {Parent_ItemBuy, 12}, {Parent_JewelGetAds, 14},
    };
    for (const auto& [panel, z] : panels) panel = _pBoard->add(make<Node>(), {}, z);
    switchTo(Parent_GameEnd);

    makeResultPanel();
    makeReviewPanel();
    makeItemPanel();
    makeCoinsForVideoPanel();
    makePromptPanels();
    makeOptionsPanel();
    makeExitPanel();
    makePlayGamesPanel();

    if (!isChristmas()) return;
    // Runs last because the buttons it decorates are created by the builders above.
    for (const auto& button : {_options.playGames, _options.ok, _playGames.signIn, _playGames.signOut,
                               _playGames.leaderboard, _playGames.achievements, _review.later}) {
        button->add(Sprite::create("event/Christmas/UI/event_btn.png"), button->getContentCentre() + Vec2{0, 43}, 1000);
    }
}

// Showing and switching

bool UIPopup::showAs(bool show, int type) {
    Make_UI();
    // Set before the caller fills its panel, since some of that code reads UI_Type.
    UI_Type = show ? type : PANEL_NONE;
    setVisible(show);
    if (show) _bIsTouchEnable = true;
    return show;
}

void UIPopup::switchTo(const Ref<Node>& panel) {
    // Every direct child of the board is treated as a panel. Anything else added straight to the
    // board would be hidden here.
    for (const auto& each : _pBoard->getChildren()) each->setVisible(each == panel);
    // A slide still running would go on moving the board after it has been put in its place, so it
    // is stopped first.
    _pBoard->stopAllActions();
    _pBoard->setPosition(restPosition());
}

void UIPopup::slideIn(const Ref<Node>& panel) {
    switchTo(panel);
    // Starts 600 to the right and eases to rest within a second. This must follow switchTo(),
    // which sets the board to its resting place.
    _pBoard->setPosition(restPosition() + Vec2{600, 0});
    _pBoard->run(easeBackOut(moveTo(1, restPosition())));
}

Vec2 UIPopup::restPosition() const {
    return visibleArea().centre() + Vec2{0, _fBoardOffsetY};
}

// What panels are made of

Ref<Sprite> UIPopup::addPicture(Node& panel, const std::string& image, Vec2 offset, int z) {
    return panel.add(Sprite::create(image), onBoard(offset), z);
}

Ref<Label> UIPopup::addText(Node& panel, std::string words, Vec2 offset, TextStyle style, int z) {
    return panel.add(makeShadowedLabel(std::move(words), std::move(style)), onBoard(offset), z);
}

Ref<Button> UIPopup::addPanelButton(Node& panel, const std::string& image, Vec2 offset, int z) {
    return addButton(panel, image, onBoard(offset), z);
}

Ref<Button> UIPopup::addCloseButton(Node& panel) {
    // Given in the board's own coordinates and not through onBoard(): the x follows the board's
    // width, while the height is fixed at 820.
    return addButton(panel, "UI/btn_close_small0001.png", {_pBoard->getContentSize().width - 100, 820}, 2);
}

void UIPopup::addCaption(Button& button, std::string words, TextStyle style, Vec2 offset) {
    // The caption is a child of the button, so it hides and moves with it, as the video button of
    // the item panel needs.
    button.add(makeShadowedLabel(std::move(words), std::move(style)), button.getContentCentre() + offset, 1);
}

UIPopup::CoinBox UIPopup::addCoinBox(Node& panel) {
    // The upward offset is half the board's height plus 20: 470 on a board 900 high. It grows with
    // the board's picture.
    const auto box = addPicture(panel, "NewUI/board_goods.png", {-150, _pBoard->getContentCentre().y + 20}, 0);
    return {box, box->add(makeNumberLabel("0", 35), {150, 65})};
}

void UIPopup::CoinBox::refresh() const {
    counter->setText(std::to_string(gameManager().getUserCoins()));
}

}  // namespace petaloom
