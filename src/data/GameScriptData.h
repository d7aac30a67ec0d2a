#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Common.h"
#include "data/Records.h"

namespace petaloom {

/// The read-only tables of the game and the lookups in them. The records stay where they are for the whole run,
/// so pointers to them may be kept.
class GameScriptData : public Node {
    PROPERTY(EVENT_NAME, EventIndex, EVENT_NONE);
    PROPERTY(std::int64_t, EventEndTime, 0);

public:
    /// The score bound of a reward level that does not exist.
    static constexpr int kNoScoreBound = 50000000;

    /// Reads the events, the garden and the reward levels, and picks the running event.
    void CreateScriptInfo();

    // Garden pages. `object` is the 1-based row of an object on its page.
    bool Read_MapName_Data();
    const MapShadowData* Find_Shadow_Data(int page, int object) const;
    const MapOtherObjectData* Find_OtherObj_Data(int page, int object) const;
    const MapOtherObjectData* Find_OtherFrontObj_Data(int page, int object) const;
    /// Turns a count of objects over the whole garden into the count within the page that it ends on.
    int Find_Next_Build_Index_atUserIndex(int count) const;
    /// Null outside the pages.
    const MapNameData* findPage(int page) const;

    // Missions. Slots count from 0.
    bool Read_QuestInfo_Data();
    int getType_at_QuestIndex(int slot) const;
    const QuestInfoData* getQuestData_at_Index(int slot, int step) const;
    int getQuestCount() const;
    int getQuestCount_at_QuestType(int type) const;

    // Reward levels
    bool Read_RewardLevel_Data();
    int getAllRewardCount_at_Score(int score) const;
    int getLevel_at_Score(int score) const;
    int getNextScore_at_Level(int level) const;
    int getCurrentScore_at_Level(int level) const;

    // Events
    bool Read_Event_Data();
    void EventCheck_And_Setting();
    /// Null while none runs.
    const EventInfo* runningEvent() const;

    std::vector<MapNameData> _vecMapNameData;
    std::vector<QuestInfoData> _vecQuestInfo;
    std::vector<RewardLevelData> _vecRewardLevel;
    std::vector<EventInfo> _vecEventInfo;

private:
    bool Read_Map_Object_Data(const std::string& name, int page);
    bool Read_Map_Effect_Data(const std::string& name, int page);
    bool Read_CloudObject_Data(const std::string& name, int page);
    bool Read_Shadow_Data(const std::string& name, int page);
    bool Read_OtherObj_Data(const std::string& name, int page);
    bool Read_OtherFrontObj_Data(const std::string& name, int page);
    bool Read_BeforeObj_Data(const std::string& name, int page);
};

/// How high the pages before this one reach.
int Get_MapStartHeight(int page);
/// How many objects the pages before this one hold.
int Get_MapStartObjectIndex(int page);

}  // namespace petaloom
