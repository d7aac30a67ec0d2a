#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace petaloom {

// The numbers of the texts that several places show.
constexpr int kTextGameName = 12;
constexpr int kTextOk = 13;
constexpr int kTextLeaderboard = 19;
constexpr int kTextAchievements = 20;
constexpr int kTextLater = 26;
constexpr int kTextBestScore = 40;
constexpr int kTextWatchVideo = 93;
constexpr int kTextClaim = 99;

/// Fills the integer fields of a pattern from the values, in order, and leaves anything else as it stands.
/// Translations are never handed to printf, so a bad one cannot crash the game.
std::string fillIntegers(std::string_view pattern, std::initializer_list<int> values);

/// The text of that number in the player's language; empty when there is none.
std::string text(int number);
/// The same with its integer fields filled.
std::string text(int number, std::initializer_list<int> values);

}  // namespace petaloom
