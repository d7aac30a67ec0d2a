#pragma once

// The rows of the data tables. Fields are named after their columns.

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace petaloom {

/// The `Type` of a garden object and the `type` of an ambient effect.
enum MapArtType : int { MAP_ART_SPRITE = 0, MAP_ART_SKELETON = 1 };

struct MapObjectData {
    std::string IconName;
    std::string SpriteName;
    std::string SpineName;
    int PosX = 0;
    int PosY = 0;
    int Type = MAP_ART_SPRITE;
    int Price = 0;           ///< Paid for clearing the plot and again for building.
    int ObjectIndex = 0;     ///< The 1-based row, by which the page's other records name this object.
    engine::Rect TouchRect;  ///< In the coordinates of the whole garden.
};

struct MapEffectData {
    std::string EffectName;
    std::string ActionName;
    int PosX = 0;
    int PosY = 0;
    int FrameCount = 0;
    int ObjectIndex = 0;
    float FrameSpeed = 0;  ///< Milliseconds a frame.
    float DelayTime = 0;   ///< Milliseconds between two showings.
    int type = MAP_ART_SPRITE;
};

struct MapCloudObjectData {
    std::string DummyName;
    int PosX = 0;
    int PosY = 0;
    int ObjectIndex = 0;
    int ActionType = 0;
};

struct MapShadowData {
    std::string ShadowName;
    int PosX = 0;
    int PosY = 0;
    int ObjectIndex = 0;
};

struct MapOtherObjectData {
    std::string ObjName;
    int PosX = 0;
    int PosY = 0;
    int ObjectIndex = 0;
    int zorder = 0;
};

/// What covers a plot until it is cleared.
struct MapBeforeObjectData {
    std::string SpriteName;
    int PosX = 0;
    int PosY = 0;
    int TargetIndex = 0;
    int Zorder = 0;
    int Price = 0;
};

/// One page of the garden. Pages stack upwards.
struct MapNameData {
    std::string DataName;
    int Height = 0;
    std::vector<MapObjectData> objects;
    std::vector<MapEffectData> effects;
    std::vector<MapCloudObjectData> clouds;
    std::vector<MapShadowData> shadows;
    std::vector<MapOtherObjectData> others;
    std::vector<MapOtherObjectData> frontOthers;
    std::vector<MapBeforeObjectData> befores;
};

/// What a mission counts.
enum QuestType : int {
    QUEST_TYPE_MAP_CLEAR = 1,
    QUEST_TYPE_TOTAL_POINTS = 2,
    QUEST_TYPE_GAMES_PLAYED = 3,
    QUEST_TYPE_ROTATE_ITEM = 4,
    QUEST_TYPE_CONTINUE = 5,
    QUEST_TYPE_MULTI_LINE = 6,  ///< Two lines in one move; the next four types are three to six lines.
    QUEST_TYPE_CELLS_CLEARED = 11,
    QUEST_TYPE_WATER_CAN = 12,
    QUEST_TYPE_COUNT = 30,
};

/// As a `RewardType`, means coins. Other values name a block skin, counted from 1.
constexpr int QUEST_REWARD_COINS = 100;

/// One step of a mission.
struct QuestInfoData {
    std::string RewardIcon;
    int QuestIndex = 0;  ///< The 1-based mission slot.
    int Type = 0;
    int NeedCount = 0;
    int RewardType = 0;
    int RewardAmount = 0;
    int MainText = 0;
    int SubText = 0;
};

struct RewardLevelData {
    int Level = 0;
    int Score = 0;  ///< The score that completes the level.
    int RewardCount = 0;
};

/// The running event is its 1-based row in the event table.
enum EVENT_NAME : int { EVENT_NONE = 0, EVENT_CHRISTMAS = 1 };

struct EventInfo {
    int EventName = 0;
    int StartMonth = 0;
    int StartDay = 0;
    int EndMonth = 0;
    int EndDay = 0;
    int EventText1 = 0;
    int EventText2 = 0;
    int Goal1 = 0;
    int Goal2 = 0;
    int Goal3 = 0;
    int Goal4 = 0;
    int Goal5 = 0;
};

}  // namespace petaloom
