// What follows a move: full lines bloom, the tray is refilled, and the game is saved or over.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Placing.h"
#include "board/rules/Points.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kButterfliesPerLine = 2;
constexpr int kLastClearSound = 5;

/// When each of the blocks starts to bloom. Early and late ones change places, so a line does not open in a row.
std::vector<float> bloomDelays(int count) {
    auto BLOOM_DELAYS = staggered(count, 0.07f);
    for (int swap = 0; count > 3 && swap < 100; ++swap) {
        const int early = randomInt(0, count / 2 - 1);
        std::swap(BLOOM_DELAYS[early], BLOOM_DELAYS[randomInt(count / 2, count - 1)]);
    }
    return BLOOM_DELAYS;
}

}  // namespace

void PlayTetris::Next_Play_Controller() {
    if (_selectedSlot != 0) selected().type = rules::SLOT_USED;
    if (Check_Crash_Flower()) return;

    bActionPlay = false;
    if (isTrayEmpty() && TutoIndex > rules::TUTO_TWO_ROWS) remake_Blocks();
    saveOrEndGame();
}

bool PlayTetris::Check_Crash_Flower() {
    const auto lines = rules::fullLines(grid());
    _lineCount = static_cast<int>(lines.size());
    if (lines.empty()) return false;

    GageChargeCount += _lineCount;
    Tiles cleared;
    for (const Tiles& line : lines) cleared.insert(cleared.end(), line.begin(), line.end());
    markBlocks(cleared);
    if (gameManager().getGamePlayCount_All() >= kGamesForGauge) sendButterflies(std::move(cleared));

    // Whether the clear brings event points is settled now, so that the points shown and the points stored, which
    // come at different moments, are the same: the event may end in between.
    const bool isEventOpen = tables().getEventIndex() != EVENT_NONE && gameManager().getGamePlayCount_All() >= 1;
    const Clear clear{_lineCount, isEventOpen ? rules::kBoardSide * _lineCount : 0};
    // The bloom runs the after-bloom work, which keeps the move, and with it these counts.
    _clearsToKeep.push_back(clear);
    Play_Action_Flower_Blooming();
    _clearsToSound.push_back(clear);
    run(after(0.7f, [this] {
        const Clear sounded = _clearsToSound.front();
        _clearsToSound.pop_front();
        Crash_Sound_Play(sounded.lines);
        showClear(sounded);
    }));
    return true;
}

void PlayTetris::sendButterflies(Tiles sources) {
    float firstArrival = 1000;
    for (int sent = 0; sent < kButterfliesPerLine * _lineCount; ++sent) {
        const auto source = sources.begin() + randomInt(0, static_cast<int>(sources.size()) - 1);
        firstArrival = std::min(firstArrival, Make_butterfly_effect(tileCentre(*source), kGaugePosition));
        sources.erase(source);
    }
    run(after(firstArrival, [this] { setting_Progress_gage(); }));
}

void PlayTetris::Play_Action_Flower_Blooming() {
    _isWatering = false;
    if (_can.spray) _can.spray->setVisible(false);

    const Tiles marked = takeMarks();
    const auto delays = bloomDelays(static_cast<int>(marked.size()));
    BloomScales scales;
    for (std::size_t flower = 0; flower < marked.size(); ++flower) {
        const Tile tile = marked[flower];
        if (flower == 0 || tile.row != marked[flower - 1].row) scales.shuffle();
        Play_Flower_blooming(tile.column, tile.row, delays[flower], scales[flower]);
    }
    finishBloom();
    Action_End_Callback();
}

void PlayTetris::Play_Flower_blooming(int column, int row, float wait, float scale) {
    const int colour = _board[{column, row}].state;
    const auto bud = takeBlock({column, row});

    const auto flower = add(Sprite::createFromSheet(formatted("eff_block%02d_a.png", colour)), bud->getPosition(),
                            static_cast<int>(wait * 100));
    flower->setOpacity(0);
    flower->setScale(0.6f);
    flower->setGlobalZ(1220);
    flower->run(sequence(delay(wait + 0.2f), spawn(fadeIn(0.2f), scaleTo(0.2f, scale)),
                         spawn(delay(1), wobble(scale, 0.2f)), scaleTo(0.2f, 0.2f),
                         callWithNode([this, colour](Node& self) { Delete_Sprite_Bloomming(&self, colour); })));

    // The bud squats and stretches before its flower covers it.
    bud->run(sequence(delay(wait), scaleTo(0.1f, {0.9f, 0.7f}), scaleTo(0.1f, {0.8f, 1.1f}), delay(0.6f),
                      callWithNode([this](Node& self) { Delete_Sprite_MakeTwinkle(&self); })));
    if (_isWaterBloom) {
        bud->run(sequence(delay(wait + 0.4f), callWithNode([this](Node& self) { Make_water_effect(&self); })));
    }
}

void PlayTetris::finishBloom() {
    _isWaterBloom = false;
    if (!isInLesson() && isTrayEmpty()) remake_Blocks();
}

void PlayTetris::Crash_Sound_Play(int lines) {
    gameManager().PlaySound_Effect_Sound(formatted("sound/%d.wav", std::clamp(lines, 1, kLastClearSound)));
}

void PlayTetris::showClear(const Clear& clear) {
    if (clear.eventPoints > 0) gameManager().showEventPoints(clear.eventPoints);
}

void PlayTetris::keepClearCounts() {
    for (const auto& [lines, eventPoints] : std::exchange(_clearsToKeep, {})) {
        if (lines > 1) countForMissions(QUEST_TYPE_MULTI_LINE + std::min(lines, rules::kMostLines) - 2, 1);
        countForMissions(QUEST_TYPE_CELLS_CLEARED, rules::kBoardSide * lines);
        if (eventPoints > 0) gameManager().keepEventPoints(eventPoints);
    }
}

void PlayTetris::Action_End_Callback() {
    bActionPlay = false;
    Action_Play_GetPoint();
    if (!finishLesson()) saveOrEndGame();
    // A kill would undo a move that ends the game until the grey-out keeps its end: its counts wait for that too.
    // A lesson keeps no game, and counts at once.
    if (!IsGameOver) keepClearCounts();

    // A watering is kept with its move as well: until then the store keeps the can in hand.
    if (!IsGameOver) keepWatering();
}

void PlayTetris::saveOrEndGame() {
    if (Check_Able_Block()) {
        Save_Current_Map_for_Restart();
    } else {
        beginGameOver();
    }
}

}  // namespace petaloom
