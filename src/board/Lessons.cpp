// The lessons on prepared boards: three drops on the very first start, and later the turning of a piece.

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Points.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

// Leads the player through guided moves as a chain of steps that hands over through TutoIndex.
// Most steps set up a board or pointers and end in reachLessonStep; finishLesson reads the step
// reached and schedules the next part on a timer. The three drop lessons follow one another this
// way, while the turning lesson advances through enterChangeMode and
// Remake_Block_for_UseRotationItem until its last drop. Both chains end in make_tutorial_part_4,
// which opens the first free game.
constexpr const char* kMaskName = "bg";

}  // namespace

void PlayTetris::prepareLesson(const rules::Lesson& lesson, const std::string& mask) {
    addBlocks(lesson.grid);
    for (const Tile tile : lesson.targets) {
        _board[tile].bright->setVisible(true);
        _board[tile].bright->run(blinkForever(55));
    }

    // The shade of the previous lesson goes by name before the new one comes, so two never add up.
    // It hangs on _tilesGlow, below _tileLayer, and so does not darken the blinking targets.
    _tilesGlow->removeChildByName(kMaskName);
    const auto shade = _tilesGlow->add(Sprite::create(mask), _tilesGlow->getContentCentre() + Vec2{0, 8}, 1);
    shade->setName(kMaskName);
    shade->setScale(10);
    shade->setOpacity(190);

    MakeBlock_Type_1_at_Index(kLessonSlot, lesson.shape);
}

void PlayTetris::beginDropLesson(const rules::Lesson& lesson, const std::string& mask) {
    // Only the blinking target is to light up under the piece.
    setting_TileImage_Zoder_Controll(0);
    // Has to follow the dimming, which covers every tile: in the other order the targets that
    // start to blink here would be set to 0 as well.
    prepareLesson(lesson, mask);
}

void PlayTetris::reachLessonStep(int step, const char* label) {
    gameManager().FirebaseAnalytics_SendLog("Tutorial_Check", "Tutorial_name", label);
    TutoIndex = step;
}

void PlayTetris::make_tutorial_part_1_1() {
    beginDropLesson(rules::kOneRowLesson, "Quadrivo/tuto_a.png");
    showDragHand({-20, -40}, {95, -25});
    showGhost("Quadrivo/tuto_a_rose.png", {}, tileCentre({5, 4}));
    reachLessonStep(rules::TUTO_ONE_ROW, "Tuto_1_1");
}

void PlayTetris::make_tutorial_part_1_2() {
    beginDropLesson(rules::kTwoRowsLesson, "Quadrivo/tuto_b.png");
    showDragHand({0, -40}, {190, -100});
    showGhost("Quadrivo/tuto_b_rose.png", {0, 35}, tileCentre({6, 3}) + Vec2{0, 35});
    reachLessonStep(rules::TUTO_TWO_ROWS, "Tuto_1_2");
}

void PlayTetris::make_tutorial_part_1_3() {
    beginDropLesson(rules::kThreeColumnsLesson, "Quadrivo/tuto_c.png");
    showDragHand({0, -40}, {35, -100});
    showGhost("Quadrivo/tuto_c_rose.png", {}, tileCentre({4, 3}));
    reachLessonStep(rules::TUTO_THREE_COLUMNS, "Tuto_1_3");
}

void PlayTetris::make_tutorial_part_3() {
    prepareLesson(rules::kRotationLesson, "Quadrivo/tuto_d.png");
    GageChargeCount = rules::kFullCharge;
    setting_Progress_gage();
    store().setBool(keys::kAppFirstOpen, true);
    // The lesson is tied to one number of finished games; moving on from it keeps it from coming twice.
    gameManager().countFinishedGame();

    showTapHand(kGaugePosition);
    _hand->setVisible(false);
    // The hand stays hidden for 7 seconds if getIsBoot holds and for 2 otherwise. The step is
    // reached without that wait, so entering change mode moves the lesson on even before the hand
    // shows.
    _hand->run(sequence(delay(gameManager().getIsBoot() ? 7 : 2), show()));
    reachLessonStep(rules::TUTO_TAP_GAUGE, "Tuto_3_0");
}

void PlayTetris::make_tutorial_part_3_1() {
    showTapHand(slotHome(kLessonSlot));
    _slots[kLessonSlot].setOpacity(kAwaitingTurn);
    logLine("Tuto Error :: make_tutorial_part_3_1 = Play");
    reachLessonStep(rules::TUTO_FIRST_TURN, "Tuto_3_1");
}

void PlayTetris::make_tutorial_part_3_2() {
    showTapHand(slotHome(kLessonSlot));
    logLine("Tuto Error :: make_tutorial_part_3_2 = Play");
    reachLessonStep(rules::TUTO_SECOND_TURN, "Tuto_3_2");
}

void PlayTetris::make_tutorial_part_3_3() {
    showDragHand({0, -40}, {0, -60});
    showGhost("Quadrivo/tuto_d_rose.png", {}, tileCentre({3, 3}) + Vec2{40, 40});
    setting_effect_changeIcon(false);
    // Ends the dimming to kAwaitingTurn that the first step and the lesson's turns gave the piece,
    // now that it is to be dragged.
    _slots[kLessonSlot].setOpacity(255);
    gameManager().countFinishedGame();
    logLine("Tuto Error :: make_tutorial_part_3_3 = Play");
    reachLessonStep(rules::TUTO_LAST_DROP, "Tuto_3_3");
}

// TutoIndex keeps the finished step until the timer fires, so this may run only once per clear: a
// second call during the wait would schedule the next part again. After the one-row lesson, for
// example, part 1_2 starts 2 seconds later and only then moves the step on. Any step without a
// case changes nothing.
bool PlayTetris::finishLesson() {
    switch (TutoIndex) {
        case rules::TUTO_ONE_ROW: run(after(2, [this] { make_tutorial_part_1_2(); })); break;
        case rules::TUTO_TWO_ROWS: run(after(3.5f, [this] { make_tutorial_part_1_3(); })); break;
        case rules::TUTO_THREE_COLUMNS: run(after(3.5f, [this] { make_tutorial_part_4(); })); break;
        case rules::TUTO_LAST_DROP:
            setting_TileImage_Zoder_Controll(255);
            run(after(3, [this] { make_tutorial_part_4(); }));
            break;
        default: return false;
    }
    _tilesGlow->removeChildByName(kMaskName);
    return true;
}

void PlayTetris::make_tutorial_part_4() {
    setting_TileImage_Zoder_Controll(255);
    store().setBool(keys::kAppFirstOpen, true);
    store().setBool(keys::kTutorialAllPlay, true);
    gameManager().setUserScore(0);
    uiManager().Show_Hud_Refresh_UI(true, HUD_REFRESH_NEW_BEST);
    TutoIndex = TUTO_FIRST_FREE_GAME;
    dealTray();
}

// Changes opacity alone, neither z order nor visibility, so a hidden tile stays hidden even at
// 255.
void PlayTetris::setting_TileImage_Zoder_Controll(int opacity) {
    for (const BoardCell& cell : _board) cell.bright->setOpacity(opacity);
}

}  // namespace petaloom
