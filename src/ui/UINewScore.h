#pragma once

#include <array>
#include <vector>

#include "core/Settings.h"
#include "ui/UIBase.h"

namespace petaloom {

/// The trophy for a game that passed the best score. Showing it reports the score and its achievements to the
/// games service; closing it ends the game.
class UINewScore final : public UIBase {
public:
    UINewScore();
    bool UITouchBegan(const Touch&) override { return false; }

    void setShow_NewScore(bool show);
    /// Closes the window, once the celebration has got far enough.
    void BackKeyControl_Invisible();

private:
    void Make_UI();
    void touchEvent(Button& sender, TouchPhase phase) override;
    void unlockAchievements();
    void Action_New_Score();
    void Action_Make_Particle();
    void Action_Make_Particle2();
    std::vector<Ref<ParticleSystem>> addPetalWave(const char* file, Vec2 position);

    Ref<Label> _title;
    Ref<Sprite> _trophyShadow;
    Ref<Sprite> _trophy;
    Ref<Sprite> _laurel;
    Ref<Sprite> _ribbon;
    std::vector<Ref<Sprite>> _flowers;
    std::vector<Ref<ParticleSystem>> _secondWave;
    bool _bClosable = false;
    std::array<bool, settings::kAchievementIds.size()> _achievementsSent{};
};

}  // namespace petaloom
