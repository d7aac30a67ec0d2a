/*
 * Fills a page by comparing each row's place in the garden with the player's current one, which
 * decides between a finished object, a sign and nothing. Whatever can be tapped gets an entry in
 * _vecObjectInfo, and its node stands on the map. Skin changes work on those same entries: the
 * choice is saved, the skeleton changes and plays its entrance, and particles follow a second
 * later. The page has to be attached before anything else is made, because positions and table
 * lookups depend on it.
 */
#include "garden/MapObject.h"

#include "garden/MapBase.h"

namespace petaloom {
namespace {

constexpr const char* kDecorations = "MapObjectImage/other_object/";

const char* skinName(bool second) {
    return second ? "ads" : "normal";
}

void fadeInAfter(Node& node, float wait) {
    // Made transparent first, or the node would be seen during the wait.
    node.setOpacity(0);
    node.run(sequence(delay(wait), fadeIn(0.3f)));
}

}  // namespace

MapObject::~MapObject() {
    endDropIn();
}

void MapObject::Make_MapObject_at_Index(MapBase& layer, int page) {
    attach(layer, page);
    const int current = gameManager().getUserData_Current_MapClearIndex();
    const int state = gameManager().getUserData_MapClearIndex(current);
    for (const MapObjectData& data : pageData().objects) {
        const int position = gardenPosition(data.ObjectIndex);
        // With the current position at 7, places 0 to 6 are built, 7 gets the sign for its saved
        // state and 8 onwards stay empty. If that state is neither BEFORE nor CLEAR, place 7 gets
        // no entry either.
        if (position < current) Make_Object(data);
        if (position == current && state == OBJECT_STATE_BEFORE) Make_Object_Before(data);
        if (position == current && state == OBJECT_STATE_CLEAR) Make_Object_Before_Clear(data);
    }
}

void MapObject::Delete_Objects() {
    // Delayed steps, such as the one that finishes a building, hold references to entries. They
    // must be stopped before the entries are destroyed below.
    stopAllActions();
    endDropIn();
    takeAllOffMap();
    _vecObjectInfo.clear();
}

MapObjectInfo& MapObject::addEntry(const MapObjectData& data, OBJECT_STATE state) {
    // Appending to a deque leaves references to its earlier elements valid, so callers may keep
    // the returned one while more entries are added.
    return _vecObjectInfo.emplace_back(MapObjectInfo{nullptr, &data, state});
}

void MapObject::Make_Object(const MapObjectData& data) {
    MapObjectInfo& entry = addEntry(data, OBJECT_STATE_BUILD);
    showObject(entry);
    if (const auto skeleton = entry.skeleton()) {
        const int code = gameManager().GetObjectLockInfo_Used(gardenPosition(data.ObjectIndex));
        // Any code other than the locked and the normal one counts as the second skin.
        skeleton->setSkin(skinName(code != SKIN_CODE_LOCKED && code != SKIN_CODE_NORMAL));
        Delay_Animation_normal(*skeleton);
    }
    // On a page that is just being filled, the shadow and the companion picture are there at once,
    // while the front decoration still fades in after its wait.
    decorate(entry, false);
    addFrontDecoration(data, kDecorationWait);
}

/// Leaves the entry without a node when the object's files are missing.
void MapObject::showObject(MapObjectInfo& entry) {
    const MapObjectData& data = *entry._data;
    entry._state = OBJECT_STATE_BUILD;
    if (data.Type == MAP_ART_SKELETON) entry._node = makeSkeleton(data.SpineName);
    if (data.Type == MAP_ART_SPRITE) entry._node = Sprite::create("MapObjectImage/object/" + data.SpriteName);
    // The normal skin is only a starting point; Make_Object replaces it with the saved choice.
    if (const auto skeleton = entry.skeleton()) skeleton->setSkin(skinName(false));
    if (entry._node) stand(entry._node, data.PosX, data.PosY);
}

void MapObject::decorate(const MapObjectInfo& entry, bool fadingIn) {
    if (!entry._node) return;
    const auto attachPicture = [&](const std::string& path, Vec2 position, int z) {
        // The picture becomes a child of the object, so its position is relative to the object,
        // and it moves, scales and leaves with it.
        const auto picture = entry._node->add(Sprite::create(path), position, z);
        if (fadingIn) fadeInAfter(*picture, kDecorationWait);
    };
    const int row = entry._data->ObjectIndex;
    if (const auto* shadow = tables().Find_Shadow_Data(getMapIndex(), row)) {
        attachPicture("MapObjectImage/shadow/" + shadow->ShadowName, {shadow->PosX, shadow->PosY}, -2);
    }
    if (const auto* other = tables().Find_OtherObj_Data(getMapIndex(), row)) {
        attachPicture(kDecorations + other->ObjName, {other->PosX, other->PosY}, other->zorder);
    }
}

void MapObject::addFrontDecoration(const MapObjectData& data, float wait) {
    // Unlike the page's other rows, these give their position in map space.
    if (const auto* front = tables().Find_OtherFrontObj_Data(getMapIndex(), data.ObjectIndex)) {
        fadeInAfter(*put(Sprite::create(kDecorations + front->ObjName), {front->PosX, front->PosY}, front->zorder),
                    wait);
    }
}

/// The map position that puts the middle of something, standing at `foot`, at a height of the screen.
float MapObject::viewShowing(Vec2 foot, float height, float screenY) const {
    // For a foot at y 3000, a map scale of 0.5, a height of 200 and a target of 640, this is 640 -
    // 1500 - 100 = -960. A foot near the garden's start can give a positive result, which
    // tapObject cuts to 0.
    return screenY - foot.y * _pMapLayer->getScale().y - height / 2;
}

void MapObject::Delay_Animation_normal(Node& node) {
    if (auto* skeleton = dynamic_cast<Skeleton*>(&node)) skeleton->play("normal", true);
}

void MapObject::Change_Object_Skin(int page, int row, int skin) {
    if (page != getMapIndex()) return;
    for (const MapObjectInfo& entry : _vecObjectInfo) {
        if (entry._data->Type != MAP_ART_SKELETON || entry._data->ObjectIndex != row) continue;
        // Saved before the skeleton is looked up, so the choice is kept even when the entry has
        // nothing to show. Skin 0 is stored as 1 and skin 1 as 2.
        gameManager().SaveObjectLock_At_ObjectIndex(gardenPosition(row), skin + 1);
        const auto object = entry.skeleton();
        if (!object) continue;

        const bool second = skin != 0;
        object->setSkin(skinName(second));
        makeEntrance(*object, 4.6f);
        object->run(sequence(delay(1), callWithNode([this, second](Node& node) {
                                 second ? Delay_ChangeSkin_ads(node) : Delay_ChangeSkin_Normal(node);
                             })));
        playSound(kLandingSound);
    }
}

void MapObject::makeEntrance(Skeleton& object, float secondsUntilIdle) {
    // The idle loop that an earlier entrance still waits for must not cut this one short.
    constexpr int kIdleTag = 1;
    // If a second skin change came 2 seconds after the first, the first one's wait of 4.6 seconds
    // would otherwise end 2.6 seconds into the new entrance. The tag finds that wait without
    // touching the object's other actions.
    object.stopAction(kIdleTag);
    object.play("set_up", false);
    object.run(sequence(delay(secondsUntilIdle), callWithNode(Delay_Animation_normal)), kIdleTag);
}

void MapObject::Delay_ChangeSkin_Normal(Node& object) {
    // The object is anchored at its foot, so its middle lies half its height above its position. A
    // box of 300 by 400 puts the emitter 200 up, with a variance of 150 across and 200 upwards and
    // downwards.
    const Vec2 half = object.getBoundingBox().size.centre();
    putParticles("particle/particle_texture.plist", object.getPosition() + Vec2{0, half.y}, 30000)
        ->setPositionVariance(half);
}

}  // namespace petaloom
