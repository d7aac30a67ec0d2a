// The end of a game, the continue, and the clean-up before the next game or the garden.

#include <algorithm>
#include <utility>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Placing.h"
#include "board/rules/Review.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr Color kWithered{187, 125, 123};
constexpr const char* kReviewDayKey = "ReviewDay";
constexpr float kEveryFrame = 0;

/// The title is up, or is still to come at the start: a board is built before the windows are.
bool isUnderTheTitle() {
    const UIManager* windows = UIManager::_sm_SharedUIManager;
    return !windows || windows->IsShow_TitleUI();
}

}  // namespace

void PlayTetris::beginGameOver() {
    if (std::exchange(IsGameOver, true)) return;
    stopBalloon();
    putSawsBack();
    witherOnceSeen();
}

void PlayTetris::witherOnceSeen() {
    // A game that a start takes up where nothing fits ends under the title, over which neither its offer nor its
    // result would show: its end waits for the title to go.
    if (isUnderTheTitle()) return run(after(0.1f, [this] { witherOnceSeen(); }));
    run(after(2, [this] { Endding_Action_ColorChange(); }));
}

void PlayTetris::Endding_Action_ColorChange() {
    for (const Tile tile : rules::kAllTiles) {
        if (const auto& block = _board[tile].block) {
            block->run(sequence(delay(1.68f - 0.03f * static_cast<float>(tile.index())), tintTo(0.3f, kWithered)));
        }
    }
    gameManager().StopSound_Background_Music();
    playSound("sound/before_retry.wav");
    uiManager().Show_Hud_Refresh_UI(false, HUD_REFRESH_BOTTOM_STRIP);
    keepWatering();
    putItemsAway();
    Save_Current_Map_for_Restart_all_resetting();
    keepClearCounts();
    // The points are counted with the end that keeps them, once: a continue goes on from what they have counted.
    const int score = gameManager().getUserScore();
    countForMissions(QUEST_TYPE_TOTAL_POINTS, std::max(0, score - std::exchange(_pointsCounted, score)));
    run(after(3, [this] { Endding_Show_UI(); }));
}

void PlayTetris::Endding_Show_UI() {
    GameManager& game = gameManager();
    game.StopSound_Background_Music();
    if (game.getRetryCount() <= 0) {
        uiManager().UIShow_UIRetry(true);
    } else if (game.getIsNewRecorde()) {
        game.saveScore(game.getUserScore());
        uiManager().UIShow_UINewScore(true);
    } else {
        Endding_Action();
    }
}

float PlayTetris::bloomAway() {
    const Tiles blocks = rules::withBlocks(grid(), {rules::kAllTiles.begin(), rules::kAllTiles.end()});
    auto delays = staggered(blocks.size(), 0.02f);
    swapAtRandom(delays, 100);
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const int colour = _board[blocks[index]].state;
        takeBlock(blocks[index])->run(sequence(delay(delays[index] + 0.5f), callWithNode([this, colour](Node& self) {
                                                   Delete_Sprite_Bloomming(&self, colour);
                                               })));
    }
    return delays.empty() ? 0 : delays.back();
}

void PlayTetris::Endding_Action() {
    run(after(bloomAway() + 2, [this] { Endding_Show_UI_GameOver(); }));
    playSound("sound/flower_end.wav");
}

void PlayTetris::Endding_Show_UI_GameOver() {
    const GameManager& game = gameManager();
    const std::tm today = localTime(wallClock().epochSeconds());
    const bool asksForReview = game.getGamePlayCount() >= 2 && !game.getIsShowReview() &&
                               rules::isReviewDue(store().getInt(kReviewDayKey), today);
    uiManager().UIShow_UIPupup(true, asksForReview ? POPUP_REVIEW : POPUP_RESULT);
    if (asksForReview) store().setInt(kReviewDayKey, today.tm_yday);
}

void PlayTetris::Endding_Action_for_Continue() {
    run(after(bloomAway() + 1.5f, [this] { Endding_Continue_Game(); }));
    // The game over gave up the saved game. The video has paid for the one that goes on, so it is kept at once: on
    // the emptied board, with three pieces to be dealt should it be taken up before its own have come.
    saveGame({rules::SLOT_DEAL_NEW, rules::SLOT_DEAL_NEW, rules::SLOT_DEAL_NEW});
    countForMissions(QUEST_TYPE_CONTINUE, 1);
}

void PlayTetris::reset_game_all_for_ShowAds() {
    startAfresh();
    dealTray();
    Save_Current_Map_for_Restart();
}

void PlayTetris::reset_game_all() {
    abandonGame();
    uiManager().UIShow_HudController_InitMainHud();
    run(after(1.4f, [this] { make_block_delaytime(); }));
    showGaugeAndReset();
    if (gameManager().getGamePlayCount_All() == kGamesForGauge) {
        TutoIndex = rules::TUTO_ROTATION_SET_UP;
        run(after(1, [this] { make_tutorial_part_3(); }));
    }
}

void PlayTetris::reset_game_For_GoHome() {
    abandonGame();
}

void PlayTetris::abandonGame() {
    // A move that ended the game is kept only at the grey-out: a game given up before then is taken up again as it
    // stood before that move, whose counts go back with it. Any other clear counts, even if its sound would now come
    // too late.
    if (IsGameOver) {
        _clearsToKeep.clear();
    } else {
        keepClearCounts();
    }
    _clearsToSound.clear();
    gameManager().showStoredEventPoints();
    // Whatever else the old game still meant to do would now happen to the next one, or over the garden.
    stopAllActions();
    _selectedSlot = 0;
    _dropTargets.clear();
    _isLifting = _bIsRotateAction = _isWaterBloom = IsTouchEndAction = bActionPlay = false;
    // A can still carried, or a watering that no save has kept yet, which is undone with its move: the can stays in
    // hand for the game's return, and its use is not counted.
    const bool isPourLeft = std::exchange(_isPourToKeep, false);
    const bool isCanLeftInHand = isPourLeft || ItemUseMode == ITEM_USE_WATERCAN;
    const int canSlot = _can.slot;

    startAfresh();
    resetting_Progress_gage();
    removeGuides();
    putItemsAway();
    if (isCanLeftInHand) leaveCanInHand(canSlot);
    _lineCount = _sawUses = _blockResetUses = 0;
    _pointsCounted = 0;
    TutoIndex = rules::TUTO_NEW_GAME;
    gameManager().setUserScore(0);
    gameManager().setUserRewardGemCount(0);
    gameManager().setRetryCount(0);
}

void PlayTetris::startAfresh() {
    emptyTray();
    for (const Tile tile : rules::kAllTiles) Delete_Sprite(takeBlock(tile).get());
    CheckMap = {};
    IsGameOver = false;
    uiManager().UIShow_HudController_InGameBonusStage(false);
    startBalloonTimer(kEveryFrame);
}

void PlayTetris::putItemsAway() {
    _isWatering = false;
    hideCan();
    putSawsBack();
}

}  // namespace petaloom
