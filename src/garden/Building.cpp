// The show that follows a paid tap: the plot is cleared, or the hammer builds and the object arrives.

#include "garden/MapBase.h"
#include "garden/MapObject.h"
#include "ui/UIManager.h"

namespace petaloom {
namespace {

constexpr int kZBurst = 10000;

/// Owned, and so out of the pieces' skins until the player picks it, even when it was in use already.
void awardPrizeSkin() {
    gameManager().SaveBlockData_At_BlockIndex(kGardenPrizeSkin, BLOCK_SKIN_OWNED);
    uiManager().run(after(7, [] { uiManager().Delay_Get_Block_for_ObjectOpen(); }));
}

}  // namespace

void MapObject::Make_Clear_Build(MapObjectInfo& entry) {
    const MapObjectData& data = *entry._data;
    discard(entry._node);
    entry._state = OBJECT_STATE_CLEAR;
    _pMapLayer->Open_Object_Action_Play(getMapIndex(), data.ObjectIndex);

    const MapObjectInfo& sign = Make_Clear_Build_Object(data);
    if (data.Type == MAP_ART_SPRITE) {
        showObject(entry);
        celebrate(entry, 0);
    }
    // Only now is it settled where the map will come to rest.
    spotlight(sign, 5.5f);
    addFrontDecoration(data, 3);
}

const MapObjectInfo& MapObject::Make_Clear_Build_Object(const MapObjectData& data) {
    return dropSign(data, OBJECT_STATE_CLEAR);
}

void MapObject::Make_Object_Build2_HammerAction(const MapObjectInfo& entry) {
    const auto hammer = putTool("hammer", entry._node->getPosition());
    hammer->setScale(0.7f);
    hammer->run(sequence(fadeIn(0.5f), call(delay_play_sound_for_hanmer), delay(1.2f),
                         call(delay_play_sound_for_hanmer), delay(0.9f), fadeOut(0.3f), removeSelf()));
}

void MapObject::Make_Object_Build2(MapObjectInfo& entry) {
    // A sprite object has stood there since its plot was cleared; the built one takes its place.
    for (MapObjectInfo& earlier : _vecObjectInfo) {
        if (earlier._data == entry._data) discard(earlier._node);
    }
    showObject(entry);
    celebrate(entry, 3.7f);
    if (const auto skeleton = entry.skeleton()) makeEntrance(*skeleton, 3);
    decorate(entry, true);
    playSound(kLandingSound);
}

void MapObject::Make_Next_Build_Object() {
    const int built = gameManager().getUserData_Current_MapClearIndex();
    const auto next = static_cast<std::size_t>(tables().Find_Next_Build_Index_atUserIndex(built));
    if (next == 0 && built != 0) return;

    if (next < pageData().objects.size()) {
        dropSign(pageData().objects[next], OBJECT_STATE_BEFORE);
    } else if (tables().findPage(getMapIndex() + 1)) {
        awardPrizeSkin();
    }
}

/// Greets a new object with dust and three bursts, and brings it into view.
void MapObject::celebrate(const MapObjectInfo& entry, float glideWait) {
    if (!entry._node) return;
    const Vec2 foot = entry._node->getPosition();
    const float height = entry._node->getBoundingBox().size.height;
    _pMapLayer->glideTo(viewShowing(foot, height, visibleArea().size.height / 2), glideWait, 0.5f);
    entry._node->run(sequence(after(0.7f, [this, foot] { Make_Particle_Effect_Build_dust(foot); }),
                              after(1, [this, foot] { Make_Particle_Effect_Boom_Center(foot); }),
                              after(0.7f, [this, foot] { Make_Particle_Effect_Boom_Right(foot); }),
                              after(0.7f, [this, foot] { Make_Particle_Effect_Boom_Left(foot); })));
}

void MapObject::Make_Particle_Effect_Build_dust(Vec2 foot) {
    putParticles("particle/dust_build.plist", foot + Vec2{0, 50}, 10)->setTilt(50);
}

void MapObject::burst(Vec2 position, const char* sound) {
    putParticles("particle/Effect_boom2.plist", position, kZBurst)->run(scaleTo(0.8f, 0.6f));
    putParticles("particle/Effect_boom3.plist", position, kZBurst);
    playSound(sound);
}

void MapObject::delay_play_sound_for_hanmer() {
    playSound("sound/Effect_hammer.wav");
}

}  // namespace petaloom
