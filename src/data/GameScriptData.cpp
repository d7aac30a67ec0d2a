// The tables of missions, reward levels and events.

#include "data/GameScriptData.h"

#include <algorithm>

#include "core/Counts.h"
#include "data/TableFile.h"

namespace petaloom {
namespace {

/// A month, counted from 1, and a day of it.
using DayOfYear = std::pair<int, int>;

// An event from month 12 to month 1 spans the new year. One within a single month does not.
bool spansNewYear(const EventInfo& event) {
    return event.StartMonth > event.EndMonth;
}

// Pairs compare by month, then by day, and both end days count. For December 20 to January 5,
// January 3 is not yet begun but not over, so it runs; June 1 is neither. An event within one year
// needs both conditions.
bool runsOn(const EventInfo& event, DayOfYear day) {
    const bool begun = day >= DayOfYear{event.StartMonth, event.StartDay};
    const bool notOver = day <= DayOfYear{event.EndMonth, event.EndDay};
    return spansNewYear(event) ? begun || notOver : begun && notOver;
}

/// The last second of an event that runs today.
std::int64_t endTime(const EventInfo& event, const std::tm& today) {
    // Relies on the event running today. For one from December to January, December gives 12 > 1
    // and so next year, while January gives 1 > 1, false, and so this year.
    const bool endsNextYear = spansNewYear(event) && today.tm_mon + 1 > event.EndMonth;
    std::tm end{};
    end.tm_year = today.tm_year + (endsNextYear ? 1 : 0);
    // tm_mon counts from 0. The saturating step keeps an extreme number in the table from
    // overflowing.
    end.tm_mon = saturatingAdd(event.EndMonth, -1);
    end.tm_mday = event.EndDay;
    end.tm_hour = 23;
    end.tm_min = 59;
    end.tm_sec = 59;
    return epochSecondsOf(end);
}

/// In file order.
std::vector<const QuestInfoData*> stepsOfSlot(const std::vector<QuestInfoData>& table, int slot) {
    std::vector<const QuestInfoData*> steps;
    for (const QuestInfoData& step : table) {
        // Slots count from 0 and QuestIndex from 1. The sum is made in 64 bits so that the largest
        // int cannot overflow.
        if (step.QuestIndex == std::int64_t{slot} + 1) steps.push_back(&step);
    }
    return steps;
}

/// Saves count claimed steps, so steps of equal need must stay in the order that this very sort gives them.
void sortByNeed(std::vector<const QuestInfoData*>& steps) {
    // Exchanging is not stable. Needs 5a, 5b, 3 become 3, 5b, 5a, where a stable sort would put 5a
    // before 5b and so give saved counts other steps.
    for (auto place = steps.begin(); place != steps.end(); ++place) {
        for (auto later = place + 1; later != steps.end(); ++later) {
            if ((*later)->NeedCount < (*place)->NeedCount) std::iter_swap(place, later);
        }
    }
}

}  // namespace

void GameScriptData::CreateScriptInfo() {
    EventCheck_And_Setting();
    Read_MapName_Data();
    Read_RewardLevel_Data();
    logLine(" Check Log CreateScriptInfo ");
}

bool GameScriptData::Read_QuestInfo_Data() {
    return readTable("MapScriptData/QuestData.csv", [this](const TableRow& row) {
        // The values fill the struct by position, so their order must follow its fields. Rows are
        // added to those already held.
        _vecQuestInfo.push_back({row.text("RewardIcon"), row.integer("QuestIndex"), row.integer("Type"),
                                 row.integer("NeedCount"), row.integer("RewardType"), row.integer("RewardAmount"),
                                 row.integer("MainText"), row.integer("SubText")});
    });
}

int GameScriptData::getType_at_QuestIndex(int slot) const {
    if (slot < 0 || slot >= std::ssize(_vecQuestInfo)) return 0;
    const auto steps = stepsOfSlot(_vecQuestInfo, slot);
    // The steps are unsorted here, so the type is that of the slot's first row in the file, not of
    // its smallest need.
    return steps.empty() ? 0 : steps.front()->Type;
}

const QuestInfoData* GameScriptData::getQuestData_at_Index(int slot, int step) const {
    auto steps = stepsOfSlot(_vecQuestInfo, slot);
    if (steps.empty()) return nullptr;
    // This comes before the sort, so a step out of range gets the slot's last row in file order.
    if (step < 0 || step >= std::ssize(steps)) return steps.back();
    sortByNeed(steps);
    return steps[step];
}

int GameScriptData::getQuestCount() const {
    int slots = 0;
    // Takes the highest QuestIndex, not the number of rows, so an index that no row uses still
    // counts as a slot.
    for (const QuestInfoData& step : _vecQuestInfo) slots = std::max(slots, step.QuestIndex);
    return slots;
}

int GameScriptData::getQuestCount_at_QuestType(int type) const {
    return static_cast<int>(std::ranges::count(_vecQuestInfo, type, &QuestInfoData::Type));
}

bool GameScriptData::Read_RewardLevel_Data() {
    return readTable("RewardData.csv", [this](const TableRow& row) {
        _vecRewardLevel.push_back({row.integer("Level"), row.integer("Score"), row.integer("RewardCount")});
    });
}

int GameScriptData::getAllRewardCount_at_Score(int score) const {
    int coins = 0;
    for (const RewardLevelData& level : _vecRewardLevel) {
        // Needs rows in ascending order of Score, as it stops at the first one above. With scores
        // 100, 200, 300 and rewards 5, 10, 20, a score of 200 has earned 15.
        if (level.Score > score) break;
        coins = saturatingAdd(coins, level.RewardCount);
    }
    return coins;
}

int GameScriptData::getLevel_at_Score(int score) const {
    // Finds the level being worked towards: with rows at 100, 200 and 300, a score of 200 gives
    // the level of the 300 row. From the last row's score on, the result is 0.
    const auto found = std::ranges::find_if(_vecRewardLevel, [score](const auto& row) { return row.Score > score; });
    return found == _vecRewardLevel.end() ? 0 : found->Level;
}

int GameScriptData::getNextScore_at_Level(int level) const {
    const auto found = std::ranges::find(_vecRewardLevel, level, &RewardLevelData::Level);
    return found == _vecRewardLevel.end() ? kNoScoreBound : found->Score;
}

int GameScriptData::getCurrentScore_at_Level(int level) const {
    const auto found = std::ranges::find(_vecRewardLevel, level, &RewardLevelData::Level);
    if (found == _vecRewardLevel.end()) return kNoScoreBound;
    // A level begins where the row before it ends, and the first begins at 0. With
    // getNextScore_at_Level this gives the range of a level: for the 300 row, from 200 up to but
    // not including 300.
    return found == _vecRewardLevel.begin() ? 0 : std::prev(found)->Score;
}

bool GameScriptData::Read_Event_Data() {
    return readTable("MapScriptData/EventData.csv", [this](const TableRow& row) {
        _vecEventInfo.push_back({row.integer("EventName"), row.integer("StartMonth"), row.integer("StartDay"),
                                 row.integer("EndMonth"), row.integer("EndDay"), row.integer("EventText1"),
                                 row.integer("EventText2"), row.integer("Goal1"), row.integer("Goal2"),
                                 row.integer("Goal3"), row.integer("Goal4"), row.integer("Goal5")});
    });
}

void GameScriptData::EventCheck_And_Setting() {
    EventIndex = EVENT_NONE;
    Read_Event_Data();
    const std::tm today = localTime(wallClock().epochSeconds());
    // If events overlap, the one that stands first in the table wins.
    const auto running = std::ranges::find_if(_vecEventInfo, [&today](const EventInfo& event) {
        return runsOn(event, {today.tm_mon + 1, today.tm_mday});
    });
    if (running == _vecEventInfo.end()) return;
    // The index is the row's position plus one, so the table's rows must stand in the order of
    // EVENT_NAME. The EventName column plays no part in the choice.
    EventIndex = static_cast<EVENT_NAME>(running - _vecEventInfo.begin() + 1);
    EventEndTime = endTime(*running, today);
}

const EventInfo* GameScriptData::runningEvent() const {
    // Undoes the plus one, after checking that the index falls within the table.
    return EventIndex > EVENT_NONE && EventIndex <= std::ssize(_vecEventInfo) ? &_vecEventInfo[EventIndex - 1]
                                                                              : nullptr;
}

}  // namespace petaloom
