// Building the board and choosing what it starts with.

#include "board/PlayTetris.h"

#include "board/Shared.h"
#include "core/Counts.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

/// The grid sits above the middle of the screen to leave room for the tray; a long screen has more of it.
Vec2 gridCentre() {
    const float scale = gameManager().getGameScaleSize();
    // On a long screen half the scale is added to a full 1, which lifts the grid higher for any
    // scale below 2: at 1.2 the centre lies 90 * 1.6 = 144 up instead of 90 * 1.2 = 108.
    return {0, 90 * (gameManager().getIsLongScreen() ? scale * 0.5f + 1 : scale)};
}

}  // namespace

// The order matters: the sheet is loaded before Make_BackGround takes frames from it, and
// startPlay waits until board, slots and guides exist, because a lesson puts blocks and a piece on
// them straight away.
void PlayTetris::initPuzzle() {
    assets().loadSheet("Quadrivo/quadrivo.plist");
    _tileLayer = add(make<SpriteBatch>(), {}, 2);
    setPosition(visibleArea().centre());
    setScale(gameManager().getGameScaleSize());

    Make_BackGround();
    _sawData = loadSkeleton("json/reaper/reaper.json", "json/reaper/reaper.atlas");
    loadButterflies();
    for (int slot = 0; slot < rules::kSlotCount; ++slot) addAnchor(slot);
    init_progressbar();
    init_Item_UI();
    addGuides();
    offerSaws();
    showGaugeAndReset();

    gameManager().setUserBonusHoney(0);
    _giftsToday = storedCount(keys::kPresentGiveCount);
    startPlay();
    if (IsGameOver) return;
    Make_Present_Item();
    startBalloonTimer(1);
}

void PlayTetris::Make_BackGround() {
    const Vec2 centre = gridCentre();
    for (const Tile tile : rules::kAllTiles) {
        // 3.5 is the middle of the indices 0 to 7, so column 0 lies 3.5 tiles left of the centre
        // and column 7 equally far to the right.
        const Vec2 position = centre + Vec2{tile.column - 3.5f, tile.row - 3.5f} * kTileSize;
        const auto addHidden = [&](const char* frame, int z) {
            auto sprite = _tileLayer->add(Sprite::createFromSheet(frame), position, z);
            sprite->setVisible(false);
            return sprite;
        };
        BoardCell& cell = _board[tile];
        // tileCentre reads the position of this sprite, so it must stay where it is put, even
        // while hidden.
        cell.bright = addHidden("tile_bright_one.png", 3);
        cell.bright->setOpacity(127);
        cell.select = addHidden("tile_select_one.png", 3);
        cell.select->setScale(1.2f);
        cell.last = addHidden("tile_last_one.png", 4);
    }

    // The grid is added light, which needs darkness under it wherever the screen's shape puts the board.
    add(Sprite::create("Quadrivo/tile_soil.png"), centre, 0);
    _tilesGlow = add(Sprite::create("Quadrivo/tile_bright_all.png"), centre, 1);
    _tilesGlow->setBlendMode(BlendMode::AddSquared);

    const auto shadow = _tileLayer->add(Sprite::createFromSheet("bg_shadow.png"), {0, -470}, 4);
    shadow->setAnchor({0.5f, 1});
    shadow->setScale(2);

    const auto trayBase = add(Sprite::create("UI/board_play_btm.png"), {0, -380}, 1);
    if (isChristmas()) {
        trayBase->add(Sprite::create("event/Christmas/Block/board_play_btm_event.png"), trayBase->getContentCentre(),
                      1000);
    }
}

void PlayTetris::addGuides() {
    const TextStyle style{.size = 35, .room = {640, 0}, .outline = TextOutline{{0, 0, 0, 255}}};
    _guideLabel = add(makeLabel(text(kDragCanText), style), {0, -260}, 1000);
    _guideLabel->setVisible(false);
    _guideLabel->run(blinkForever(50));

    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        // The marker is a child of the board, not of the slot's anchor, and so outlives the anchor
        // that a turn throws away. It spins even while hidden; showing it takes no more than
        // setVisible.
        const auto& marker = _slots[slot].changeMarker =
            add(Sprite::create("UI/eff_btn_change_03.png"), slotHome(slot), 200);
        marker->setOpacity(155);
        marker->setVisible(false);
        marker->run(spinForever());
    }
}

void PlayTetris::showGuideLabel(int textNumber) {
    _guideLabel->setText(text(textNumber));
    _guideLabel->setVisible(true);
}

void PlayTetris::startPlay() {
    const GameManager& game = gameManager();
    // An exact match, not a minimum: a player whose count is already past this number does not get
    // the turning lesson.
    if (game.getGamePlayCount_All() == kGamesForGauge) {
        // make_tutorial_part_3 sets its own step only at its end, so whatever it calls before that
        // sees this one.
        TutoIndex = rules::TUTO_ROTATION_SET_UP;
        make_tutorial_part_3();
    } else if (!game.getIsFirstOpened() && !game.getIsTutorial_1()) {
        make_tutorial_part_1_1();
    } else {
        TutoIndex = TUTO_NORMAL_PLAY;
        resumeSavedGame();
    }
}

bool PlayTetris::isInLesson() const {
    // Relies on the order of the step constants. A new lesson step has to be numbered below
    // TUTO_LESSONS_END, or its clears would add to the score.
    return TutoIndex < TUTO_LESSONS_END;
}

}  // namespace petaloom
