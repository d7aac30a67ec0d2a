/*
 * Fills the map with its page window and then keeps that window up to date from a timer: ten times
 * a second the map's current y is handed down, and the window works out which pages belong there.
 * News about a single object is passed on by page and row, and is dropped while there is no window
 * yet.
 */
#include "garden/MapBase.h"

#include "core/GameManager.h"
#include "garden/MapBackGround.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr const char* kPageCheck = "page check";

}  // namespace

MapBase::~MapBase() {
    unschedule(kPageCheck);
}

void MapBase::initMapBase() {
    // The bounds come first, because a page that shows a sign glides to it.
    const int pageCount = static_cast<int>(tables()._vecMapNameData.size());
    // The index one past the last page gives the height of the whole stack: 5000 units at a scale
    // of 0.5, with the visible bottom at 100, make a bound of 2400.
    _fMaxScroll = static_cast<float>(Get_MapStartHeight(pageCount)) * getScale().y - visibleArea().bottom();

    _pMapBackGround = make<MapBackGround>();
    _pMapBackGround->initMapBase(*this, 0);
    addChild(_pMapBackGround, 1);
    schedule(kPageCheck, 0.1f, [this](float seconds) { tick_for_resetting(seconds); });

    if (isBalloonDue()) MakeADBalloon();
}

void MapBase::tick_for_resetting(float /*seconds*/) {
    _pMapBackGround->Make_BackGround(getPosition().y);
    director().decodeAhead(*this);
}

void MapBase::Open_Object_Action_Play(int page, int row) {
    if (_pMapBackGround) _pMapBackGround->Open_BeforeObject_Action_Play(page, row);
}

void MapBase::Object_Skin_Change(int page, int row, int skin) {
    if (_pMapBackGround) _pMapBackGround->Change_Object_Skin(page, row, skin);
}

bool closeSkinPanel() {
    if (uiManager().getIsGardenObjectInfoUI_On()) return false;
    uiManager().UIControll_GardenUI(true);
    return true;
}

}  // namespace petaloom
