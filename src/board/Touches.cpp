// What a touch means: an item, the balloon, a piece or the gauge.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr float kDragThreshold = 20;
constexpr float kPieceReach = 100;
constexpr float kButtonReach = 50;

bool isWithinReach(const Ref<Sprite>& node, Vec2 point, float reach) {
    return node && node->isVisible() && distance(node->getPosition(), point) < reach;
}

}  // namespace

bool PlayTetris::TouchBegin_CheckPuzzle(const Touch& touch) {
    if (IsItemGuideMode || IsTouchEndAction) return false;
    _touchBeginPoint = touch.location;
    if (_bIsRotateAction) {
        logLine("Tuto Error :: TouchBegin_CheckPuzzle return false = _bIsRotateAction");
        return false;
    }
    if (IsGameOver || _isWatering) return false;

    // A cancelled touch never ends, so its piece or its saw is still in hand.
    if (_selectedSlot != 0) {
        TouchEnd_CheckPuzzle(touch);
        return true;
    }
    if (isSawArmed()) putSawsBack();

    uiManager().MainHud_Option_Controller(false);
    if (uiManager().IsShow_SelectBlockUI()) uiManager().UIShow_UISelectBlock(false);

    // A player who touches the board again has come back from a video that did not pay.
    if (ItemUseMode == ITEM_USE_WATERCAN) return true;
    if (std::exchange(ItemUseMode, ITEM_USE_NONE) == ITEM_USE_WATERCAN_AD) return true;

    CheckMap = {};
    Select_Objects(convertFromWorld(touch.location));
    return true;
}

void PlayTetris::Select_Objects(Vec2 point) {
    // An item would wreck a lesson's prepared board.
    if (!isInLesson() && selectItem(point)) return;

    if (_balloon && _balloon->isVisible() && _balloon->getBoundingBox().contains(point)) {
        tapBalloon();
    } else {
        selectPiece(point);
    }
}

bool PlayTetris::selectItem(Vec2 point) {
    if (isWithinReach(_can.offer, point, kPieceReach)) {
        tapCan();
    } else if (isWithinReach(_verticalSaw.icon, point, kButtonReach)) {
        tapSaw(ITEM_USE_SAW_VERTICAL, point);
    } else if (isWithinReach(_horizontalSaw.icon, point, kButtonReach)) {
        tapSaw(ITEM_USE_SAW_HORIZONTAL, point);
    } else if (hasAction(kBlockResetAction)) {
        // The pieces are flying away; the touch is spent.
    } else if (isWithinReach(_blockReset.icon, point, kButtonReach)) {
        tapBlockReset();
    } else {
        return false;
    }
    return true;
}

void PlayTetris::selectPiece(Vec2 point) {
    const auto slot = std::ranges::find_if(_slots, [point](const TraySlot& each) {
        return each.holdsPiece() && isWithinReach(each.anchor, point, kPieceReach);
    });
    if (slot == _slots.end() || (TutoIndex == rules::TUTO_TAP_GAUGE && !IsChangeMode)) return;

    _selectedSlot = static_cast<int>(slot - _slots.begin()) + 1;
    if (IsChangeMode) logLine("Tuto Error :: TouchBegin_CheckPuzzle _bIsChangeMode = true");
    // In change mode the touch may yet turn out to be a tap, so the piece waits for the first move.
    _bIsBeginMove = !IsChangeMode || TutoIndex == rules::TUTO_LAST_DROP;
    if (!_bIsBeginMove) return;

    showGuides(false);
    setting_Ori_Position(_selectedSlot);
    Moving_Blocks(point);
}

bool PlayTetris::TouchMove_CheckPuzzle(const Touch& touch) {
    if (IsItemGuideMode || IsGameOver || distance(touch.location, _touchBeginPoint) < kDragThreshold) return false;

    const Vec2 point = convertFromWorld(touch.location);
    if (_selectedSlot != 0) {
        if (!std::exchange(_bIsBeginMove, true)) setting_Ori_Position(_selectedSlot);
        Moving_Blocks(point);
    } else if (carriedItem()) {
        Moving_Blocks_UseItem(point);
        removeGuides();
    }
    return true;
}

void PlayTetris::TouchEnd_CheckPuzzle(const Touch& touch) {
    if (IsItemGuideMode) return Remove_Item_tutorial_V_H_Eraser();
    if (_bIsRotateAction) return logLine("Tuto Error :: TouchEnd_CheckPuzzle Return = _bIsRotateAction = true");
    if (IsGameOver || _isWatering) return;
    showGuides(true);
    logLine("Tuto Error :: TouchEnd_CheckPuzzle = 1 ");

    if (ItemUseMode == ITEM_USE_WATERCAN && Explore_Boom_to_NineBlock()) {
        _isWaterBloom = true;
        _guideLabel->setVisible(false);
        // Until the bloom keeps the watered board, a kill hands the can back; the use counts when it is kept.
        _isPourToKeep = true;
        return;
    }
    if (isSawArmed()) {
        if (CutFlower_Saw_to_Width()) ++_sawUses;
        return putSawsBack();
    }

    logLine("Tuto Error :: TouchEnd_CheckPuzzle = 2 ");
    if (_selectedSlot != 0) return releasePiece(convertFromWorld(touch.location));
    tapGauge(touch.location);
    logLine("Tuto Error :: TouchEnd_CheckPuzzle = 3 ");
}

void PlayTetris::releasePiece(Vec2 point) {
    if (Check_TouchEnd_MakeAbleBlocks() && !_isLifting) {
        removeGuides();
        playSound("sound/dropflower.wav");
        _praisePosition = {std::clamp(point.x, -150.0f, 150.0f), std::clamp(point.y + 350, -250.0f, 400.0f)};
        if (IsChangeMode) resetting_Progress_gage();
        MoveEnd_setting_BlockPosition();
        hidePreviews();
        Check_AbleBlock_LastOne();
        logLine("Tuto Error :: TouchEnd_CheckPuzzle = 4 ");
    } else {
        logLine("Tuto Error :: TouchEnd_CheckPuzzle = 5 ");
        if (!IsChangeMode || _bIsBeginMove) {
            logLine("Tuto Error :: TouchEnd_CheckPuzzle _bIsBeginMove = true");
            init_Select_Blocks();
            Check_AbleBlock_LastOne();
        } else {
            logLine("Tuto Error :: TouchEnd_CheckPuzzle _bIsBeginMove = false");
            if (Remake_Block_for_UseRotationItem(_selectedSlot - 1, selected().type)) {
                logLine("Tuto Error :: TouchEnd_CheckPuzzle bItemUsed = true");
            }
        }
    }
    _selectedSlot = 0;
    _dropTargets.clear();
    Check_AbleBlock_MovingScale();
}

}  // namespace petaloom
