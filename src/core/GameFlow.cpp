// The switch between puzzle and garden, and what the windows may ask of either.

#include "board/PlayTetris.h"
#include "core/GameManager.h"
#include "garden/MapBase.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr int kModeSwitchTag = 1;
/// The board's tutorial step as seen from the garden: beyond all lessons.
constexpr int kTutorialIndexInGarden = 1000;

}  // namespace

void GameManager::Make_Game_Mode(int mode) {
    if (mode == GameMode) return;
    GameMode = mode;
    if (mode != GAME_MODE_PUZZLE && mode != GAME_MODE_GARDEN) return;

    // What a tutorial points at, or is about to, leaves with its mode.
    Make_tutorial_view(false);
    IsTutorial_2_Action = false;

    _pUIManager->Action_Title_for_NextGame();
    _pUIManager->UIShow_HudController(mode == GAME_MODE_GARDEN);
    if (mode == GAME_MODE_GARDEN) IsFirstOpened = true;
    // The scene changes once the curtain covers it. A switch that is still waiting for that is overtaken.
    stopAction(kModeSwitchTag);
    run(after(1, [this] { Make_Game_delay_Create(); }), kModeSwitchTag);
}

void GameManager::Make_Game_delay_Create() {
    if (GameMode != GAME_MODE_PUZZLE && GameMode != GAME_MODE_GARDEN) return;
    discard(_pPlayTetris);
    discard(_pMapBase);
    // A sign that was still dropping in has gone with its garden and will never report its landing.
    IsBuildAction = false;

    if (GameMode == GAME_MODE_PUZZLE) {
        buildPuzzle();
        StopSound_Background_Music();
    } else {
        discard(_pBackGround);
        buildGarden();
        PlaySound_Background_Music(kGardenMusic);
    }
}

void GameManager::Reset_Game() {
    if (!_pPlayTetris) return;
    _pPlayTetris->reset_game_all();
    IsNewRecorde = false;
    IsAble_Newbest = true;
}

void GameManager::Reset_Game_for_GoHome() {
    if (!_pPlayTetris) return;
    _pPlayTetris->reset_game_For_GoHome();
    IsNewRecorde = false;
    IsAble_Newbest = true;
}

void GameManager::Reset_Game_Continue() {
    if (_pPlayTetris) _pPlayTetris->Endding_Action_for_Continue();
}

void GameManager::EndGame_Action() {
    if (_pPlayTetris) _pPlayTetris->Endding_Action();
}

bool GameManager::getIsGameEnding() const {
    return _pPlayTetris && _pPlayTetris->getIsGameOver();
}

int GameManager::getTutorialIndex() const {
    if (_pMapBase) return kTutorialIndexInGarden;
    return _pPlayTetris ? _pPlayTetris->getTutoIndex() : 0;
}

void GameManager::setTutorialIndex(int step) {
    if (_pPlayTetris) _pPlayTetris->setTutoIndex(step);
}

void GameManager::FirstUseItem_WaterCan() {
    if (_pPlayTetris) _pPlayTetris->FirstUseItem_WaterCan();
}

void GameManager::Change_Object_Skin(int page, int row, int skin) {
    if (_pMapBase) _pMapBase->Object_Skin_Change(page, row, skin);
}

void GameManager::Delay_Tutorial_Move() {
    // A player quick enough to pay for the first plot before the tour has begun is already being shown the sign
    // that drops in: a tour now would carry the map away from it, and the spotlight would point beside it.
    if (_pMapBase && !IsBuildAction) _pMapBase->Action_Scroll_Map_for_Tutorial(2);
}

bool GameManager::getCheck_Build_Able_Object() const {
    if (!IsTutorial_1) return false;
    auto position = static_cast<std::size_t>(getUserData_Current_MapClearIndex());
    for (const MapNameData& page : GameScriptData->_vecMapNameData) {
        if (position < page.objects.size()) return UserCoins >= page.objects[position].Price;
        position -= page.objects.size();
    }
    return false;
}

bool GameManager::isFirstFreeGame() const {
    const int step = getTutorialIndex();
    return step == TUTO_LESSONS_END || step == TUTO_FIRST_FREE_GAME;
}

void GameManager::endFirstFreeGame() {
    if (!isFirstFreeGame()) return;
    setTutorialIndex(getTutorialIndex() + 1);
    Make_tutorial_view(false);
}

void GameManager::leaveForGarden() {
    endFirstFreeGame();
    Reset_Game_for_GoHome();
    _pUIManager->Show_Hud_Refresh_UI(true, HUD_REFRESH_NEW_BEST);
    Make_Game_Mode(GAME_MODE_GARDEN);
    if (!IsTutorial_1) run(after(2, [this] { Delay_Tutorial_Move(); }));
}

}  // namespace petaloom
