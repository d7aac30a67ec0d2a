// The flags and numbers of the save: loaded once, and stored with every change.

#include <algorithm>
#include <limits>

#include "board/PlayTetris.h"
#include "core/Counts.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/UIGardenHud.h"

namespace petaloom {
namespace {

constexpr const char* kBestScoreKey = "UserBestScore";
constexpr const char* kCoinsKey = "UserCoins1";
constexpr const char* kItemKeys[] = {"UserItemType1", "UserItemType2", "UserItemType3"};
constexpr const char* kOldUserKey = "OldUser";
constexpr const char* kLastLoginKey = "LastLoginTime";
constexpr const char* kChristmasScoreKey = "EventChristmasCount";
constexpr const char* kEventRewardsKey = "EventGetRewardCount";
constexpr const char* kEventClearKey = "EventClearIndex";

/// Enough to clear the first plot of the garden and build on it.
constexpr int kStartingCoins = 20;
/// What a save from before games were counted is credited with: enough to pass the rotation lesson by.
constexpr int kGamesOfOldUser = 3;

void resetDailyGifts() {
    const std::int64_t now = wallClock().epochSeconds();
    const std::tm today = localTime(now);
    const std::tm lastLogin = localTime(store().getInt(kLastLoginKey));
    if (today.tm_year == lastLogin.tm_year && today.tm_yday == lastLogin.tm_yday) return;
    store().setInt(keys::kPresentGiveCount, 0);
    store().setInt(kLastLoginKey, static_cast<int>(now));
}

}  // namespace

void GameManager::loadFlags() {
    resetDailyGifts();
    const Store& save = store();
    ADsJewelGetTime = save.getInt(keys::kJewelGetTime);
    GamePlayCount_All = storedCount(keys::kGamePlayCountAll);
    IsFirstOpened = save.getBool(keys::kAppFirstOpen);
    IsAble_Newbest = IsFirstOpened;
    OldUserIndex = save.getInt(kOldUserKey);
    IsBackGroundMusicOff = save.getBool(keys::kMusicOff);
    IsSoundEffectOff = save.getBool(keys::kEffectsOff);
    IsShowReview = save.getBool(keys::kShowReview);
    IsUsedItem_1 = save.getBool(keys::kUsedWaterCan);
    IsUsedItem_2 = save.getBool("IsUsedItem2");
    IsTutorial_1 = save.getBool(keys::kTutorial1);
    IsTutorial_1_Action = save.getBool(keys::kTutorial1Action);
    IsTutorial_2 = save.getBool(keys::kTutorial2);
    IsTutorial_3 = save.getBool("IsTutorial3");
    IsTutorial_4 = save.getBool("IsTutorial4");
    IsTutorial_AllPlay = save.getBool(keys::kTutorialAllPlay);
}

void GameManager::getUserSaveData() {
    UserBestScore = storedCount(kBestScoreKey);
    UserBestScoreCurrent = UserBestScore;
    UserCoins = storedCount(kCoinsKey);
    // A game's end still to count shows that the save is this game's own, not one from the old game.
    countEndedGame();

    const bool isOldSave = IsFirstOpened && UserBestScore > 0 && GamePlayCount_All == 0;
    if ((!IsFirstOpened || isOldSave) && UserCoins < kStartingCoins) saveUserCoin(kStartingCoins);
    // The last run ended while coins were on their way.
    payGameCoins(owedGameCoins());
    payGiftCoins(owedGiftCoins());
    if (isOldSave) {
        GamePlayCount_All = kGamesOfOldUser;
        OldUserIndex = kOldUserMark;
        store().setInt(keys::kGamePlayCountAll, GamePlayCount_All);
        store().setInt(kOldUserKey, OldUserIndex);
    }

    UserItem_1_Count = storedCount(kItemKeys[0]);
    UserItem_2_Count = storedCount(kItemKeys[1]);
    UserItem_3_Count = storedCount(kItemKeys[2]);

    const EVENT_NAME event = GameScriptData->getEventIndex();
    UserEventScore = event == EVENT_CHRISTMAS ? storedCount(kChristmasScoreKey) : 0;
    UserEventGetRewardCount = storedCount(kEventRewardsKey);
    UserEventClearIndex = store().getInt(kEventClearKey);
    if (UserEventClearIndex != EVENT_NONE && UserEventClearIndex != event) Reset_EventCount(true);
}

void GameManager::saveUserCoin(int coins) {
    UserCoins = coins;
    store().setInt(kCoinsKey, coins);
}

void GameManager::addCoins(int coins) {
    saveUserCoin(saturatingAdd(UserCoins, coins));
}

// The owed coins are read within what they can truly be: a damaged value neither takes coins away, nor stands in the
// way of a later debt, nor hands out more than a game or a gift box could ever bring.

int GameManager::owedGameCoins() const {
    const int most = GameScriptData->getAllRewardCount_at_Score(std::numeric_limits<int>::max());
    return std::clamp(store().getInt(keys::kUnpaidGameCoins), 0, most);
}

int GameManager::owedGiftCoins() const {
    return std::clamp(store().getInt(keys::kUnpaidGiftCoins), 0, UIGardenHud::kGiftCoins);
}

void GameManager::oweGameCoins(int coins) {
    // A save that never owed anything is left without the key.
    if (coins > 0 || store().getInt(keys::kUnpaidGameCoins) != 0)
        store().setInt(keys::kUnpaidGameCoins, std::max(coins, 0));
}

void GameManager::payGameCoins(int coins) {
    if (coins > 0) addCoins(coins);
    oweGameCoins(0);
}

void GameManager::oweGiftCoins(int coins) {
    store().setInt(keys::kUnpaidGiftCoins, std::min(saturatingAdd(owedGiftCoins(), coins), UIGardenHud::kGiftCoins));
}

void GameManager::payGiftCoins(int coins) {
    if (coins > 0) addCoins(coins);
    const int left = std::max(owedGiftCoins() - std::max(coins, 0), 0);
    if (left != store().getInt(keys::kUnpaidGiftCoins)) store().setInt(keys::kUnpaidGiftCoins, left);
}

void GameManager::saveScore(int score) {
    if (score < UserBestScore) return;
    UserBestScore = score;
    store().setInt(kBestScoreKey, score);
    IsNewbest = true;
}

void GameManager::AddScore(int points) {
    UserScore = saturatingAdd(UserScore, points);
    if (UserScore <= UserBestScore) return;
    IsNewRecorde = true;
    if (_pPlayTetris && _pPlayTetris->getTutoIndex() < TUTO_LESSONS_END) {
        UserBestScore = UserScore;  // What a lesson scores is shown, but is no record to keep.
    } else {
        saveScore(UserScore);
    }
}

void GameManager::countFinishedGame() {
    GamePlayCount_All = saturatingAdd(GamePlayCount_All, 1);
    store().setInt(keys::kGamePlayCountAll, GamePlayCount_All);
    keepEndedGame(EndedGame::Counted);
}

void GameManager::keepEndedGame(EndedGame stillToCount) {
    // A save that never ended a game is left without the key.
    const int value = static_cast<int>(stillToCount);
    if (value != store().getInt(keys::kEndedGameToCount)) store().setInt(keys::kEndedGameToCount, value);
}

void GameManager::countEndedGame() {
    // Only a game whose end was kept has anything still to count, and its record is cleared.
    const int stillToCount = store().getString(keys::kSavedBoard).empty() ? store().getInt(keys::kEndedGameToCount) : 0;
    if (stillToCount == static_cast<int>(EndedGame::ToCountAsPlayed)) {
        // The missions are not loaded yet, and read their counter from the store.
        const int played = std::max(0, store().getInt(keys::kGamesPlayedCounter));
        store().setInt(keys::kGamesPlayedCounter, saturatingAdd(played, 1));
    }
    if (stillToCount == static_cast<int>(EndedGame::ToCountAsPlayed) ||
        stillToCount == static_cast<int>(EndedGame::ToCountAsFinished)) {
        countFinishedGame();
    } else {
        keepEndedGame(EndedGame::Counted);
    }
}

void GameManager::Reset_EventCount(bool all) {
    const bool christmasRuns = GameScriptData->getEventIndex() == EVENT_CHRISTMAS;
    if (!GameScriptData->_vecEventInfo.empty() && (all || !christmasRuns)) store().setInt(kChristmasScoreKey, 0);
    if (all) Add_EventRewardCount(0);
}

void GameManager::Add_EventCount(int count) {
    if (GamePlayCount_All < 1) return;
    keepEventPoints(count);
    showEventPoints(count);
}

void GameManager::keepEventPoints(int count) {
    _eventPointsUnshown = saturatingAdd(_eventPointsUnshown, count);
    if (GameScriptData->getEventIndex() == EVENT_CHRISTMAS)
        store().setInt(kChristmasScoreKey, saturatingAdd(UserEventScore, _eventPointsUnshown));
}

void GameManager::showEventPoints(int count) {
    UserEventScore = saturatingAdd(UserEventScore, count);
    _eventPointsUnshown = saturatingAdd(_eventPointsUnshown, -std::int64_t{count});
}

void GameManager::showStoredEventPoints() {
    showEventPoints(_eventPointsUnshown);
}

void GameManager::Add_EventRewardCount(int count) {
    UserEventGetRewardCount = count;
    store().setInt(kEventRewardsKey, count);
}

void GameManager::setting_EventClearIndex(int event) {
    UserEventClearIndex = event;
    store().setInt(kEventClearKey, event);
}

void GameManager::Save_Items_Count() {
    store().setInt(kItemKeys[0], UserItem_1_Count);
    store().setInt(kItemKeys[1], UserItem_2_Count);
    store().setInt(kItemKeys[2], UserItem_3_Count);
}

void GameManager::addItems(BuyItemType item, int count) {
    const auto addTo = [count](int& stock) { stock = saturatingAdd(stock, count); };
    switch (item) {
        case BUY_ITEM_SAW_VERTICAL:
        case GIFT_ITEM_SAW_VERTICAL: addTo(UserItem_1_Count); break;
        case BUY_ITEM_SAW_HORIZONTAL:
        case GIFT_ITEM_SAW_HORIZONTAL: addTo(UserItem_2_Count); break;
        case BUY_ITEM_BLOCK_RESET:
        case GIFT_ITEM_BLOCK_RESET: addTo(UserItem_3_Count); break;
        case GIFT_ITEM_FULL_GAUGE: break;
    }
    Save_Items_Count();
}

}  // namespace petaloom
