/*
 * Draws the starting state of a game and the damage done to its stored values, with each choice
 * taken from the Dice passed in. The same seed therefore gives the same phone, but only while the
 * draws keep their number and order: a new one shifts whatever is drawn after it. `anyPhone`
 * assembles a setup with the help of `veteranSave` and `anyDate`, while `damageValue` changes a
 * save in place and takes its replacements from `nonsense`.
 */
#include "soak/Phones.h"

#include <climits>

#include "core/SaveKeys.h"

namespace soak {

using namespace rig;

namespace {

std::string anyDigits(int count, Dice& dice) {
    std::string digits;
    while (std::ssize(digits) < count) digits += dice.pick({'0', '1', '2'});
    return digits;
}

StoredValues veteranSave(Dice& dice) {
    StoredValues save = {
        {keys::kGamePlayCountAll, dice.pick({1, 2, 4, 6, 7, 30})},
        {"UserBestScore", dice.pick({0, 40, 300, 5000})},
        {"UserCoins1", dice.pick({0, 15, 120, 900, 5000})},
        {"UserSaveMapData", std::string(dice.below(9) + 1, '2')},
        {"UserSaveBlockData1", "2" + anyDigits(dice.pick({3, kBlockSkinCount - 1}), dice)},
        {"EventChristmasCount", dice.pick({0, 390, 7000})},
    };
    for (const char* flag : {keys::kTutorial2, keys::kSawsExplained, keys::kShowReview, keys::kFreeCanSpent,
                             keys::kFreeRotationSpent, keys::kGoogleLogin}) {
        save[flag] = dice.below(2);
    }
    for (int item = 1; item <= 3; ++item) save[formatted("UserItemType%d", item)] = dice.pick({0, 1, 30});
    for (int type = QUEST_TYPE_TOTAL_POINTS; type <= QUEST_TYPE_WATER_CAN; ++type) {
        save[formatted("QuestCount1_Type_%d", type)] = dice.pick({0, 5, 100000});
    }
    return veteran(std::move(save));
}

StoredValue nonsense(Dice& dice) {
    if (dice.oneIn(4)) return dice.pick({"", "/", "-1/-1/-1/-1", "2147483647/35/1/1", "22222222222222", "\xff%s%n"});
    // The type is spelled out because the list mixes `int` with a 64-bit constant, from which no
    // single type could be deduced.
    return dice.pick<std::int64_t>({0, 1, 2, 7, -1, 1000, INT_MAX, INT_MAX - 5, INT_MIN, INT64_MAX});
}

}  // namespace

// Half of the phones get a veteran's save and a sixth (1/2 x 1/3) the first lessons; the remaining
// third keep the save that `Setup` starts with.
Setup anyPhone(Dice& dice) {
    Setup phone;
    if (dice.oneIn(2)) {
        phone.save = veteranSave(dice);
    } else if (dice.oneIn(3)) {
        // Through the first lessons, and never yet in the garden.
        phone.save = {{keys::kAppFirstOpen, 1}, {keys::kGamePlayCountAll, dice.below(8)}, {"UserBestScore", 90}};
    }
    // Reading the real music at every visit to the garden would take longer than all the rest.
    phone.files[kGardenMusic] = FolderFiles(PETALOOM_ASSETS).read("sound/1.wav");
    phone.screen = dice.pick<Size>({{720, 1280}, {540, 1200}, {768, 1024}, {1080, 2160}, {800, 1280}});
    phone.date = anyDate(dice);
    phone.language = dice.pick({"en", "ko", "ja", "de", "es", "pt", "ru", "zh", "ar", "it", "zt", "fr", "nl"});
    phone.seed = static_cast<std::uint32_t>(dice.below(INT_MAX));
    if (dice.oneIn(8)) phone.missingHostMethods = {"ShowADs", "GoReview", "GoogleSignin", "getLocaleInfo"};
    return phone;
}

std::int64_t anyDate(Dice& dice) {
    const int year = dice.pick({2024, 2025, 2026, 2040});
    const auto [month, day] = dice.pick<std::pair<int, int>>({{1, 10}, {2, 28}, {6, 15}, {11, 30}, {12, 20}, {12, 31}});
    // Less than ten minutes is taken off, so 23:59 on 31 December leaves the new year between one
    // and eleven minutes away.
    return localDate(year, month, day, dice.pick({9, 23}), 59) - dice.below(10 * kMinute);
}

std::string damageValue(StoredValues& save, Dice& dice) {
    // A copy, because the key is still returned after `erase` has destroyed the map's own.
    const std::string key = dice.pick(save).first;
    auto* text = std::get_if<std::string>(&save[key]);
    if (dice.oneIn(6)) {
        save.erase(key);
    } else if (!text || text->empty() || dice.oneIn(3)) {
        save[key] = nonsense(dice);
    } else if (dice.oneIn(3)) {
        // Strictly shorter: a text of 4 keeps 0 to 3 characters. Empty texts went to the branch
        // above, so `below` is given at least 1.
        text->resize(dice.below(text->size()));
    } else {
        for (int left = dice.pick({1, 3, 100}); left > 0; --left) {
            const int place = dice.below(text->size());
            (*text)[place] = dice.pick({'0', '1', '2', '9', '-', '/', 'x'});
        }
    }
    return key;
}

}  // namespace soak
