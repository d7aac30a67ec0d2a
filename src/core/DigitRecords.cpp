// The three records that the save keeps as strings of digits: garden progress, block skins and object skins.

#include "core/GameManager.h"

namespace petaloom {
namespace {

constexpr const char* kProgressKey = "UserSaveMapData";
constexpr const char* kBlockSkinsKey = "UserSaveBlockData1";
constexpr const char* kObjectSkinsKey = "UserSaveObjectLockData";
constexpr const char* kAllOpenReportedKey = "ObjectEndingUser_1";

constexpr std::size_t kBlockSkinDigits = 30;
constexpr std::size_t kObjectSkinDigits = 128;
constexpr const char* kFirstBlockSkins = "2022";

bool holds(const std::string& record, int index) {
    return index >= 0 && index < std::ssize(record);
}

/// Every record knows the digits 0 to 2. Anything else is damage and, like a place outside, reads as 0.
int digitAt(const std::string& record, int index) {
    if (!holds(record, index)) return 0;
    const char digit = record[index];
    return digit == '1' || digit == '2' ? digit - '0' : 0;
}

/// Ignores a place outside the record.
void storeDigit(const char* key, std::string& record, int index, int digit) {
    if (!holds(record, index)) return;
    record[index] = static_cast<char>('0' + digit);
    store().setString(key, record);
}

/// The first digits of the text, filled up with zeros.
std::string recordOf(const std::string& stored, std::size_t length) {
    std::string record;
    for (int index = 0; record.size() < length; ++index) record += static_cast<char>('0' + digitAt(stored, index));
    return record;
}

}  // namespace

void GameManager::loadDigitRecords() {
    _strUserMapData = store().getString(kProgressKey);
    // The garden's tutorial cannot go back to a step that is done, and until it ends there is no way out of the
    // garden. So where a damaged save contradicts itself, the later step counts.
    if (getUserData_MapClearIndex(0) == OBJECT_STATE_BUILD) IsTutorial_1_Action = true;
    if (IsTutorial_1_Action) IsTutorial_1 = true;
    if (getUserData_MapClearIndex(kLastGardenObject) == OBJECT_STATE_BUILD && !store().getBool(kAllOpenReportedKey)) {
        store().setBool(kAllOpenReportedKey, true);
        FirebaseAnalytics_SendLog("Object_All_Open", "All_Open_User", "1");
    }

    const std::string blockSkins = store().getString(kBlockSkinsKey);
    _szUserBlockData = recordOf(blockSkins.empty() ? kFirstBlockSkins : blockSkins, kBlockSkinDigits);
    Setting_UsedBlock();
    store().setString(kBlockSkinsKey, _szUserBlockData);

    const std::string objectSkins = store().getString(kObjectSkinsKey);
    _szObjectLockData = recordOf(objectSkins, kObjectSkinDigits);
    if (objectSkins.empty()) store().setString(kObjectSkinsKey, _szObjectLockData);
}

int GameManager::getUserData_MapClearIndex(int index) const {
    return digitAt(_strUserMapData, index);
}

int GameManager::getUserData_Current_MapClearIndex() const {
    int index = 0;
    while (digitAt(_strUserMapData, index) == OBJECT_STATE_BUILD) ++index;
    return index;
}

void GameManager::SaveUserData_for_MapIndex(int index, int state) {
    if (index == std::ssize(_strUserMapData)) _strUserMapData += '0';
    storeDigit(kProgressKey, _strUserMapData, index, state);
}

int GameManager::GetBlockInfo_Used(int index) const {
    return digitAt(_szUserBlockData, index);
}

void GameManager::SaveBlockData_At_BlockIndex(int index, int state) {
    storeDigit(kBlockSkinsKey, _szUserBlockData, index, state);
    Setting_UsedBlock();
}

void GameManager::Setting_UsedBlock() {
    _vecUsedBlockIndex.clear();
    for (int index = 0; index < kBlockSkinCount; ++index) {
        if (GetBlockInfo_Used(index) == BLOCK_SKIN_IN_USE) _vecUsedBlockIndex.push_back(index);
    }
}

int GameManager::GetBlockInfo_RandomIndex() const {
    if (_vecUsedBlockIndex.empty()) return 1;
    return _vecUsedBlockIndex[randomInt(0, static_cast<int>(_vecUsedBlockIndex.size()) - 1)] + 1;
}

int GameManager::GetObjectLockInfo_Used(int index) const {
    return digitAt(_szObjectLockData, index);
}

void GameManager::SaveObjectLock_At_ObjectIndex(int index, int code) {
    storeDigit(kObjectSkinsKey, _szObjectLockData, index, code);
}

}  // namespace petaloom
