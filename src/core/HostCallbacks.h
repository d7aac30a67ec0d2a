#pragma once

#include <string>

/// What a host may tell the game. Except for the first, each may be called from any thread at any time, and acts
/// in the next frame; one that comes while no game runs is dropped.
namespace petaloom::callbacks {

/// The one kind of advert that the game ever passes to `ShowADs`.
constexpr int AD_KIND_REWARD_VIDEO = 7;
/// What `RewardTypeCall` reports for a video watched to its end.
constexpr int AD_RESULT_REWARDED = 3;

/// The answer to `getLocaleInfo`, given from inside that call.
void fnCurrentCountry(const std::string& code);

void getDeviceMemorySize(int memoryClass);
void GoogleConnectedCall();
void GoogleDisConnectedCall();
/// The answer to `getAdId`; the game goes on to `SendMail`.
void ReciveAdId(const std::string& id, const std::string& version);
void RewardTypeCall(int result);

// Hosts make these calls too; the game only logs them.
void StartPlaySoundBG();
void CompleteAD();
void PlayIntroAction();
void fnAchievementUnlock(const std::string& id);
void fnResume();

}  // namespace petaloom::callbacks
