// The coins that fly to the garden display's board: a mission's, and those from the balloon's gift box.

#include "core/GameManager.h"
#include "ui/UIGardenHud.h"

namespace petaloom {
namespace {

constexpr int kFlyingCoins = 5;

}  // namespace

void UIGardenHud::GetCoinAction_Play() {
    if (!_bUIMade) return;
    // The label waits for the coins to land.
    stopTick();
    // This timer belongs to the window, not to a coin.
    run(after(2, [this] { GetCoinAction_End(); }));

    const float screenHeight = visibleArea().size.height;
    const Vec2 board = _coinBoard->getContentCentre();
    for (int i = 0; i < kFlyingCoins; ++i) {
        // The coins are children of the board, so all these places are in its coordinates; they
        // start half a screen below its centre.
        const auto coin =
            _coinBoard->add(Sprite::create("NewUI/goods_big.png"), board - Vec2{0, screenHeight / 2}, 100);
        coin->setScale(5);
        coin->add(ParticleSystem::create("particle/gem_ticle.plist"), coin->getContentCentre(), -1)->setScale(2);

        const Vec2 swingOut{_coinBoard->getContentSize().width - randomReal(-200, 200), -screenHeight / 2};
        const Vec2 swingBack{-randomReal(-200, 200), -screenHeight / 4};
        // The growing first step staggers the coins: coin i reaches the board after 1.5 + 0.2 * i
        // seconds, the first at 1.5 s and the last at 2.3 s.
        coin->run(sequence(scaleTo(0.2f * static_cast<float>(i), 1), delay(0.5f),
                           bezierTo(1, swingOut, swingBack, board), spawn(scaleTo(0.2f, 4), fadeOut(0.2f)),
                           removeSelf()));
    }
    playSound("sound/Effect_result_getCoin.wav");
}

// The coin will need the board as its target, so the layout is built first if it does not exist
// yet. The box calls `Delay_Spine_Action` after 1.5 s.
void UIGardenHud::getJewelsAction_for_GardenAdsShow() {
    if (!_bUIMade) Make_UI();
    _giftBox.present(*this, visibleArea().centre(), [this] { Delay_Spine_Action(); });
}

void UIGardenHud::Delay_Spine_Action() {
    _giftBox.open();
    // The coin stays hidden until the box is gone, 1.65 s, and arrives 1.6 s later, about 4.75 s
    // after the box was presented.
    flyCoin(*this, visibleArea().centre(), _coinBoard->getPosition(), kGiftCoins, GiftBox::kOpeningSeconds,
            [this] { getGem_Action_End(); });
}

// The coins are paid here, on arrival, and not when the box appears or opens. The flag is cleared
// last.
void UIGardenHud::getGem_Action_End() {
    playSound("sound/EFF_bl_match.wav");
    gameManager().payGiftCoins(kGiftCoins);
    IsPlayGetJewelAction = false;
}

}  // namespace petaloom
