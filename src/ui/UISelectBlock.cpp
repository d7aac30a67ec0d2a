/*
 * Runs the skin panel, a board at the left edge with a scrolling list of one row per skin.
 * setShow_SelectBlock builds it on first use, then picks open or close. A tap on an unlocked row
 * flips the skin between owned and in use and saves that. While the second tutorial's action is
 * pending, open also starts a timed scene: opening locks, then a hand that points at a row, then a
 * burst of shards.
 */
#include "ui/UISelectBlock.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIBlockItem.h"
#include "ui/UIManager.h"
#include "ui/UIQuest.h"

namespace petaloom {
namespace {

constexpr int kRowPitch = 145;
constexpr int kLastFreeSkin = 3;

/// A piece of the lock that bursts.
constexpr struct {
    const char* image;
    Vec2 offset;
    int farthestDrift;  ///< Negative to the left.
} kShards[] = {
    {"NewUI/effect_1.png", {10, 10}, 300},   {"NewUI/effect_2.png", {-10, 10}, 600},
    {"NewUI/effect_3.png", {10, -10}, -300}, {"NewUI/effect_4.png", {-10, -10}, -600},
    {"NewUI/effect_1.png", {0, 0}, -600},
};

Vec2 shownPosition() {
    return {visibleArea().left() + 115, visibleArea().centre().y};
}

Vec2 hiddenPosition() {
    return {visibleArea().left() - 220, visibleArea().centre().y};
}

// The skin after kGardenPrizeSkin depends on garden progress alone. Of the others, 1 to
// kLastFreeSkin are open, and later ones stay locked unless the missions window exists and reports
// them cleared.
bool needsLock(int skin) {
    if (skin == kGardenPrizeSkin + 1) return gameManager().getUserData_Current_MapClearIndex() <= kLastGardenObject;
    const auto missions = uiManager().getUIQuest();
    return skin > kLastFreeSkin && !(missions && missions->IsQuestClear_at_BlockIndex(skin));
}

/// A lock for show, which throbs and then gives way.
void addOpeningLock(const UIBlockItem& row) {
    const auto lock = row.getParent()->add(Sprite::create(UIBlockItem::kLockImage), row.getPosition(), 4);
    // The lock goes after 2 + 7 × 0.2 = 3.4 s. The shards start at about 3.2 s (1 s until
    // Tutorial_Action, then 2.2 s), so they burst while it is still there. A change to one of
    // these times needs the others checked.
    lock->run(sequence(delay(2), repeat(7, sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1))), removeSelf()));
}

}  // namespace

void UISelectBlock::initUI() {
    UIBase::initUI();
    setVisible(false);
}

void UISelectBlock::Make_UI() {
    _bUIMade = true;
    _board = add(Sprite::create("NewUI/sel_board.png"), shownPosition(), 1);
    _board->setScale(_fScaleSize);
    _list = _board->add(make<ScrollView>(Size{127, 850}, kBlockSkinCount * kRowPitch),
                        {_board->getContentCentre().x - 64, 20}, 2);

    for (int skin = kBlockSkinCount; skin >= 1; --skin) {
        // Heights grow upwards, so the last skin sits lowest at 70, the one before it at 215, and
        // skin 1 ends up at the top.
        const Vec2 position{59, (kBlockSkinCount - skin) * kRowPitch + 70};
        _rows.push_back(_list->inner().add(make<UIBlockItem>(skin, buttonHandler()), position, 1));
        _rows.back()->addDetails(needsLock(skin));
    }
    _list->scrollToTop(2);
    _board->add(Sprite::create("NewUI/sel_board_cut.png"), {113, 34}, 5);
    if (const auto missions = uiManager().getUIQuest()) missions->Make_UI();
}

void UISelectBlock::setShow_SelectBlock(bool shown) {
    if (!_bUIMade) Make_UI();
    // Asking to show a panel that is already visible counts as a close.
    const bool opening = shown && !isVisible();
    if (opening) {
        open();
    } else if (isVisible()) {
        close();
    }
    uiManager().change_UI_position_BlockChange(opening);
}

void UISelectBlock::open() {
    stopAllActions();
    _board->stopAllActions();
    // The rows outlive a close, so their state is brought up to date at each opening.
    for (const auto& row : _rows) row->refresh();
    // For the tutorial the board stands in place at once; otherwise it slides in over half a
    // second.
    if (gameManager().getIsTutorial_2_Action()) {
        _board->setPosition(shownPosition());
        for (const auto& row : _rows) {
            if (row->canBeSwitchedOn()) addOpeningLock(*row);
        }
        run(after(1, [this] { Tutorial_Action(); }));
    } else {
        _board->setPosition(hiddenPosition());
        _board->run(easeSineOut(moveTo(0.5f, shownPosition())));
    }
    setVisible(true);
}

void UISelectBlock::close() {
    // Closing ends the tutorial wherever it stands. Left pending, it would keep the garden's buttons dead, or point
    // at a row that has gone.
    stopAllActions();
    gameManager().setIsTutorial_2(true);
    gameManager().setIsTutorial_2_Action(false);
    gameManager().Make_tutorial_view(false);

    _board->stopAllActions();
    _board->setPosition(shownPosition());
    _board->run(easeSineOut(moveTo(0.3f, hiddenPosition())));
    // Hides the panel as the slide ends. It has to be scheduled after the stopAllActions above,
    // which would cancel it.
    run(after(0.3f, [this] { Delay_Invisible(); }));
}

void UISelectBlock::touchEvent(Button& sender, TouchPhase phase) {
    GameManager& game = gameManager();
    // The cast holds because buttonHandler is handed only to the rows here.
    auto& row = static_cast<UIBlockItem&>(sender);
    if (phase != TouchPhase::Ended || game.getIsBuildAction() || row.isLocked()) return;

    game.SaveBlockData_At_BlockIndex(row.index(), row.isInUse() ? BLOCK_SKIN_OWNED : BLOCK_SKIN_IN_USE);
    row.refresh();
    // Asked again after the save and refresh, so this concerns a skin that the tap has just
    // switched on. Setting the tutorial flag keeps the popup from coming up at the next one.
    if (row.isInUse() && !game.getIsTutorial_2()) {
        game.setIsTutorial_2(true);
        uiManager().UIShow_UIPupup(true, POPUP_NEW_BLOCK, row.index());
        game.Make_tutorial_view(false);
    }
}

void UISelectBlock::Tutorial_Action() {
    // The rows start with the last skin, so of several candidates the one with the highest number
    // is taken.
    const auto found = std::ranges::find_if(_rows, &UIBlockItem::canBeSwitchedOn);
    if (found == _rows.end()) return;
    UIBlockItem& row = **found;
    // The share grows with the skin's number, up to 100 for the last skin at the bottom. The jump
    // must come before getWorldPosition below, or the hand would point to where the row was before
    // scrolling.
    _list->jumpToPercent(100.0f * static_cast<float>(row.index()) / kBlockSkinCount);
    gameManager().Make_tutorial_view(true, {120, 120}, row.getWorldPosition(), 1.5f, HAND_TAP_FROM_RIGHT);
    gameManager().setIsTutorial_2_Action(false);
    store().setBool(keys::kTutorial2, true);
    row.run(sequence(delay(2.2f), callWithNode([this](Node& node) { Make_Effect_for_KeyOpen(node); })));
}

void UISelectBlock::Make_Effect_for_KeyOpen(Node& row) {
    for (const auto& [image, offset, farthestDrift] : kShards) {
        const int rise = randomInt(100, 200);
        // The sign is taken off for the draw and put back after it: -600 gives a drift of up to
        // 600 to the left.
        const int drift = randomInt(0, std::abs(farthestDrift)) * (farthestDrift < 0 ? -1 : 1);
        const auto spin = static_cast<float>(randomInt(700, 1400));
        const auto shard = row.getParent()->add(Sprite::create(image), row.getPosition() + offset, 2100);
        // The three motions run side by side. With a rise of 150 a shard climbs 150, then moves by
        // 150 - 900 = -750, and so ends 600 below its start. It removes itself after 1.2 s, which
        // cuts the 1.8 s drift and spin short.
        shard->run(spawn(
            easeIn(moveBy(1.8f, {drift, 0}), 0.9f), rotateBy(1.8f, spin),
            sequence(easeIn(moveBy(0.2f, {0, rise}), 0.5f), easeOut(moveBy(1, {0, rise - 900}), 0.4f), removeSelf())));
    }
}

}  // namespace petaloom
