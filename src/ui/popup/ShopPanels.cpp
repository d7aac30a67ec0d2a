// The two panels that trade: an item for coins or a video, and coins for a video.

#include "core/GameManager.h"
#include "ui/Widgets.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

constexpr int kTextHorizontalSaw = 100;
constexpr int kTextVerticalSaw = 101;
constexpr int kTextBuy = 102;
constexpr int kTextBlockReset = 159;
constexpr int kTextFullGauge = 160;

// Both panels show their goods as a picture and an amount, under a heading.
constexpr Vec2 kHeadingOffset{0, 200};
constexpr Vec2 kGoodsOffset{-70, 10};
constexpr Vec2 kAmountOffset{70, 10};
const TextStyle kHeadingStyle{.size = 36, .box = {450, 250}, .room = {410, 150}};
const TextStyle kAmountStyle{.size = 58, .box = {200, 250}};

// A bought item and the same item as a gift share one description. Whatever is not listed gets the
// text of the full gauge.
int descriptionOf(BuyItemType item) {
    switch (item) {
        case BUY_ITEM_SAW_VERTICAL:
        case GIFT_ITEM_SAW_VERTICAL: return kTextVerticalSaw;
        case BUY_ITEM_SAW_HORIZONTAL:
        case GIFT_ITEM_SAW_HORIZONTAL: return kTextHorizontalSaw;
        case BUY_ITEM_BLOCK_RESET:
        case GIFT_ITEM_BLOCK_RESET: return kTextBlockReset;
        default: return kTextFullGauge;
    }
}

}  // namespace

// `captionX` shifts the caption to the right, to make room for the film icon 60 left of the
// centre.
Ref<Button> UIPopup::addClaimButton(Node& panel, const std::string& image, float x, float captionX) {
    auto button = addPanelButton(panel, image, {x, kButtonRow});
    addCaption(*button, text(kTextClaim), {.size = 30, .room = {108, 0}}, {captionX, 0});
    button->add(Sprite::create("UI/icon_movie.png"), button->getContentCentre() - Vec2{60, 0}, 1)->setScale(0.8f);
    return button;
}

// An item

void UIPopup::makeItemPanel() {
    Node& panel = *Parent_ItemBuy;
    _item.description = addText(panel, text(kTextHorizontalSaw), kHeadingOffset, kHeadingStyle);
    addText(panel, "X 1", kAmountOffset, kAmountStyle);
    addPicture(panel, "UI/board_exit_text.png", {0, 10}, 0);

    _item.buy = addPanelButton(panel, "UI/btn_small_01.png", {-115, kButtonRow});
    // The button carries two lines: the word sits 15 below the centre, with the coin and the price
    // above it. The price comes from kItemPrice, the same constant that buyItem() charges.
    addCaption(*_item.buy, text(kTextBuy), {.size = 30, .room = {180, 0}}, {0, -15});
    _item.buy->add(Sprite::create("NewUI/goods.png"), _item.buy->getContentCentre() + Vec2{-27, 20}, 1);
    addCaption(*_item.buy, std::to_string(kItemPrice), {.size = 25}, {15, 22});

    _item.video = addClaimButton(panel, "UI/btn_small_01.png", 115, 30);
    _item.close = addCloseButton(panel);
    _item.coins = addCoinBox(panel);
}

void UIPopup::setShow_BuyItem_UI(bool show, int item) {
    // `item` counts from BUY_ITEM_SAW_VERTICAL, so 0 is the vertical saw. The sum is both the
    // panel's type and the item's. showAs() stores it in UI_Type before the right-hand call reads
    // it, and the values from GIFT_ITEM_SAW_VERTICAL on are gifts.
    if (showAs(show, BUY_ITEM_SAW_VERTICAL + item)) setting_BuyItemType_UI(UI_Type >= GIFT_ITEM_SAW_VERTICAL);
}

void UIPopup::setting_BuyItemType_UI(bool gift) {
    slideIn(Parent_ItemBuy);
    const auto item = static_cast<BuyItemType>(UI_Type);
    // The icon depends on the item, so the one from the last opening is removed before the new one
    // is added.
    discard(_item.icon);
    _item.icon = addPicture(*Parent_ItemBuy, itemIcon(item), kGoodsOffset, 3);
    _item.description->setText(text(descriptionOf(item)));
    _item.coins.refresh();
    _item.buy->setVisible(!gift);
    // A gift has no buy button, so the video button moves to the middle. For a sale it must be put
    // back to 115, as the panel is reused.
    _item.video->setPosition(onBoard({gift ? 0 : 115, kButtonRow}));
}

void UIPopup::buyItem() {
    GameManager& game = gameManager();
    // Too few coins changes nothing, though dispatch() closes the popup all the same. Having
    // exactly the price is enough.
    if (game.getUserCoins() < kItemPrice) return;
    // UI_Type still names the item here because dispatch() runs the action before it closes the
    // popup; hiding through showAs() resets it to PANEL_NONE.
    game.addItems(static_cast<BuyItemType>(UI_Type), 1);
    game.saveUserCoin(game.getUserCoins() - kItemPrice);
    game.Buy_Item_Action_Play(UI_Type, 1);
}

// Coins

void UIPopup::makeCoinsForVideoPanel() {
    Node& panel = *Parent_JewelGetAds;
    addText(panel, text(kTextWatchVideo), kHeadingOffset, kHeadingStyle);
    addPicture(panel, "NewUI/goods_big.png", kGoodsOffset, 3);
    // The amount is written out here and follows no constant, unlike the price of an item.
    addText(panel, "X 50", kAmountOffset, kAmountStyle);
    addPicture(panel, "UI/board_exit_text.png", {}, 0);

    _coinsForVideo.later = addPanelButton(panel, "UI/btn_exit0001.png", {-145, kButtonRow});
    addCaption(*_coinsForVideo.later, text(kTextLater), {.size = 30, .room = {134, 0}});
    _coinsForVideo.video = addClaimButton(panel, "UI/btn_play_middle0001.png", 85, 45);
    _coinsForVideo.close = addCloseButton(panel);
    _coinsForVideo.coins = addCoinBox(panel);
}

void UIPopup::setShow_JewelGet_UI(bool show) {
    if (showAs(show, PANEL_COINS_FOR_VIDEO)) setting_JewelGet_UI();
}

void UIPopup::setting_JewelGet_UI() {
    slideIn(Parent_JewelGetAds);
    // The counter does not follow the purse by itself, so it is brought up to date on each
    // opening.
    _coinsForVideo.coins.refresh();
}

}  // namespace petaloom
