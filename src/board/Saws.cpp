// The two saws, which cut every block of a column or a row.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

/// A saw's way across the board.
struct SawPass {
    Vec2 from;
    Vec2 to;
    Vec2 scale;
};

/// Side 0 is the top or the left.
SawPass sawPass(bool vertical, int side, Vec2 through) {
    const auto [x, y] = through;
    // Both ways are 1000 pixels long, so the fixed two seconds of travel give the same speed in
    // either direction. Only the coordinate across the cut comes from `through`: for x = 120, side
    // 1 runs from (120, -500) to (120, 500).
    if (vertical) return side == 0 ? SawPass{{x, 580}, {x, -420}, {-1, -1}} : SawPass{{x, -500}, {x, 500}, {1, 1}};
    return side == 0 ? SawPass{{-500, y}, {500, y}, {-1, 1}} : SawPass{{500, y}, {-500, y}, {1, 1}};
}

}  // namespace

void PlayTetris::offerSaws() {
    const bool offered = gameManager().getGamePlayCount_All() >= kGamesForSaws;
    if (offered && !store().getBool(keys::kSawsExplained)) Make_Item_tutorial_V_H_Eraser();
    showSaws(offered);
}

void PlayTetris::showSaws(bool visible) {
    _verticalSaw.setVisible(visible);
    _horizontalSaw.setVisible(visible);
}

bool PlayTetris::isSawArmed() const {
    return ItemUseMode == ITEM_USE_SAW_VERTICAL || ItemUseMode == ITEM_USE_SAW_HORIZONTAL;
}

void PlayTetris::tapSaw(ItemUse saw, Vec2 point) {
    // `_sawUses` rises only when a release has really cut something, so taps and misses do not use
    // up the limit. At the limit the tap hides both saws and arms nothing.
    if (_sawUses >= kMostUses) return showSaws(false);

    const bool vertical = saw == ITEM_USE_SAW_VERTICAL;
    // With none in stock the popup opens and `ItemUseMode` stays unset, so the release that
    // follows finds no armed saw.
    if ((vertical ? gameManager().getUserItem_1_Count() : gameManager().getUserItem_2_Count()) < 1) {
        return uiManager().UIShow_UIPupup(true, vertical ? POPUP_BUY_SAW_VERTICAL : POPUP_BUY_SAW_HORIZONTAL);
    }
    ItemUseMode = saw;
    carriedItem()->setScale(1);
    carriedItem()->setPosition(point + Vec2{0, 40});
}

// Both icons go home whichever saw was armed, so this also serves a touch that was cancelled. It
// clears `ItemUseMode`, so it must come after the cut has read the mode.
void PlayTetris::putSawsBack() {
    ItemUseMode = ITEM_USE_NONE;
    hidePreviews();
    for (const ItemButton* saw : {&_verticalSaw, &_horizontalSaw}) {
        saw->icon->setScale(kIconScale);
        saw->icon->setPosition(saw->board->getPosition());
    }
}

// Returns false without spending the saw when it is over no tile or has no blocks in reach.
// `ItemUseMode` must still name the saw here, because the effect, the bloom and the item to spend
// are all chosen from it.
bool PlayTetris::CutFlower_Saw_to_Width() {
    const auto target = carriedItemTarget();
    const Tiles blocks = target ? blocksInReach(*target) : Tiles{};
    if (blocks.empty()) return false;

    // The marks must be set before the effect starts, since the effect calls the bloom at once and
    // the bloom takes them.
    markBlocks(blocks);
    Play_Saw_Effect(tileCentre(*target));
    spendItem(ItemUseMode == ITEM_USE_SAW_VERTICAL ? BUY_ITEM_SAW_VERTICAL : BUY_ITEM_SAW_HORIZONTAL);
    return true;
}

void PlayTetris::Play_Saw_Effect(Vec2 centre) {
    const bool vertical = ItemUseMode == ITEM_USE_SAW_VERTICAL;
    // Kept in a member because the bloom reads it to open the flowers from the side where the saw
    // comes in.
    _sawSide = randomInt(0, 1);
    const SawPass pass = sawPass(vertical, _sawSide, centre);

    discard(_saw);
    _saw = add(Skeleton::create(_sawData), pass.from, 3000);
    _saw->play("normal", false);
    _saw->setScale(pass.scale);
    _saw->setRotation(vertical ? 90 : 0);
    // The fade fills the last 0.1 of the 2 seconds of travel. The saw then stays 0.2 seconds
    // longer before it is removed, which leaves the trail, its child, time to finish its own 2.2
    // seconds.
    _saw->run(sequence(spawn(moveTo(2, pass.to), sequence(delay(1.9f), fadeOut(0.1f))), delay(0.2f), removeSelf()));

    const auto trail = _saw->add(Sprite::create("Effect/eff_reaper.png"), _saw->getContentCentre(), -1);
    trail->setAnchor({0, 0.5f});
    trail->setOpacity(0);
    trail->run(sequence(fadeIn(0.3f), delay(1.6f), fadeOut(0.3f)));

    bActionPlay = true;
    _lineCount = 0;
    playSound("sound/cutter.wav");
    Play_Action_Flower_Blooming_for_Saw();
    run(after(0.7f, [this] { Crash_Sound_Play(0); }));
}

void PlayTetris::Play_Action_Flower_Blooming_for_Saw() {
    const bool vertical = ItemUseMode == ITEM_USE_SAW_VERTICAL;
    // True for a vertical saw from the top and for a horizontal one from the right, the two that
    // meet the highest row or column first.
    const bool backwards = vertical == (_sawSide == 0);
    Tiles marked = takeMarks();
    if (backwards) std::ranges::reverse(marked);

    BloomScales scales;
    scales.shuffle();
    for (std::size_t flower = 0; flower < marked.size(); ++flower) {
        const auto [column, row] = marked[flower];
        const int along = vertical ? row : column;
        // Steps count tiles and not flowers, so a gap in the line still takes its time. The third
        // tile on the way, step 2, blooms after 0.19 * 2 + 0.3 = 0.68 seconds, even if the two
        // before it are empty.
        const int step = backwards ? rules::kBoardSide - 1 - along : along;
        Play_Flower_blooming(column, row, 0.19f * static_cast<float>(step) + 0.3f, scales[flower]);
    }
    finishBloom();
    run(call([this] { Action_End_Callback(); }));
}

}  // namespace petaloom
