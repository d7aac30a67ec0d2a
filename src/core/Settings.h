#pragma once

#include <array>

/// What a publisher sets for a release of the game.
namespace petaloom::settings {

constexpr const char* kLeaderboardId = "petaloom.best-score";
/// The score that unlocks each achievement, and their ids in the same order.
inline constexpr std::array kAchievementScores = {100, 300, 500, 700, 900, 1100, 1300, 1500};
inline constexpr std::array kAchievementIds = {"petaloom.score-100",  "petaloom.score-300", "petaloom.score-500",
                                               "petaloom.score-700",  "petaloom.score-900", "petaloom.score-1100",
                                               "petaloom.score-1300", "petaloom.score-1500"};
constexpr const char* kSupportAddress = "support@quadrivo.example";
constexpr const char* kStoreLink = "https://quadrivo.example/petaloom";

}  // namespace petaloom::settings
