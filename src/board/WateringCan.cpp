// The watering can. It is offered under a piece that fits nowhere, and makes three by three tiles bloom.

#include <utility>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

bool isFreeCanSpent() {
    return store().getBool(keys::kFreeCanSpent);
}

// A can in hand was paid for, with a video or the free first use, in the frame that armed it. It changes nothing on
// the board until its watering is kept, so it is kept beside the saved game until then, also while it pours, and a
// start after a kill hands it back.
void keepCanInHand(int slot) {
    // The store is written only on a change. The number is one above the slot's index, with 0 for
    // no can: the last slot, 2, is kept as 3.
    if (slot != store().getInt(keys::kCanInHand)) store().setInt(keys::kCanInHand, slot);
}

Ref<Sprite> addSpray(Node& board) {
    auto spray = board.add(Sprite::create("UI/eff_water_00.png"), {}, 1000);
    const auto addFlicker = [&](const char* image, Vec2 offset, int from, int to) {
        const auto drops = spray->add(Sprite::create(image), spray->getContentCentre() + offset);
        drops->setOpacity(from);
        drops->run(forever(fadeTo(0.1f, to), fadeTo(0.1f, from)));
    };
    // The two layers of drops fade in opposite directions, so one is strong while the other is
    // faint.
    addFlicker("UI/eff_water_01.png", {10, 0}, 55, 155);
    addFlicker("UI/eff_water_02.png", {30, 20}, 155, 55);
    return spray;
}

}  // namespace

void PlayTetris::Make_reward_result_boom() {
    // An armed item, or a video still awaited, must not have its can moved or its mode disturbed
    // by a new offer.
    if (ItemUseMode != ITEM_USE_NONE) return;

    std::array slots{0, 1, 2};
    // The order is shuffled so that, with several pieces that do not fit, the can does not keep to
    // the leftmost.
    swapAtRandom(slots, 10);
    // No can is in hand in a game that goes on without one.
    giveUpCanInHand();
    hideCan();
    for (const int slot : slots) {
        // Full opacity means that the piece fits, as `Check_Able_Block` has just set it. The test
        // for a piece must come first, since an empty slot has no front cell to ask.
        if (!_slots[slot].holdsPiece() || _slots[slot].cells.front().sprite->getOpacity() == 255) continue;
        _can.slot = slot;
        parkCan();
        hidePreviews();
        (isFreeCanSpent() ? _can.videoTag : _can.freeTag)->setVisible(true);
        return;
    }
}

void PlayTetris::addCan() {
    _can.offer = add(Sprite::create("UI/item_watering_can.png"), {}, 10000);
    _can.offer->setGlobalZ(500);
    const auto addPart = [this](const char* name, const char* image, Vec2 offset, int z) {
        auto part = _can.offer->add(Sprite::create(image), _can.offer->getContentCentre() + offset, z);
        part->setName(name);
        return part;
    };

    _can.glow = addPart("GlowBack", "UI/eff_item_watering_can.png", {2, -5}, -1);
    _can.glow->run(forever(fadeTo(1, 55), fadeTo(1, 215)));
    _can.videoTag = addPart("Ads_01", "UI/icon_movie.png", {15, -40}, 1);
    _can.videoTag->setGlobalZ(501);
    _can.videoTag->run(
        forever(repeat(2, sequence(rotateTo(0.2f, 10), rotateTo(0.3f, -10))), rotateTo(0.2f, 0), delay(0.5f)));
    _can.freeTag = addPart(kFreeTagName, "UI/icon_freeitem.png", {15, -40}, 1);
    _can.freeTag->setGlobalZ(501);
}

// Makes the can on first use and afterwards undoes what a watering did to it: moved, tilted, faded
// and hidden. Both tags end up hidden, so an offer has to show its own afterwards, while an armed
// can shows none.
void PlayTetris::parkCan() {
    if (!_can.offer) addCan();
    // The end of a watering would hide it again.
    _can.offer->stopAllActions();
    _can.offer->setOpacity(255);
    _can.offer->setVisible(true);
    _can.offer->setPosition({slotHome(_can.slot).x + 35, -435});
    _can.offer->setRotation(0);
    _can.offer->setScale(kIconScale);
    _can.glow->setVisible(true);
    _can.videoTag->setVisible(false);
    _can.freeTag->setVisible(false);
}

void PlayTetris::liftCan() {
    _can.offer->setScale(1);
    _can.glow->setVisible(false);
}

void PlayTetris::hideCan() {
    if (_can.offer) _can.offer->setVisible(false);
    if (_can.spray) {
        _can.spray->stopAllActions();
        _can.spray->setVisible(false);
    }
}

void PlayTetris::tapCan() {
    if (isFreeCanSpent()) {
        // The mode only notes that a video is awaited; the can is armed by `setting_Able_Spray`.
        // If the player touches the board before that, `TouchBegin_CheckPuzzle` clears the mode
        // again.
        ItemUseMode = ITEM_USE_WATERCAN_AD;
        gameManager().ShowAd_RewardVideo();
    } else {
        uiManager().UIShow_UIPupup(true, POPUP_FIRST_WATERCAN);
    }
}

void PlayTetris::FirstUseItem_WaterCan() {
    setting_Able_Spray();
}

// Arms the can at `_can.slot`, which must be set beforehand: it decides where the can is parked
// and what is kept in the store. All pieces are dimmed, also those that fit, while the can is in
// hand.
void PlayTetris::setting_Able_Spray() {
    ItemUseMode = ITEM_USE_WATERCAN;
    parkCan();
    for (const TraySlot& slot : _slots) slot.setOpacity(kDimmed);
    showGuideLabel(kDragCanText);
    gameManager().setIsUsedItem_1(true);
    store().setBool(keys::kUsedWaterCan, true);
    keepCanInHand(_can.slot + 1);
    run(after(0.3f, [this] {
        // The can may have been poured within the 0.3 seconds, and then the guide would come too
        // late.
        if (ItemUseMode == ITEM_USE_WATERCAN) Make_Item_1_Guide();
    }));
}

// Released off the board, the can returns to its place and stays armed, so the player can try
// again. Over a tile it pours even if no block is in reach, which is where it differs from a saw.
bool PlayTetris::Explore_Boom_to_NineBlock() {
    hidePreviews();
    const auto target = carriedItemTarget();
    if (!target) {
        parkCan();
        return false;
    }
    markBlocks(blocksInReach(*target));
    Play_Boom_Effect(tileCentre(*target));
    ItemUseMode = ITEM_USE_NONE;
    removeGuides();
    return true;
}

void PlayTetris::keepWatering() {
    // Clearing the flag in the same step lets one pour give up the can and count for the missions
    // once, however often this is called.
    if (!std::exchange(_isPourToKeep, false)) return;
    giveUpCanInHand();
    countForMissions(QUEST_TYPE_WATER_CAN, 1);
}

void PlayTetris::leaveCanInHand(int slot) {
    keepCanInHand(slot + 1);
}

void PlayTetris::giveUpCanInHand() {
    keepCanInHand(0);
}

bool PlayTetris::takeUpCanInHand() {
    const int slot = store().getInt(keys::kCanInHand);
    // Only 1 to `kSlotCount` names a slot. Zero or a damaged number leaves `_can` and the mode
    // untouched.
    if (slot < 1 || slot > rules::kSlotCount) return false;
    _can.slot = slot - 1;
    setting_Able_Spray();
    return true;
}

void PlayTetris::Play_Boom_Effect(Vec2 centre) {
    // The can reaches its place beside the target in 0.3 seconds, tilts, and is gone after 1.7.
    // These actions are what `parkCan` stops, or a can offered anew would fade away.
    _can.offer->run(spawn(sequence(moveTo(0.3f, centre + Vec2{200, 220}), rotateTo(0.2f, -40)),
                          sequence(delay(1.6f), fadeOut(0.1f), hide())));

    if (!_can.spray) _can.spray = addSpray(*this);
    _can.spray->setPosition(centre + Vec2{0, 50});
    _can.spray->setOpacity(0);
    _can.spray->setVisible(false);
    _can.spray->run(sequence(delay(0.5f), show(), fadeIn(0.5f)));

    bActionPlay = true;
    // While this is set, `TouchBegin_CheckPuzzle` turns touches away before it clears `CheckMap`,
    // so the marks survive until the bloom takes them.
    _isWatering = true;
    _lineCount = 0;
    // The waits add up: the particles come at 0.5 seconds, the bloom at 1.7 and the crash sound at
    // 2.2.
    run(sequence(after(0.5f, [this] { Play_Boom_Effect_Particle(); }),
                 after(1.2f, [this] { Play_Action_Flower_Blooming(); }), after(0.5f, [this] { Crash_Sound_Play(0); })));
}

void PlayTetris::Play_Boom_Effect_Particle() {
    // The spray hangs 50 pixels above the target's centre; taking them off again puts the
    // particles on the centre itself.
    add(ParticleSystem::create("particle/Spray_image.plist"), _can.spray->getPosition() + Vec2{0, -50}, 900);
    playSound("sound/spray_play.wav");
}

}  // namespace petaloom
