/*
 * Answers the calls that the game makes by name to the system around it. The constructor fills a
 * table that gives each method its parameter letters and a handler; `call` looks the name up,
 * compares the arguments with the letters and runs the handler. Handlers that report back do so
 * through the callbacks before `call` returns, so the game must be ready for the answer while it
 * is still asking. Scores and achievements are written to the save under profileKey, and the two
 * list dialogs read them from there. One dialog is tracked at a time.
 */
#include "host/desktop/DesktopHost.h"

#include <algorithm>

#include "core/HostCallbacks.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "host/desktop/Links.h"

namespace petaloom::desktop {
namespace {

/// The profile's entry in the save for a leaderboard or an achievement.
std::string profileKey(const std::string& id) {
    return "Profile." + id;
}

// Throws if the argument is an int. The letters checked in `call` rule that out for the handlers
// that use it.
const std::string& asText(const HostArgument& argument) {
    return std::get<std::string>(argument);
}

void playVideo(int kind) {
    // Other kinds of advert get no callback at all.
    if (kind == callbacks::AD_KIND_REWARD_VIDEO) callbacks::RewardTypeCall(callbacks::AD_RESULT_REWARDED);
}

void submitScore(const std::string& leaderboard, int score) {
    // Keeps the best score: after 500, neither 400 nor another 500 is written.
    if (score > store().getInt(profileKey(leaderboard))) store().setInt(profileKey(leaderboard), score);
}

}  // namespace

// Many handlers hold `this`, so the host has to stay where it was built; the deleted copy
// operations see to that. The language is copied into its handler and can be asked for again
// later.
DesktopHost::DesktopHost(std::string language, const std::filesystem::path& dataFolder) : _journal(dataFolder) {
    // Banner_Hide and AddGamePlayCount serve adverts only, so this host does not have them.
    _methods = {
        {"getLocaleInfo", {"", [language](auto&) { callbacks::fnCurrentCountry(language); }}},
        {"ShowADs", {"i", [](auto& with) { playVideo(std::get<int>(with[0])); }}},
        {"GoogleSignin", {"", [](auto&) { callbacks::GoogleConnectedCall(); }}},
        {"GoogleSigninForStart", {"", [](auto&) { callbacks::GoogleConnectedCall(); }}},
        {"GoogleSignout", {"", [](auto&) { callbacks::GoogleDisConnectedCall(); }}},
        {"unlockLeaderboardItem", {"si", [](auto& with) { submitScore(asText(with[0]), std::get<int>(with[1])); }}},
        {"unlockAchievementItem", {"s", [](auto& with) { store().setBool(profileKey(asText(with[0])), true); }}},
        {"ShowLeaderboard1", {"", [this](auto&) { showLeaderboard(); }}},
        {"ShowAchievement", {"", [this](auto&) { showAchievements(); }}},
        {"FirebaseAnalyticsSendLog", {"sssssss", [this](auto& with) { record("analytics", with); }}},
        {"fnNotification", {"ssss", [this](auto& with) { record("notification", with); }}},
        {"GoReview", {"", [this](auto&) { open(settings::kStoreLink, settings::kStoreLink); }}},
        {"getAdId", {"", [](auto&) { callbacks::ReciveAdId("desktop", PETALOOM_VERSION); }}},
        {"SendMail",
         {"ss",
          [this](auto& with) {
              open(mailtoLink(settings::kSupportAddress, asText(with[0]), asText(with[1])), settings::kSupportAddress);
          }}},
    };
}

// Returns false, having run nothing, for an unknown name or for arguments that do not fit. A
// string and an int read as "si", which suits unlockLeaderboardItem; two strings read as "ss" and
// are turned down, as is a wrong number of arguments. Handlers rely on this check when they index
// `with` and unpack it.
bool DesktopHost::call(const std::string& method, const Arguments& arguments) {
    const auto found = _methods.find(method);
    const auto letterOf = [](const HostArgument& argument) {
        return std::holds_alternative<int>(argument) ? 'i' : 's';
    };
    if (found == _methods.end() || !std::ranges::equal(found->second.parameters, arguments, {}, {}, letterOf)) {
        return false;
    }
    found->second.run(arguments);
    return true;
}

// For methods whose parameters are all strings, since asText throws on an int. The kind becomes
// the first field after the time, which tells the entries apart in the journal.
void DesktopHost::record(const char* kind, const Arguments& arguments) {
    std::vector<std::string> fields{kind};
    std::ranges::transform(arguments, std::back_inserter(fields), asText);
    _journal.add(wallClock().epochSeconds(), fields);
}

bool DesktopHost::closeDialog() {
    // The pointer is weak and is emptied here. A dialog that a tap has already closed is either
    // gone or without a parent, and then the answer is false.
    const auto dialog = std::exchange(_dialog, {}).lock();
    if (!dialog || !dialog->getParent()) return false;
    dialog->removeFromParent();
    return true;
}

void DesktopHost::showDialog(const std::string& title, const std::vector<Dialog::Line>& lines) {
    // `_dialog` can follow one dialog only; an older one left up would be out of closeDialog's
    // reach.
    closeDialog();
    _dialog = Dialog::show(title, lines);
}

void DesktopHost::showLeaderboard() {
    const int best = store().getInt(profileKey(settings::kLeaderboardId));
    showDialog(text(kTextLeaderboard), {{text(kTextBestScore)}, {std::to_string(best), 80}});
}

void DesktopHost::showAchievements() {
    std::vector<Dialog::Line> lines{{text(kTextBestScore)}};
    // Ids and scores are paired by index, so the two lists must keep the same order, and there
    // must be a score for each id.
    for (std::size_t index = 0; index < settings::kAchievementIds.size(); ++index) {
        const bool unlocked = store().getBool(profileKey(settings::kAchievementIds[index]));
        const std::string goal = std::to_string(settings::kAchievementScores[index]);
        lines.push_back({.words = (unlocked ? "★  " : "☆  ") + goal, .faint = !unlocked});
    }
    showDialog(text(kTextAchievements), lines);
}

void DesktopHost::open(const std::string& link, const std::string& address) {
    // The callback may run in a later frame, when the caller's string is gone, so it takes a copy
    // of the address.
    openLink(link, [this, address] { showDialog(text(kTextGameName), {{address}}); });
}

}  // namespace petaloom::desktop
