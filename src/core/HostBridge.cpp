// What the game asks of its host. The game carries on whether or not the host can do it.

#include <array>
#include <numeric>

#include "core/GameManager.h"
#include "core/HostCallbacks.h"
#include "core/SaveKeys.h"
#include "core/Texts.h"

namespace petaloom {
namespace {

// Reminder texts, notification ids and days all run to this count, so a new reminder also needs a
// text numbered straight after the last one.
constexpr int kReminderCount = 10;
constexpr int kTextFirstReminder = 1;
constexpr int kReminderHour = 17;
constexpr int kResumeGraceSeconds = 5;

bool isSignedIn() {
    return store().getBool(keys::kGoogleLogin);
}

// Starts from the numbers 1 to 10 in order and only ever swaps two places, so each text still
// appears exactly once however the draws fall. Each swap pairs a place in the first half with one
// in the second, for example 2 with 7.
std::array<int, kReminderCount> shuffledReminderTexts() {
    std::array<int, kReminderCount> numbers{};
    std::iota(numbers.begin(), numbers.end(), kTextFirstReminder);
    for (int swap = 0; swap < 50; ++swap) {
        const int early = randomInt(0, kReminderCount / 2 - 1);
        const int late = randomInt(kReminderCount / 2, kReminderCount - 1);
        std::swap(numbers[early], numbers[late]);
    }
    return numbers;
}

}  // namespace

void GameManager::ShowAd_RewardVideo() {
    IsADS_Showing = true;
    host().call("ShowADs", {callbacks::AD_KIND_REWARD_VIDEO});
}

void GameManager::AD_Banner_Control(bool shown) {
    if (!shown) host().call("Banner_Hide");
}

void GameManager::checkResume() {
    const std::int64_t now = wallClock().epochSeconds();
    // With ResumeAd_PlayTime at 1000, a resume at 1004 changes nothing and leaves IsADS_Showing
    // set, while one at 1005 clears it and becomes the new start of the wait.
    if (!IsADS_Showing || now - ResumeAd_PlayTime < kResumeGraceSeconds) return;
    ResumeAd_PlayTime = static_cast<int>(now);
    IsADS_Showing = false;
}

void GameManager::resumeSignIn() {
    if (isSignedIn()) host().call("GoogleSigninForStart");
}

void GameManager::Start_Ad_Loading() {
    // The flag reads true on a save that was opened before, so sign-in is asked for here only on a
    // first run.
    if (IsFirstOpened) return;
    IsADS_Showing = true;
    // The login is stored only if the host accepts the call. The host's later GoogleConnectedCall
    // or GoogleDisConnectedCall overwrites it.
    if (host().call("GoogleSignin")) store().setBool(keys::kGoogleLogin, true);
}

void GameManager::java_call_AddPlayGameCount() {
    // The count goes up before it is sent, so the host receives a total that includes this game: 4
    // becomes 5, and 5 is sent.
    host().call("AddGamePlayCount", {++GamePlayCount});
}

void GameManager::setLeaderboard_at_LeaderID(const std::string& id, int score) {
    if (isSignedIn()) host().call("unlockLeaderboardItem", {id, score});
}

bool GameManager::setAchievement_at_AchieveID(const std::string& id) {
    // While signed out this returns false without calling the host.
    return isSignedIn() && host().call("unlockAchievementItem", {id});
}

void GameManager::FirebaseAnalytics_SendLog(const char* event, const char* parameter, const char* value,
                                            const char* extra1, const char* extra2, const char* extra3,
                                            const char* extra4) {
    std::vector<HostArgument> arguments;
    for (const char* words : {event, parameter, value, extra1, extra2, extra3, extra4}) {
        // One null among the seven drops the whole event, since the host is called only after the
        // loop has gathered them all in order.
        if (!words) return;
        arguments.emplace_back(words);
    }
    host().call("FirebaseAnalyticsSendLog", arguments);
}

void GameManager::reportGardenTutorialStep(int step) {
    // Step 3 is sent as "Tuto_5_3" for a player whose OldUserIndex has reached kOldUserMark, and
    // as "Tuto_4_3" for others.
    const std::string name = formatted("Tuto_%d_%d", OldUserIndex >= kOldUserMark ? 5 : 4, step);
    FirebaseAnalytics_SendLog("Tutorial_Check", "Tutorial_name", name.c_str());
}

void GameManager::fnNotificationSetting() {
    const std::int64_t now = wallClock().epochSeconds();
    const std::tm local = localTime(now);
    // At 14:20:30 this adds three hours and takes off twenty minutes, which gives 17:00:30 on the
    // same day; the seconds are kept.
    const std::int64_t first = now + (kReminderHour - local.tm_hour) * kHour - local.tm_min * kMinute;
    const auto messages = shuffledReminderTexts();
    for (int day = 0; day < kReminderCount; ++day) {
        // Ids run from 1 to 10 and are the same on every call, while the texts are shuffled anew.
        // Each time lies one kDay after the one before.
        fnLocalNotificationSettingJNI(text(kTextGameName), text(messages[day]), std::to_string(day + 1),
                                      std::to_string(first + day * kDay));
    }
}

void GameManager::fnLocalNotificationSettingJNI(const std::string& title, const std::string& message,
                                                const std::string& id, const std::string& time) {
    if (title.empty() || message.empty() || id.empty() || time.empty()) return;
    host().call("fnNotification", {title, message, id, time});
}

}  // namespace petaloom
