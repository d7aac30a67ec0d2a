#pragma once

#include <array>
#include <vector>

#include "core/Common.h"

namespace petaloom {

class MapBase;
class MapBeforeObjs;
class MapObject;
class MapObjectEffect;

/// The page window: keeps the page under the view and its two neighbours on the map, and no others.
class MapBackGround final : public Node {
public:
    void initMapBase(MapBase& layer, int page);
    /// Moves the window to the page that holds the screen's bottom edge when the map stands at `y`.
    void Make_BackGround(float y);

    /// A tap at a point of the map. Returns whether an object took it.
    bool Map_Touched_Controller(Vec2 point);
    void Open_BeforeObject_Action_Play(int page, int row);
    void Change_Object_Skin(int page, int row, int skin);

private:
    enum SlotIndex : int { SLOT_PREVIOUS, SLOT_CURRENT, SLOT_NEXT, SLOT_COUNT };

    /// All null where there is no page.
    struct Slot {
        Ref<Sprite> _pMapSprite;
        Ref<ParticleSystem> _pSnow;
        Ref<MapObject> _pMapObject;
        Ref<MapObjectEffect> _pMapObjectEffect;
        Ref<MapBeforeObjs> _pMapBeforeObjs;

        bool isEmpty() const { return !_pMapObject; }
    };

    void Make_Init_MapBackground(int page);
    void Make_MapBackground_at_Index(int page, int slot);
    void fillEmptySlots();
    void dropPage(int slot);
    void addComingSoonSign();

    // Christmas.cpp
    Ref<ParticleSystem> addSnow(const Sprite& pageImage);
    void Event_Christmas_Object_setting(Node& layer);

    int _nCurrentMapIndex = 0;
    std::array<Slot, SLOT_COUNT> _slots;
    MapBase* _pMapLayer = nullptr;  ///< Owns this window.
    std::array<std::vector<SpriteFrame>, 5> _vecLightFrames;
};

}  // namespace petaloom
