/*
 * Turns the host's calls into work on the frame thread, so that game state, store and windows are
 * not touched from the caller's thread. Calls that need the game go through postToGame, and both
 * sign-in answers share reportSignIn. The country code is the exception and is applied at once,
 * while the last group of calls only writes to the log.
 */
#include "core/HostCallbacks.h"

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIManager.h"

namespace petaloom::callbacks {
namespace {

constexpr std::size_t kLongestMailSubject = 2047;

/// The first `count` characters of UTF-8 text, never ending inside one.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character.
        const bool startsOne = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        // The cut falls where character number count + 1 begins: with a count of 2, "aéb" is cut
        // at byte 3 and gives "aé".
        if (startsOne && characters++ == count) return text.substr(0, at);
    }
    return text;
}

/// Runs the work in the next frame, provided that the game has started by then.
void postToGame(std::function<void(GameManager&)> work) {
    postToFrameThread([work = std::move(work)] {
        // Checked when the work runs, not when it is posted, because the game may come or go in
        // between.
        if (GameManager::_sm_SharedGameManager) work(gameManager());
    });
}

void reportSignIn(bool signedIn) {
    postToFrameThread([signedIn] {
        // The login is stored even when there is no UI manager to refresh.
        store().setBool(keys::kGoogleLogin, signedIn);
        if (UIManager::_sm_SharedUIManager) uiManager().Resetting_googleUI();
    });
}

}  // namespace

void fnCurrentCountry(const std::string& code) {
    if (GameManager::_sm_SharedGameManager) gameManager().setLanguageCode(code);
    logLine("### initGameManager country = %s ###", code.c_str());
}

void getDeviceMemorySize(int memoryClass) {
    // A class of 1 or less turns the effects off; 2 or more turns them on.
    postToGame([memoryClass](GameManager& game) { game.setIsEffectOn(memoryClass > 1); });
}

void GoogleConnectedCall() {
    reportSignIn(true);
}

void GoogleDisConnectedCall() {
    reportSignIn(false);
}

void ReciveAdId(const std::string& id, const std::string& version) {
    const auto subject = formatted("[CRM] Quadrivo : Petaloom v%s, Android %s Support", version.c_str(), id.c_str());
    postToFrameThread([subject] { host().call("SendMail", {firstCharacters(subject, kLongestMailSubject), " "}); });
}

void RewardTypeCall(int result) {
    postToGame([result](GameManager& game) { game.get_AD_Reward_Type(result); });
}

void StartPlaySoundBG() {
    logLine("Host: StartPlaySoundBG");
}

void CompleteAD() {
    logLine("Host: CompleteAD");
}

void PlayIntroAction() {
    logLine("Host: PlayIntroAction");
}

void fnAchievementUnlock(const std::string& id) {
    logLine("Host: achievement %s unlocked", id.c_str());
}

void fnResume() {
    logLine("Host: fnResume");
}

}  // namespace petaloom::callbacks
