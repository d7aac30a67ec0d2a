#pragma once

// What a clear is worth.

#include <algorithm>
#include <array>

namespace petaloom::rules {

/// No piece can fill more lines at once.
constexpr int kMostLines = 6;
/// The lines that fill the charge gauge.
constexpr int kFullCharge = 10;

struct Reward {
    int points;
    const char* praiseImage = nullptr;
    const char* praiseSound = nullptr;

    /// What the clear earns on top after a continue.
    constexpr int bonus() const { return static_cast<int>(static_cast<float>(points) * 0.3f); }
};

constexpr std::array<Reward, kMostLines> POINTS_TABLE = {{
    {10},
    {30, "UI/eff_font_good.png", "sound/good.wav"},
    {60, "UI/eff_font_nice.png", "sound/nice.wav"},
    {120, "UI/eff_font_excellent.png", "sound/exellent.wav"},
    {240, "UI/eff_font_awesome.png", "sound/awesome.wav"},
    {400, "UI/eff_font_fantastic.png", "sound/woohoo.wav"},
}};

/// An item's clear, which has no lines, is worth as much as one line.
constexpr const Reward& rewardFor(int lines) {
    return POINTS_TABLE[std::clamp(lines, 1, kMostLines) - 1];
}

}  // namespace petaloom::rules
