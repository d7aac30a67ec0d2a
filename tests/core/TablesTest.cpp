/*
 * Reads game tables from contents given in the test and checks the lookups built on them: levels
 * by score, running events, mission steps and garden pages. The fixture boots an engine without a
 * game and loads the tables in its constructor, so a test can query them at once through the arrow
 * operator. Event lookups depend on the clock, which is set from the date passed in.
 */
#include <gmock/gmock.h>

#include "data/GameScriptData.h"
#include "rig/Headless.h"

namespace petaloom {
namespace {

using rig::localDate;

/// The tables alone, read from the given files.
struct Tables : rig::Headless {
    Tables(std::initializer_list<rig::PatchedFiles::Patches::value_type> contents, std::int64_t date = 0) {
        // The contents and the clock have to be in place before CreateScriptInfo reads the tables.
        files.patch(contents);
        clock.seconds = static_cast<double>(date);
        boot({720, 1280});
        data->CreateScriptInfo();
        data->Read_QuestInfo_Data();
    }
    GameScriptData* operator->() const { return data.get(); }

    Ref<GameScriptData> data = make<GameScriptData>();
};

Tables withEvents(const std::string& periods, std::int64_t date) {
    return Tables({{"MapScriptData/EventData.csv", "StartMonth,StartDay,EndMonth,EndDay\n" + periods}}, date);
}

TEST(Tables, AGarbledTableIsReadAsFarAsItGoesAndNamedOnce) {
    const std::string header = "Level,Score,RewardCount\r\n";
    const std::string good = "1,100,5\r\n2,300,10\r\n";
    const struct {
        std::string rest;
        bool garbled;
    } cases[] = {
        {"3,1000,20\r\n", false},       {"3,1000\r\n", true},      {"3,1000,20,9\r\n", true},
        {"3,1000,twenty\r\n", true},    {"3,1e3, 20 \r\n", false}, {"3,10", true},
        {"3,nan,20\r\n", true},         {"3,1000,0x14\r\n", true}, {"3,1000,\r\n", true},
        {"-3,+1000.,.5e+1\r\n", false},
    };
    std::vector<std::string> log;
    setLogSink([&](const std::string& line) {
        // Other tables may log as well, so only lines about this one count.
        if (line.find("RewardData.csv") != line.npos) log.push_back(line);
    });
    // A row garbles the table when it has too few or too many cells, or a cell that is no finite
    // decimal number: 0x14 and nan fail, while 1e3, spaces and a sign pass. The two good rows stay
    // usable either way.
    for (const auto& [rest, garbled] : cases) {
        log.clear();
        const Tables tables({{"RewardData.csv", header + good + rest}});
        EXPECT_EQ(log.size(), garbled ? 1u : 0u) << rest;
        EXPECT_EQ(tables->getAllRewardCount_at_Score(200), 5) << rest;
        EXPECT_EQ(tables->getNextScore_at_Level(2), 300) << rest;
    }
    // The sink refers to the local log, so it has to go before log does.
    setLogSink(nullptr);
}

TEST(Tables, TheRunningEventIsTheFirstWhosePeriodHoldsToday) {
    const struct {
        const char* periods;
        int month, day, event;
    } cases[] = {
        {"12,1,1,10", 11, 30, 0},   {"12,1,1,10", 12, 1, 1},   {"12,1,1,10", 12, 31, 1},
        {"12,1,1,10", 1, 10, 1},    {"12,1,1,10", 1, 11, 0},   {"11,20,12,25", 11, 19, 0},
        {"11,20,12,25", 11, 26, 1}, {"11,20,12,25", 12, 1, 1}, {"11,20,12,25", 12, 26, 0},
        {"12,10,12,5", 12, 12, 0},  {"12,10,12,5", 12, 3, 0},  {"3,1,3,9\n1,1,6,1\n1,1,7,1", 4, 1, 2},
    };
    // Months weigh more than days, so 26 November lies inside 11,20,12,25 although 26 is past 25.
    // A period from December to January runs over the new year, but 12,10,12,5 holds neither day
    // tried. Two periods hold 1 April, and the earlier row wins.
    for (const auto& [periods, month, day, event] : cases) {
        // The first and the last second of the day must give the same answer.
        for (const auto date : {localDate(2025, month, day, 0, 0, 0), localDate(2025, month, day, 23, 59, 59)}) {
            EXPECT_EQ(withEvents(periods, date)->getEventIndex(), event) << periods << " on " << month << "/" << day;
        }
    }
}

TEST(Tables, AnEventOverTheNewYearEndsInTheComingJanuary) {
    // Seen from December the end lies in the next year, seen from January in the current one.
    const std::int64_t end = localDate(2026, 1, 10, 23, 59, 59);
    EXPECT_EQ(withEvents("12,1,1,10", localDate(2025, 12, 20))->getEventEndTime(), end);
    EXPECT_EQ(withEvents("12,1,1,10", localDate(2026, 1, 5))->getEventEndTime(), end);
}

TEST(Tables, AScorePastTheLastLevelEarnsAllLevels) {
    const Tables tables({{"RewardData.csv", "Level,Score,RewardCount\n1,100,5\n2,300,10\n"}});
    const struct {
        int score, coins, level;
    } cases[] = {{0, 0, 1}, {99, 0, 1}, {100, 5, 2}, {299, 5, 2}, {300, 15, 0}, {99999999, 15, 0}};
    // Coins add up over the levels passed, so 300 earns 5 + 10 = 15. Level 0 then means that none
    // is left.
    for (const auto& [score, coins, level] : cases) {
        EXPECT_EQ(tables->getAllRewardCount_at_Score(score), coins) << score;
        EXPECT_EQ(tables->getLevel_at_Score(score), level) << score;
    }
    // A level starts at the score of the one before it, and the first at 0. For level 0 both
    // bounds are 50000000.
    EXPECT_EQ(tables->getCurrentScore_at_Level(1), 0);
    EXPECT_EQ(tables->getCurrentScore_at_Level(2), 100);
    EXPECT_EQ(tables->getNextScore_at_Level(2), 300);
    EXPECT_EQ(tables->getCurrentScore_at_Level(0), 50000000);
    EXPECT_EQ(tables->getNextScore_at_Level(0), 50000000);
}

TEST(Tables, AMissionsStepsComeByNeedAndEndOnItsLastRow) {
    const Tables tables({{"MapScriptData/QuestData.csv",
                          "QuestIndex,Type,NeedCount,RewardAmount\n"
                          "1,6,30,0\n3,2,5,1\n1,6,10,0\n3,2,5,2\n1,6,20,0\n3,2,1,3\n"}});
    // The needs 30, 10 and 20 come back sorted. A step outside 0 to 2 gives the row that stands
    // last in the table, 20, and not the largest need.
    for (const auto& [step, need] : {std::pair{0, 10}, {1, 20}, {2, 30}, {5, 20}, {-1, 20}}) {
        EXPECT_EQ(tables->getQuestData_at_Index(0, step)->NeedCount, need) << step;
    }
    // The needs of quest 3 sort to 1, 5, 5, and of the two fives the later row, with reward 2,
    // comes first.
    EXPECT_EQ(tables->getQuestData_at_Index(2, 1)->RewardAmount, 2) << "the order of equal needs has changed";
    // Lookups count from 0 and the table from 1, so index 1 is quest 2. It has no rows but is
    // still included in the count of 3.
    EXPECT_EQ(tables->getQuestData_at_Index(1, 0), nullptr);
    EXPECT_EQ(tables->getQuestCount(), 3);
    EXPECT_EQ(tables->getType_at_QuestIndex(1), 0);
    EXPECT_EQ(tables->getType_at_QuestIndex(2), 2);
    EXPECT_EQ(tables->getQuestCount_at_QuestType(6), 3);
}

TEST(Tables, GardenPagesStackAndKeepTheirOwnRecords) {
    const Tables tables({
        {"MapScriptData/map_name_data.csv", "DataName,Height\nlow,2000\nhigh,1800\n"},
        {"MapScriptData/low_ObjectData.csv", "Price\n1\n2\n"},
        {"MapScriptData/high_ObjectData.csv", "PosX,PosY,TouchAreaX,TouchAreaY\n300,100,101,200\n0\n0\n"},
        {"MapScriptData/high_ShadowData.csv", "ShadowName,ObjectIndex\nother,1\nfirst,2\nsecond,2\n"},
        {"MapScriptData/high_OtherObjectData.csv", "ObjName,ObjectIndex\nbehind,1\n"},
        {"MapScriptData/high_OtherFrontObjectData.csv", "ObjName,ObjectIndex\nin front,1\n"},
    });
    const MapObjectData& object = tables->findPage(1)->objects.at(0);
    // The area is centred on x, where 300 - 101 / 2 is 250 in whole numbers. Its y is the object's
    // 100 raised by the 2000 of the page below.
    EXPECT_EQ(object.TouchRect, (Rect{{250, 2100}, {101, 200}}));
    EXPECT_EQ(object.ObjectIndex, 1);
    // Two shadows belong to object 2, and the first row wins.
    EXPECT_EQ(tables->Find_Shadow_Data(1, 2)->ShadowName, "first");
    EXPECT_EQ(tables->Find_OtherObj_Data(1, 1)->ObjName, "behind");
    EXPECT_EQ(tables->Find_OtherFrontObj_Data(1, 1)->ObjName, "in front");
    for (const int page : {-1, 0, 2}) EXPECT_EQ(tables->Find_Shadow_Data(page, 2), nullptr);
    // Objects are numbered on through the pages: low holds 1 and 2, high holds 3 to 5, so 3 is the
    // first on its page. The counts tried outside that range give 0.
    for (const auto& [count, onItsPage] : {std::pair{-1, 0}, {2, 2}, {3, 1}, {5, 3}, {6, 0}}) {
        EXPECT_EQ(tables->Find_Next_Build_Index_atUserIndex(count), onItsPage) << count;
    }
}

}  // namespace
}  // namespace petaloom
