// Change mode, in which a tap gives a tray piece a quarter turn.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Points.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

// Lets the player swap a tray piece for its quarter-turned shape. Entering the mode puts a marker
// on each piece that can turn, and Remake_Block_for_UseRotationItem then carries out a turn. The
// slot gets its new cells at once, but they stay hidden while the old sprites play the rotation.
// _bIsRotateAction refuses another turn until the pause is over, and during the turning lesson
// TutoIndex decides which step follows.
constexpr float kTurnSeconds = 0.3f;
/// From the start of a turn until the board takes touches again.
constexpr float kTurnPause = 0.5f;

}  // namespace

void PlayTetris::enterChangeMode() {
    IsChangeMode = true;
    countForMissions(QUEST_TYPE_ROTATE_ITEM, 1);
    setting_effect_changeIcon(true);
    // The markers just set serve as the test: if none is visible, the tray holds no piece that can
    // turn, and the mode ends before the effect plays or the can is hidden.
    if (std::ranges::none_of(_slots, [](const TraySlot& slot) { return slot.changeMarker->isVisible(); })) {
        logLine("Tuto Error :: TouchEnd_CheckPuzzle bOk_check = false");
        return leaveChangeMode();
    }

    add(ParticleSystem::create("particle/eff_click_item.plist"), kGaugePosition, 10000);
    hideCan();
    if (TutoIndex == rules::TUTO_TAP_GAUGE) make_tutorial_part_3_1();
}

void PlayTetris::leaveChangeMode() {
    IsChangeMode = false;
    setting_effect_changeIcon(false);
}

void PlayTetris::RewardVideo_setting_ChangeItemUse() {
    GageChargeCount = rules::kFullCharge;
    IsChangeMode = true;
    ItemUseMode = ITEM_USE_NONE;
    setting_effect_changeIcon(true);
    hideCan();
    setGaugeDial(100);
    showGaugeFull(true);
}

void PlayTetris::setting_effect_changeIcon(bool on) {
    for (const TraySlot& slot : _slots) {
        // A slot keeps its type after its piece is gone, so the type alone could put a marker on
        // an empty slot.
        slot.changeMarker->setVisible(on && slot.holdsPiece() && rules::turnedShape(slot.type));
    }
    if (on) {
        showGuideLabel(kTapToTurnText);
    } else {
        _guideLabel->setVisible(false);
    }
}

bool PlayTetris::Remake_Block_for_UseRotationItem(int slot, int type) {
    logLine("_ntutoIndex 1 = %d", TutoIndex);
    const bool isLessonTurn = TutoIndex == rules::TUTO_FIRST_TURN || TutoIndex == rules::TUTO_SECOND_TURN;
    if (_bIsRotateAction || (isInLesson() && !isLessonTurn)) return false;

    logLine("_ntutoIndex 2 = %d", TutoIndex);
    if (isLessonTurn) showGuides(false);
    if (TutoIndex == rules::TUTO_FIRST_TURN) {
        run(after(kTurnPause, [this] { make_tutorial_part_3_2(); }));
    } else if (TutoIndex == rules::TUTO_SECOND_TURN) {
        // Leaves the two turn steps at once, so a further tap cannot count as a lesson turn and
        // schedule the last step twice.
        TutoIndex = rules::TUTO_TURNING;
        run(after(kTurnPause, [this] { make_tutorial_part_3_3(); }));
    }
    logLine("_ntutoIndex 3 = %d", TutoIndex);

    const auto turned = rules::turnedShape(type);
    if (!turned) return false;

    // The buds turn against their piece, and so stay upright.
    const TraySlot& piece = _slots[slot];
    piece.anchor->run(rotateBy(kTurnSeconds, 90));
    for (const PieceCell& cell : piece.cells) cell.sprite->run(rotateTo(kTurnSeconds, -90));
    Make_particle_effect(*this, piece.anchor->getPosition(), "particle/eff_click_item_rot.plist");
    // Comes after the rotations are started, because it gives the slot a new anchor and new cells.
    // The colour is passed by value, since the call clears the cells it is read from.
    MakeBlock_Type_1_at_Index_For_ItemUse(slot, *turned, piece.cells.front().colour);

    _bIsRotateAction = true;
    run(after(kTurnPause, [this] { setting_RotateAction(); }));
    playSound("sound/rotate.wav");
    return true;
}

void PlayTetris::MakeBlock_Type_1_at_Index_For_ItemUse(int slot, int type, int colour) {
    // The old anchor keeps the old sprites until it has finished its turn.
    TraySlot& piece = _slots[slot];
    piece.cells.clear();
    piece.anchor->run(sequence(delay(kTurnSeconds), removeSelf()));

    addAnchor(slot);
    addPieceCells(slot, type, colour);
    for (const PieceCell& cell : piece.cells) {
        cell.sprite->setVisible(false);
        // The new sprites appear after 0.3 seconds, just as the old anchor is removed, so the
        // exchange falls on the end of the rotation.
        cell.sprite->run(sequence(delay(kTurnSeconds), show()));
    }
    // The new anchor does not take over the old one's dimming, so a piece turned before the last
    // lesson step is dimmed again.
    if (TutoIndex < rules::TUTO_LAST_DROP) piece.setOpacity(kAwaitingTurn);
}

}  // namespace petaloom
