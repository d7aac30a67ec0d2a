#pragma once

// How the seasonal event stands, for the two displays and the event window.

#include <optional>
#include <string>

#include "core/Common.h"

namespace petaloom {

/// The event score that the next reward takes; nothing while no event runs.
std::optional<int> eventGoal();
bool isEventRewardReady();

/// The time left, in the two largest units that matter. Whoever first asks after the end time ends the event;
/// from then on there is nothing.
std::optional<std::string> eventCountdown();

/// The event's button on a display, with its countdown and the glow of a reward that is ready.
class EventButton final : public Button {
public:
    explicit EventButton(Callback callback = {});

    /// Brings glow and countdown up to date. False when no event runs any more.
    bool refresh();

private:
    Ref<ParticleSystem> _glow;
    Ref<Label> _countdown;
};

}  // namespace petaloom
