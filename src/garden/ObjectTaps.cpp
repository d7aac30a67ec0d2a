// What a tap on a sign or an object does to the save, the coins and the tutorial.

#include "core/SaveKeys.h"
#include "garden/MapBase.h"
#include "garden/MapObject.h"
#include "ui/UIManager.h"

namespace petaloom {

bool MapObject::Find_Touched_Object(Vec2 point) {
    if (uiManager().IsPopupTouched()) return false;
    MapObjectInfo* entry = entryAt(point);
    if (!entry) return false;
    const bool betweenTutorialSteps = gameManager().getIsTutorial_1() && !gameManager().getIsTutorial_1_Action();
    if (betweenTutorialSteps && entry->_data->ObjectIndex != 1) return false;
    return entry->_state == OBJECT_STATE_BUILD ? tapObject(*entry) : tapSign(*entry);
}

MapObjectInfo* MapObject::entryAt(Vec2 point) {
    MapObjectInfo* first = nullptr;
    for (MapObjectInfo& entry : _vecObjectInfo) {
        if (!entry._node || !entry._data->TouchRect.contains(point)) continue;
        // The sign goes before all else: a sprite object already stands on its plot while it waits to be built.
        if (entry._state != OBJECT_STATE_BUILD && isCurrent(*entry._data)) return &entry;
        if (!first) first = &entry;
    }
    return first;
}

bool MapObject::isCurrent(const MapObjectData& data) const {
    return gardenPosition(data.ObjectIndex) == gameManager().getUserData_Current_MapClearIndex();
}

bool MapObject::tapSign(MapObjectInfo& entry) {
    // The very first object is the tutorial's, and must never be out of reach.
    const GameManager& game = gameManager();
    if (entry._data->Price > game.getUserCoins() && game.getUserData_Current_MapClearIndex() != 0) {
        uiManager().UIShow_UIPupup(true, POPUP_NEED_COINS);
        return true;
    }
    if (!isCurrent(*entry._data)) return true;

    if (entry._state == OBJECT_STATE_BEFORE) {
        startClearing(entry);
    } else {
        startBuilding(entry);
    }
    return !closeSkinPanel();
}

void MapObject::startClearing(MapObjectInfo& entry) {
    GameManager& game = gameManager();
    game.SaveUserData_for_MapIndex(gardenPosition(entry._data->ObjectIndex), OBJECT_STATE_CLEAR);
    if (!game.getIsTutorial_1()) {
        game.Make_tutorial_view(false);
        store().setBool(keys::kTutorial1, true);
        game.reportGardenTutorialStep(1);
    }
    Make_Clear_Build(entry);
    pay(*entry._data, "Clear");
}

void MapObject::startBuilding(MapObjectInfo& entry) {
    Make_Object_Build2_HammerAction(entry);
    discard(entry._node);
    run(after(3, [this, &entry] { Make_Object_Build2(entry); }));

    GameManager& game = gameManager();
    game.SaveUserData_for_MapIndex(gardenPosition(entry._data->ObjectIndex), OBJECT_STATE_BUILD);
    Make_Next_Build_Object();
    // Stored whatever the flag says: the play button sets that in memory only, and a player who pressed it
    // before the first build would find the garden locked again at every start.
    store().setBool(keys::kTutorial1Action, true);
    if (!game.getIsTutorial_1_Action()) {
        game.Make_tutorial_view(false);
        game.reportGardenTutorialStep(2);
        uiManager().run(after(9, [] { uiManager().DelayCall_UI_Tutorial_Popup(); }));
    }
    pay(*entry._data, "Build");
}

void MapObject::pay(const MapObjectData& data, const char* work) {
    GameManager& game = gameManager();
    if (game.getUserCoins() >= data.Price) game.saveUserCoin(game.getUserCoins() - data.Price);
    uiManager().setting_Garden_Infomations();
    const std::string label = formatted("%s_%d", work, gardenPosition(data.ObjectIndex) + 1);
    game.FirebaseAnalytics_SendLog("Object_Open", "Open_Name", label.c_str());
}

bool MapObject::tapObject(const MapObjectInfo& entry) {
    if (gameManager().isTutorialMaskUp()) return false;
    entry._node->setScale(1.1f);
    entry._node->run(easeElasticOut(scaleTo(0.5f, 1)));
    uiManager().UIShow_Garden_ObjectInfo(getMapIndex(), entry._data->ObjectIndex);

    const float y = viewShowing(entry._node->getPosition(), entry._data->TouchRect.size.height, kScreenMiddle);
    _pMapLayer->glideTo(std::min(0.0f, y), 0.1f, 0.5f);
    return true;
}

}  // namespace petaloom
