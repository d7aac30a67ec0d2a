/*
 * Derives the event's next goal, its reward state and its time left afresh on each call, from the
 * tables, the game manager and the wall clock. `EventButton::refresh` puts the results on screen.
 * Asking for the countdown is not a pure query: it ends an event whose time is up.
 */
#include "ui/EventStatus.h"

#include <algorithm>

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kTextDaysHours = 154;
constexpr int kTextHoursMinutes = 155;
constexpr int kTextMinutesSeconds = 156;
constexpr int kTextSeconds = 157;

}  // namespace

std::optional<int> eventGoal() {
    const EventInfo* event = tables().runningEvent();
    if (!event) return {};
    const int goals[] = {event->Goal1, event->Goal2, event->Goal3, event->Goal4, event->Goal5};
    // With no reward taken this is `Goal1`; from four rewards on it stays at `Goal5`.
    return goals[std::clamp(gameManager().getUserEventGetRewardCount(), 0, 4)];
}

bool isEventRewardReady() {
    const auto goal = eventGoal();
    return goal && gameManager().getUserEventScore() >= *goal;
}

std::optional<std::string> eventCountdown() {
    if (tables().getEventIndex() == EVENT_NONE) return {};
    const int left = static_cast<int>(tables().getEventEndTime() - wallClock().epochSeconds());
    // 93784 s is 1 day, 2 h, 3 min and 4 s, and shows as 1 and 2; the smaller units are dropped,
    // not rounded.
    if (left >= kDay) return text(kTextDaysHours, {left / kDay, left % kDay / kHour});
    if (left >= kHour) return text(kTextHoursMinutes, {left / kHour, left % kHour / kMinute});
    if (left >= kMinute) return text(kTextMinutesSeconds, {left / kMinute, left % kMinute});
    if (left > 0) return text(kTextSeconds, {left});
    tables().setEventIndex(EVENT_NONE);
    return {};
}

EventButton::EventButton(Callback callback) {
    setImage("event/Christmas/NewUI/btn_eventicon.png");
    setCallback(std::move(callback));
    _glow = add(ParticleSystem::create("particle/Event_Icon_particle.plist"), getContentCentre() + Vec2{0, 8}, 4);
    const TextStyle style{.size = 19, .box = {450, 130}, .room = {getContentSize().width - 20, 26}};
    _countdown = add(makeShadowedLabel("00:00", style), {getContentCentre().x, 14}, 3);
}

// When the event has ended the label keeps its last text, so the caller has to act on false.
bool EventButton::refresh() {
    _glow->setVisible(isEventRewardReady());
    const auto left = eventCountdown();
    if (left) _countdown->setText(*left);
    return left.has_value();
}

}  // namespace petaloom
