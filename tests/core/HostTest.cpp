/*
 * Starts a game against a host that records the calls it gets, then checks what the game asked of
 * it and how it took the host's reports. A report made through the callbacks waits for the next
 * frame, so tests call step or wait before they look for its effect. Clearing the recorded calls
 * separates one start from the next.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/HostCallbacks.h"
#include "core/Texts.h"
#include "rig/Game.h"

namespace rig {
namespace {

using testing::ElementsAre;
using Arguments = RecordingHost::Arguments;

TEST(Host, TenDifferentRemindersAreDueAtFiveOnTenDays) {
    Game game({.date = localDate(2025, 6, 15, 10, 42, 7)});
    const auto reminders = game.host.callsTo("fnNotification");
    ASSERT_EQ(reminders.size(), 10);
    std::set<HostArgument> messages;
    for (int day = 0; day < 10; ++day) {
        // The start's 7 seconds carry over, so the first reminder is due at 17:00:07 on the start
        // day and the tenth at that time on 24 June.
        const std::string due = std::to_string(localDate(2025, 6, 15 + day, 17, 0, 7));
        EXPECT_EQ(reminders[day], (Arguments{"Petaloom", reminders[day].at(1), std::to_string(day + 1), due}));
        messages.insert(reminders[day].at(1));
    }
    // Ten reminders that hold ten different texts between them can repeat none. Which text falls
    // on which day is left open.
    for (int number = 1; number <= 10; ++number) EXPECT_TRUE(messages.contains(text(number))) << number;
}

TEST(Host, NoReminderIsScheduledWithoutItsTexts) {
    EXPECT_THAT(Game({.files = {{"Language_en.csv", "Text\nonly a message"}}}).host.callsTo("fnNotification"),
                ElementsAre());
}

TEST(Host, OnlyTheFirstRunAsksToSignInAndLaterOnesResumeIt) {
    Game game;
    game.wait(5.8f);
    EXPECT_EQ(game.host.callsTo("GoogleSignin").size(), 0);
    game.wait(0.4f);
    EXPECT_EQ(game.host.callsTo("GoogleSignin").size(), 1);
    EXPECT_EQ(game.host.callsTo("GoogleSigninForStart").size(), 0);

    // Setting the stored flag by hand makes the restart count as a later run.
    game.save.values["AppFirstOpen"] = 1;
    game.host.calls.clear();
    game.restart();
    game.wait(6.2f);
    EXPECT_EQ(game.host.callsTo("GoogleSignin").size(), 0);
    EXPECT_EQ(game.host.callsTo("GoogleSigninForStart").size(), 1);
}

TEST(Host, AHostWithoutLocaleOrSignInGivesAnEnglishGameSignedOut) {
    Game game({.language = "ko", .missingHostMethods = {"getLocaleInfo", "GoogleSignin"}});
    game.wait(6.2f);
    EXPECT_EQ(gameManager().languageCode(), "en");
    EXPECT_EQ(game.savedInt("IsGoogleLogin"), 0);
}

TEST(Host, ScoresGoOutOnlyWhileSignedIn) {
    Game game({.save = veteran()});
    const auto submitAfter = [&](void (*report)()) {
        report();
        // The report takes effect in this frame. Without the step, both calls below would still
        // see the old state.
        game.step();
        gameManager().setLeaderboard_at_LeaderID("board", 70);
        return gameManager().setAchievement_at_AchieveID("medal");
    };
    EXPECT_TRUE(submitAfter(callbacks::GoogleConnectedCall));
    EXPECT_FALSE(submitAfter(callbacks::GoogleDisConnectedCall));
    // One recorded call for two submissions shows that the signed-out one never reached the host.
    EXPECT_THAT(game.host.callsTo("unlockLeaderboardItem"), ElementsAre(Arguments{"board", 70}));
    EXPECT_THAT(game.host.callsTo("unlockAchievementItem"), ElementsAre(Arguments{"medal"}));
}

TEST(Host, ReportsFromAnotherThreadActInTheNextFrame) {
    Game game;
    std::thread([] {
        callbacks::getDeviceMemorySize(1);
        callbacks::ReciveAdId("A1", "2.0");
    }).join();
    // The thread has been joined, so its reports are in, yet nothing may change before a frame
    // runs.
    EXPECT_TRUE(gameManager().getIsEffectOn());
    EXPECT_THAT(game.host.callsTo("SendMail"), ElementsAre());

    game.step();
    EXPECT_FALSE(gameManager().getIsEffectOn());
    EXPECT_THAT(game.host.callsTo("SendMail"),
                ElementsAre(Arguments{"[CRM] Quadrivo : Petaloom v2.0, Android A1 Support", " "}));
}

TEST(Host, ReportsBetweenTwoRunsActOnNeither) {
    { Game first; }
    std::thread([] {
        callbacks::getDeviceMemorySize(1);
        callbacks::GoogleConnectedCall();
        callbacks::ReciveAdId("A1", "2.0");
        callbacks::RewardTypeCall(callbacks::AD_RESULT_REWARDED);
    }).join();

    Game second;
    // A second of frames gives a leftover report time to surface, so the untouched values below
    // mean it was dropped.
    second.wait(1);
    EXPECT_TRUE(gameManager().getIsEffectOn());
    EXPECT_EQ(second.savedInt("IsGoogleLogin"), 0);
    EXPECT_THAT(second.host.callsTo("SendMail"), ElementsAre());
    EXPECT_THAT(second.analytics("Reward_Video"), ElementsAre());
}

TEST(Host, TheMailSubjectKeepsItsFirst2047CharactersWhole) {
    const std::string prefix = "[CRM] Quadrivo : Petaloom v2.0, Android ";
    for (const std::string character : {"x", "é", "花", "🌸"}) {
        Game game;
        std::string id;
        for (int count = 0; count < 3000; ++count) id += character;
        callbacks::ReciveAdId(id, "2.0");
        game.step();
        const auto calls = game.host.callsTo("SendMail");
        ASSERT_EQ(calls.size(), 1u);
        const std::string subject = std::get<std::string>(calls[0][0]);
        std::string expected = prefix;
        // The prefix is 40 ASCII characters, so 2007 characters of the id fit. The limit counts
        // characters and not bytes: with the last one, four bytes each, the subject is 8068 bytes
        // long.
        for (std::size_t count = prefix.size(); count < 2047; ++count) expected += character;
        EXPECT_TRUE(subject == expected) << character << ": " << subject.size() << " bytes";
    }
}

TEST(Host, ReportsBeforeTheGameExistsAreHarmless) {
    Headless engineOnly;
    engineOnly.boot({720, 1280});
    callbacks::fnCurrentCountry("ko");
    callbacks::getDeviceMemorySize(1);
    callbacks::RewardTypeCall(callbacks::AD_RESULT_REWARDED);
    callbacks::GoogleConnectedCall();
    engineOnly.step();
    // With only the engine running the sign-in is still stored, while the other three reports
    // leave no value behind.
    EXPECT_EQ(engineOnly.save.values, (StoredValues{{"IsGoogleLogin", 1}}));
}

}  // namespace
}  // namespace rig
