// Music and effects, behind the player's two switches.

#include <array>

#include "core/GameManager.h"
#include "core/SaveKeys.h"

namespace petaloom {
namespace {

// The climb has fifteen steps. The pitch rises by 0.1 from 1.0 to 2.0 at the eleventh, then holds
// for four more before SoundCount wraps and it starts again at 1.0.
constexpr std::array EFFECT_PITCH_LADDER = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f,
                                            1.8f, 1.9f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
constexpr const char* kSingleLineSound = "sound/1.wav";
constexpr int kShortestGapMilliseconds = 300;
/// A longer pause between two clears ends the climb.
constexpr int kLongestGapMilliseconds = 5000;

// clang-format off
constexpr const char* kPreloadedEffects[] = {
    "1", "2", "3", "4", "5", "6", "dropflower", "game-end", "new-score", "retry", "intro", "EFF_time_hurry",
    "numberup", "flower_end", "before_retry", "spray_play", "rotate", "butterfly_input", "Effect_brush",
    "Effect_Drop_obj", "Effect_hammer", "Effect_star1", "Effect_star2", "Effect_star3", "Effect_board",
    "Effect_result_getCoin", "EFF_bl_match", "cutter"};
// clang-format on

}  // namespace

void GameManager::init_Sound() {
    audio().setVolume(Channel::Music, 1);
    audio().setVolume(Channel::Effects, 1);
    for (const char* name : kPreloadedEffects) audio().preloadEffect(formatted("sound/%s.wav", name));
}

// A call that comes 300 ms or less after the last effect played here is dropped and leaves
// _lLastEffectTime alone, so the gap runs from the last sound that was let through. After one at
// 0, calls at 200 and 300 are dropped and one at 301 plays.
void GameManager::PlaySound_Effect_Sound(const std::string& name) {
    if (IsSoundEffectOff) return;
    const std::int64_t now = wallClock().epochMilliseconds();
    const std::int64_t gap = now - _lLastEffectTime;
    if (gap <= kShortestGapMilliseconds) return;
    _lLastEffectTime = now;
    // The reset has to come before the pitch is looked up, so that the first clear after a long
    // pause already sounds at 1.0.
    if (gap > kLongestGapMilliseconds) SoundCount = 0;
    audio().playEffect(name, {.pitch = name == kSingleLineSound ? EFFECT_PITCH_LADDER[SoundCount] : 1});
    // The step moves on for any name, although only kSingleLineSound is pitched by it. The modulo
    // keeps the index inside the ladder.
    SoundCount = (SoundCount + 1) % static_cast<int>(EFFECT_PITCH_LADDER.size());
}

// This overload skips the gap check and the ladder, and changes neither _lLastEffectTime nor
// SoundCount.
void GameManager::PlaySound_Effect_Sound(const std::string& name, bool loop) {
    if (!IsSoundEffectOff) audio().playEffect(name, {.loop = loop});
}

void GameManager::PlaySound_Background_Music(const std::string& name) {
    if (!IsBackGroundMusicOff) audio().playMusic(name);
}

void GameManager::StopSound_Background_Music() {
    audio().stopMusic();
}

void GameManager::StopSound_EffectSound() {
    audio().stopEffects();
}

// The argument is ignored and the two fields decide, so a caller must set them first, as
// switchMusic does. Music is started here only in garden mode.
void GameManager::Sound_Controll(bool) {
    if (IsBackGroundMusicOff) {
        StopSound_Background_Music();
    } else if (GameMode == GAME_MODE_GARDEN) {
        PlaySound_Background_Music(kGardenMusic);
    }
    if (IsSoundEffectOff) StopSound_EffectSound();
}

void GameManager::switchMusic(bool off) {
    store().setBool(keys::kMusicOff, off);
    IsBackGroundMusicOff = off;
    Sound_Controll(off);
}

void GameManager::switchEffects(bool off) {
    store().setBool(keys::kEffectsOff, off);
    IsSoundEffectOff = off;
}

}  // namespace petaloom
