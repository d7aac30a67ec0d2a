// The game manager's start: what it loads, and the nodes that it sets up.

#include "core/GameManager.h"

#include "board/PlayTetris.h"
#include "garden/MapBase.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {

GameManager* GameManager::_sm_SharedGameManager = nullptr;

GameManager::GameManager() {
    if (!_sm_SharedGameManager) _sm_SharedGameManager = this;
    loadFlags();
    resumeSignIn();
    chooseLanguage();
    // This can switch garden tutorial flags on where the stored progress is further along, so it
    // follows `loadFlags`.
    loadDigitRecords();
}

GameManager::~GameManager() {
    // Only the registered manager clears the pointer; the end of a second one leaves it alone.
    if (_sm_SharedGameManager == this) _sm_SharedGameManager = nullptr;
}

void GameManager::initGameManager() {
    IsBoot = true;
    setTouchMode(TouchMode::Share);
    fitScreen();
    fnNotificationSetting();

    // `tables()` dereferences this member unchecked, so it is set before the board and the windows
    // are built.
    GameScriptData = make<petaloom::GameScriptData>();
    GameScriptData->CreateScriptInfo();
    addChild(GameScriptData);
    getUserSaveData();

    // The mode is set directly because `Make_Game_Mode` uses the window manager, which
    // `UI_Loading` creates only further down.
    GameMode = GAME_MODE_PUZZLE;
    buildPuzzle();
    _pPlayTetris->setVisible(false);
    UI_Loading();

    setKeysEnabled(true);
    run(after(0.1f, [this] { init_Sound(); }));
    run(after(6, [this] { Start_Ad_Loading(); }));
    IsBoot = false;
}

void GameManager::fitScreen() {
    const Size design = director().getDesignSize();
    const Size visible = visibleArea().size;
    // The layouts have margins, so a screen that is only a little short needs no scaling.
    const int missingWidth = static_cast<int>(design.width - visible.width);
    const int missingHeight = static_cast<int>(design.height - visible.height);
    // Only the side that lacks more decides. With a design of 720 by 1280, a visible 640 by 1280
    // lacks 80 in width and gives a scale of about 0.89; otherwise the scale stays as it was.
    if (missingWidth > 30 && missingWidth > missingHeight) {
        GameScaleSize = visible.width / design.width;
        IsLongScreen = true;
    } else if (missingHeight > 50 && missingHeight > missingWidth) {
        GameScaleSize = visible.height / design.height;
    }
}

void GameManager::buildPuzzle() {
    // The background goes only when the garden is built. If a switch to the garden is overtaken by
    // one back to the puzzle, the old background is still here and is reused.
    if (!_pBackGround) {
        _pBackGround = add(makeSeasonalSprite(kBackgroundImage), visibleArea().centre());
        _pBackGround->setScale(2);
    }
    _pPlayTetris = make<PlayTetris>();
    _pPlayTetris->initPuzzle();
    addChild(_pPlayTetris, 1);
}

void GameManager::buildGarden() {
    _pMapBase = make<MapBase>();
    if (IsLongScreen) {
        // Centres the narrowed garden: at a scale of 8/9 and a design width of 720, x is 1/9 of
        // 360, which is 40.
        _pMapBase->setPosition({(1 - GameScaleSize) * director().getDesignSize().centre().x, 0});
        _pMapBase->setScale(GameScaleSize);
    }
    _pMapBase->initMapBase();
    addChild(_pMapBase, 100);
}

void GameManager::UI_Loading() {
    if (_pPlayTetris) {
        _pPlayTetris->setVisible(true);
    } else if (_pMapBase) {
        _pMapBase->setVisible(true);
    }
    // The windows are created once; a further call only shows the board or the garden.
    if (_pUIManager) return;
    _pUIManager = add(make<UIManager>(), {}, 1000);
    _pUIManager->initUIManager();
}

}  // namespace petaloom
