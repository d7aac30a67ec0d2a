#pragma once

#include <deque>

#include "core/GameManager.h"
#include "garden/MapPageLayer.h"

namespace petaloom {

/// Something of a garden object that can be tapped: its sign or the object itself.
struct MapObjectInfo {
    Ref<Node> _node;  ///< Null while the entry shows nothing.
    const MapObjectData* _data = nullptr;
    OBJECT_STATE _state = OBJECT_STATE_BEFORE;

    /// Null unless the entry shows a skeletal object.
    Ref<Skeleton> skeleton() const { return std::dynamic_pointer_cast<Skeleton>(_node); }
};

/// The objects of one page and the player's way through them. They are worked strictly in order: each plot is
/// paid for and cleared, then paid for again and built on. The save changes at the tap; the rest is animation.
class MapObject final : public MapPageLayer {
public:
    ~MapObject() override;

    void Make_MapObject_at_Index(MapBase& layer, int page);
    void Delete_Objects();
    /// A tap at a point of the map. Returns whether this layer took it.
    bool Find_Touched_Object(Vec2 point);
    /// Shows and stores the first (0) or second (1) skin of an object, if the page is this layer's.
    void Change_Object_Skin(int page, int row, int skin);

private:
    static constexpr float kDecorationWait = 1.5f;
    static constexpr float kScreenMiddle = 640;
    static constexpr const char* kLandingSound = "sound/Effect_Drop_obj.wav";

    // Objects, their decorations and their skins (MapObject.cpp)
    MapObjectInfo& addEntry(const MapObjectData& data, OBJECT_STATE state);
    void Make_Object(const MapObjectData& data);
    void showObject(MapObjectInfo& entry);
    void decorate(const MapObjectInfo& entry, bool fadingIn);
    void addFrontDecoration(const MapObjectData& data, float wait);
    float viewShowing(Vec2 foot, float height, float screenY) const;
    static void makeEntrance(Skeleton& object, float secondsUntilIdle);
    static void Delay_Animation_normal(Node& node);
    void Delay_ChangeSkin_Normal(Node& object);
    void Delay_ChangeSkin_ads(Node& object) { Delay_ChangeSkin_Normal(object); }

    // Price signs (Signs.cpp)
    void Make_Object_Before(const MapObjectData& data);
    void Make_Object_Before_Clear(const MapObjectData& data);
    const MapObjectInfo& addSign(const MapObjectData& data, OBJECT_STATE state, float lift);
    void standSign(const MapObjectData& data, OBJECT_STATE state);
    const MapObjectInfo& dropSign(const MapObjectData& data, OBJECT_STATE state);
    void Delay_Animation_Action_Complete(Node& sign);
    void endDropIn();
    Vec2 signFoot(const MapObjectData& data) const;
    bool isTutorialPlot(const MapObjectData& data) const;
    void spotlight(const MapObjectInfo& sign, float wait);
    static void delay_play_sound_for_BoardObject();

    // Taps (ObjectTaps.cpp)
    MapObjectInfo* entryAt(Vec2 point);
    bool isCurrent(const MapObjectData& data) const;
    bool tapSign(MapObjectInfo& entry);
    bool tapObject(const MapObjectInfo& entry);
    void startClearing(MapObjectInfo& entry);
    void startBuilding(MapObjectInfo& entry);
    void pay(const MapObjectData& data, const char* work);

    // Clearing and building (Building.cpp)
    void Make_Clear_Build(MapObjectInfo& entry);
    const MapObjectInfo& Make_Clear_Build_Object(const MapObjectData& data);
    void Make_Object_Build2_HammerAction(const MapObjectInfo& entry);
    void Make_Object_Build2(MapObjectInfo& entry);
    void Make_Next_Build_Object();
    void celebrate(const MapObjectInfo& entry, float glideWait);
    void Make_Particle_Effect_Build_dust(Vec2 foot);
    void Make_Particle_Effect_Boom_Center(Vec2 foot) { burst(foot + Vec2{0, 250}, "sound/Effect_star1.wav"); }
    void Make_Particle_Effect_Boom_Right(Vec2 foot) { burst(foot + Vec2{100, 200}, "sound/Effect_star2.wav"); }
    void Make_Particle_Effect_Boom_Left(Vec2 foot) { burst(foot + Vec2{-150, 100}, "sound/Effect_star3.wav"); }
    void burst(Vec2 position, const char* sound);
    static void delay_play_sound_for_hanmer();

    /// Only grows while the page stays, so pending actions may refer to its entries.
    std::deque<MapObjectInfo> _vecObjectInfo;
    bool _isSignDropping = false;
};

}  // namespace petaloom
