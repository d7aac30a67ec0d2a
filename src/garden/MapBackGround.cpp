/*
 * Keeps the page in view and its neighbours built while the garden scrolls. The slots form a
 * window around _nCurrentMapIndex: a change of page drops what leaves the window, rotates the
 * slots so that the other pages keep their nodes, and fills the gaps. A slot whose page is not in
 * the tables stays empty, so code that goes through the slots must test for that. initMapBase has
 * to run first, as it stores the map that the rest builds on.
 */
#include "garden/MapBackGround.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "garden/MapBase.h"
#include "garden/MapBeforeObjs.h"
#include "garden/MapObject.h"
#include "garden/MapObjectEffect.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

/// Hides the seam between the first two pages.
constexpr const char* kHedge = "MapObjectImage/DummyObject/free_dummy.png";
constexpr int kZPageImage = 10;
constexpr int kFirstSnowflakes = 200;

/// The big pictures are stored at half their size and stand on their bottom-left corner.
Ref<Sprite> addScenery(Node& map, Ref<Sprite> picture, Vec2 corner, int z) {
    picture = map.add(std::move(picture), corner, z);
    picture->setAnchor({0, 0});
    picture->setScale(2);
    return picture;
}

std::optional<int> pageAtHeight(float y) {
    for (int page = 0; tables().findPage(page); ++page) {
        // A page ends where the next one starts. Heights below the first page count as page 0, and
        // those above the last page give no result.
        if (y < static_cast<float>(Get_MapStartHeight(page + 1))) return page;
    }
    return {};
}

}  // namespace

void MapBackGround::initMapBase(MapBase& layer, int page) {
    _pMapLayer = &layer;
    Make_Init_MapBackground(page);
}

void MapBackGround::Make_Init_MapBackground(int page) {
    // fillEmptySlots works out each slot's page from this index, so it must be set first.
    _nCurrentMapIndex = page;
    fillEmptySlots();
    for (const Slot& slot : _slots) {
        // This count goes only to the snow of the pages built here; pages built later keep the
        // count that addSnow leaves.
        if (slot._pSnow) slot._pSnow->setTotalParticles(kFirstSnowflakes);
    }
    if (page != 0 || !tables().findPage(0)) return;

    // These belong to no slot and stay as long as the map.
    addScenery(*_pMapLayer, makeSeasonalSprite(kHedge), {0, 2580}, kZPageImage + 1);
    if (isChristmas()) Event_Christmas_Object_setting(*_pMapLayer);
    if (tables().findPage(1)) addComingSoonSign();
}

void MapBackGround::addComingSoonSign() {
    const Vec2 rest = Vec2{180, 600} + Vec2{0, Get_MapStartHeight(1)};
    const auto sign =
        addScenery(*_pMapLayer, Sprite::create("MapObjectImage/Map/coming soon_adballon.png"), rest, 11004);
    // Both ends are fixed positions, so the endless bobbing does not drift.
    sign->run(forever(moveTo(1, rest + Vec2{0, 30}), moveTo(1, rest)));
}

void MapBackGround::Make_BackGround(float y) {
    // This turns the lower screen edge into a height on the map. With the edge at 0, y at -1000
    // and a scale of 0.5, it is 2000.
    const auto page = pageAtHeight((visibleArea().bottom() - y) / _pMapLayer->getScale().y);
    if (!page || *page == _nCurrentMapIndex) return;

    if (*page == _nCurrentMapIndex + 1) {
        // Going from page 4 to 5 drops page 3 and moves 4 and 5 down one slot; the emptied slot
        // ends up last and receives page 6.
        dropPage(SLOT_PREVIOUS);
        std::ranges::rotate(_slots, _slots.begin() + 1);
    } else if (*page == _nCurrentMapIndex - 1) {
        dropPage(SLOT_NEXT);
        std::ranges::rotate(_slots, _slots.end() - 1);
    } else {
        // After a jump of more than one page, every slot is rebuilt.
        for (int slot = 0; slot < SLOT_COUNT; ++slot) dropPage(slot);
    }
    _nCurrentMapIndex = *page;
    logLine("The garden is at page %d", *page);
    fillEmptySlots();
}

void MapBackGround::fillEmptySlots() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (_slots[slot].isEmpty()) Make_MapBackground_at_Index(_nCurrentMapIndex + slot - SLOT_CURRENT, slot);
    }
}

void MapBackGround::Make_MapBackground_at_Index(int page, int slot) {
    const MapNameData* data = tables().findPage(page);
    // At either end of the garden a neighbour such as page -1 does not exist, and its slot stays
    // empty.
    if (!data) return;
    logLine("Building garden page %d", page);
    MapBase& map = *_pMapLayer;
    Slot& built = _slots[slot];

    if (auto image = makeSeasonalSprite("MapObjectImage/Map/" + data->DataName + ".png")) {
        built._pMapSprite = addScenery(map, image, {0, Get_MapStartHeight(page)}, kZPageImage);
        if (isChristmas()) built._pSnow = addSnow(*image);
        if (page == 0 && slot != SLOT_CURRENT) {
            // As a child of the picture this hedge shares its doubled scale, sits on its upper
            // edge and goes when the page is dropped.
            image->add(makeSeasonalSprite(kHedge), {image->getContentCentre().x, image->getContentSize().height}, 1);
        }
    }
    built._pMapObject = map.add(make<MapObject>(), {}, 10);
    built._pMapObject->Make_MapObject_at_Index(map, page);
    built._pMapObjectEffect = map.add(make<MapObjectEffect>(), {}, 11);
    built._pMapObjectEffect->Make_MapEffct_at_Index(map, page);
    built._pMapBeforeObjs = map.add(make<MapBeforeObjs>(), {}, 12);
    built._pMapBeforeObjs->Make_MapBeforeObject_at_Index(map, page);
}

void MapBackGround::dropPage(int slot) {
    Slot& leaving = _slots[slot];
    if (leaving.isEmpty()) return;
    // The page number is read from the map object, so this must come before the discards.
    logLine("Dropping garden page %d", leaving._pMapObject->getMapIndex());
    leaving._pMapObject->Delete_Objects();
    leaving._pMapObjectEffect->Delete_Effects();
    leaving._pMapBeforeObjs->Delete_Objects();
    discard(leaving._pMapSprite);
    discard(leaving._pSnow);
    discard(leaving._pMapObject);
    discard(leaving._pMapObjectEffect);
    discard(leaving._pMapBeforeObjs);
}

bool MapBackGround::Map_Touched_Controller(Vec2 point) {
    bool taken = false;
    for (const Slot& slot : _slots) {
        // The loop goes on after a hit, so the touch reaches each filled slot; the skin panel
        // closes only when none takes it.
        if (!slot.isEmpty() && slot._pMapObject->Find_Touched_Object(point)) taken = true;
    }
    if (!taken) closeSkinPanel();
    return taken;
}

void MapBackGround::Open_BeforeObject_Action_Play(int page, int row) {
    for (const Slot& slot : _slots) {
        if (!slot.isEmpty()) slot._pMapBeforeObjs->Clear_Cloud_Action(page, row);
    }
}

void MapBackGround::Change_Object_Skin(int page, int row, int skin) {
    // The slot is not looked up by page: each filled one gets the call, with the page number to go
    // by.
    for (const Slot& slot : _slots) {
        if (!slot.isEmpty()) slot._pMapObject->Change_Object_Skin(page, row, skin);
    }
}

}  // namespace petaloom
