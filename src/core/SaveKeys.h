#pragma once

/// The keys of the store that more than one file uses. Saves depend on their spelling.
namespace petaloom::keys {

constexpr const char* kAppFirstOpen = "AppFirstOpen";
constexpr const char* kPresentGiveCount = "PresentGiveCount";
constexpr const char* kJewelGetTime = "ADsJewelGetTime";
constexpr const char* kGamePlayCountAll = "GamePlayCount_All";
constexpr const char* kMusicOff = "BackGroundSoundOff";
constexpr const char* kEffectsOff = "SoundEffectOff";
constexpr const char* kShowReview = "IsShowReview";
constexpr const char* kUsedWaterCan = "IsUsedItem1";
constexpr const char* kFreeCanSpent = "UsedWaterCan";
/// The tray slot, counted from 1, that the watering can in hand stands under; 0 while none is.
constexpr const char* kCanInHand = "WateringCanInHand";
constexpr const char* kFreeRotationSpent = "UsedRotate";
constexpr const char* kSawsExplained = "ItemTutorial_1";
constexpr const char* kTutorial1 = "IsTutorial1";
constexpr const char* kTutorial1Action = "IsTutorial1Action";
constexpr const char* kTutorial2 = "IsTutorial2";
constexpr const char* kTutorialAllPlay = "IsTutorialAllPlay";
constexpr const char* kGoogleLogin = "IsGoogleLogin";
/// The game on the board, as it stood after its last move that left a piece that fits.
constexpr const char* kSavedBoard = "UserCurrentMapLocalSave";
constexpr const char* kSavedBoardInfo = "UserCurrentMapLocalSaveUserInfo";
/// The continues that the saved game has used: 1 once it has had its one, which also earns it a bonus on every clear.
constexpr const char* kSavedBoardContinues = "UserCurrentMapLocalSaveRetryCount";
/// The part of the saved game's score that the missions have counted: its score at the game over that its continue
/// took back.
constexpr const char* kSavedBoardPointsCounted = "UserCurrentMapLocalSavePointsCounted";
/// Coins on their way when the game was stopped, which the next start pays.
constexpr const char* kUnpaidGameCoins = "UnpaidGameCoins";
/// How much of a game whose end is kept is still to count, which the next start counts: see `EndedGame`.
constexpr const char* kEndedGameToCount = "EndedGameToCount";
/// The missions' counter of games played, which that start may add to before the missions are loaded.
constexpr const char* kGamesPlayedCounter = "QuestCount1_Type_3";
constexpr const char* kUnpaidGiftCoins = "UnpaidGiftCoins";

}  // namespace petaloom::keys
