// The balloon that drifts over the board once a minute with a present for a video.

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Dealing.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr const char* kBalloonTick = "tick_for_moving";
constexpr float kSecondsBetweenFlights = 60;
constexpr int kSwingAction = 2;

struct Present {
    const char* name;
    BuyItemType item;
    PopupType panel;
};

/// In the order of `rules::Gift`.
constexpr std::array<Present, 4> kPresents = {{
    {"Present_Item1", GIFT_ITEM_SAW_VERTICAL, POPUP_GIFT_SAW_VERTICAL},
    {"Present_Item2", GIFT_ITEM_SAW_HORIZONTAL, POPUP_GIFT_SAW_HORIZONTAL},
    {"Present_Item3", GIFT_ITEM_BLOCK_RESET, POPUP_GIFT_BLOCK_RESET},
    {"Present_Rotate", GIFT_ITEM_FULL_GAUGE, POPUP_GIFT_FULL_GAUGE},
}};

// Hangs all four presents at the same spot under the balloon, over a shared backing.
// Present_Item_visible_control then leaves just one of them showing for each flight.
Ref<Sprite> addBalloon(Node& board) {
    auto balloon = board.add(Sprite::create("NewUI/balloon_gift.png"), {}, 100000);
    balloon->setAnchor({0.5f, 0.7f});
    balloon->setScale(0.8f);
    // The swing repeats under its own tag, apart from the flight that Make_Present_Item runs on
    // the same node.
    balloon->run(forever(easeSineInOut(rotateTo(0.6f, 5)), easeSineInOut(rotateTo(0.6f, -5))), kSwingAction);

    const auto hang = [&](const char* name, const char* image, float scale, int z) {
        const auto load = balloon->add(Sprite::create(image), {100, 50}, z);
        load->setName(name);
        load->setScale(scale);
    };
    hang("Present_Back", "NewUI/balloon_gift_item.png", 1.3f, 1);
    for (const Present& present : kPresents) hang(present.name, itemIcon(present.item), kIconScale, 2);
    return balloon;
}

}  // namespace

void PlayTetris::startBalloonTimer(float interval) {
    schedule(kBalloonTick, interval, [this](float seconds) { tick_for_moving(seconds); });
}

// Leaves _balloonTimer as it stands, and copes with a balloon that no flight has built yet.
void PlayTetris::stopBalloon() {
    unschedule(kBalloonTick);
    if (_balloon) _balloon->setVisible(false);
}

// Gathers seconds until they pass 60: with ticks of 1 second, the 61st tries a flight. The count
// restarts even if Make_Present_Item declines, so the next try is a full wait away. Once the day's
// gifts are used up, it stands still.
void PlayTetris::tick_for_moving(float seconds) {
    if (_giftsToday >= kMostUses) return;
    _balloonTimer += seconds;
    if (_balloonTimer <= kSecondsBetweenFlights) return;
    Make_Present_Item();
    _balloonTimer = 0;
}

void PlayTetris::Make_Present_Item() {
    const int games = gameManager().getGamePlayCount_All();
    if (_giftsToday >= kMostUses || games < kGamesForGauge || TutoIndex < TUTO_FIRST_FREE_GAME) return;

    // Built on the first flight, then reused.
    if (!_balloon) _balloon = addBalloon(*this);
    Present_Item_visible_control(rules::drawGift(games >= kGamesForSaws, isGaugeCharged()));

    // Half the visible size, so these are distances from the centre: an area of 720 by 1280 gives
    // 360 and 640, and the flight zigzags from (360, 640) through (-360, 300) and (360, -200) to
    // (-360, -640).
    const auto [right, top] = visibleArea().size.centre();
    const auto drift = [](float firstY, float secondY, Vec2 end) {
        return easeSineInOut(bezierTo(3, {0, firstY}, {0, secondY}, end));
    };
    _balloon->setPosition({right, top});
    _balloon->setRotation(0);
    _balloon->setVisible(true);
    _balloon->run(sequence(drift(400, 300, {-right, 300}), drift(-100, -200, {right, -200}),
                           drift(-top * 0.8f, -top, {-right, -top}), hide()));
}

// Needs a built balloon and a gift from 0 to 3, as it indexes kPresents: 2 shows Present_Item3.
void PlayTetris::Present_Item_visible_control(int gift) {
    for (const Present& present : kPresents) {
        _balloon->getChildByName(present.name)->setVisible(&present == &kPresents[gift]);
    }
}

// The gift on offer is not stored anywhere else here: the visible picture decides which panel
// opens.
void PlayTetris::tapBalloon() {
    if (_giftsToday >= kMostUses) return;
    for (const Present& present : kPresents) {
        if (_balloon->getChildByName(present.name)->isVisible()) uiManager().UIShow_UIPupup(true, present.panel);
    }
    _balloon->setVisible(false);
}

}  // namespace petaloom
