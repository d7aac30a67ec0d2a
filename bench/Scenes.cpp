#include "Scenes.h"

#include <cmath>
#include <deque>

#include "garden/MapBase.h"
#include "rig/LostGame.h"

namespace bench {
namespace {

using namespace rig;

/// Lifts, on the scene's first frame, a finger that the lead-up left pressed.
Finger liftAt(Vec2 point) {
    return [point, lifted = false](Game& game) mutable {
        if (!std::exchange(lifted, true)) game.director->handleTouch(TouchPhase::Ended, point);
        return true;
    };
}

Finger stillFinger() {
    return [](Game&) { return true; };
}

/// Scrolls the garden from its foot to its top and back again, stroke by stroke. A stroke either drags at an even
/// pace and comes to rest before it lets go, or flings and leaves the map to coast.
class GardenTour {
public:
    GardenTour(Game& game, bool flings) : _flings(flings) {
        const auto maps = game.all<MapBase>();
        if (maps.empty()) throw std::runtime_error("there is no garden to scroll");
        _map = maps.front();
    }

    bool operator()(Game& game) {
        if (_events.empty() && !planStroke()) return false;
        if (const auto event = _events.front()) game.director->handleTouch(event->first, event->second);
        _events.pop_front();
        return true;
    }

private:
    using Event = std::optional<std::pair<TouchPhase, Vec2>>;

    static constexpr float kDragStep = 25;
    static constexpr int kDragSteps = 36;
    /// A fling at full speed, and the frames that the map then coasts for.
    static constexpr float kFlingStep = 60;
    static constexpr int kFlingSteps = 3;
    static constexpr int kCoastFrames = 36;
    static constexpr int kMostStrokes = 30;

    bool planStroke() {
        const float y = _map->getPosition().y;
        if (_strokes > 0 && std::abs(y - _strokeStartY) < 1) {
            if (_strokes == 1 && !_comingDown) throw std::runtime_error("the garden does not scroll");
            // Against an end: the top turns the tour round, the foot ends it.
            if (std::exchange(_comingDown, true)) return false;
        }
        if (++_strokes > kMostStrokes) throw std::runtime_error("the garden has no end");
        _strokeStartY = y;

        // The finger goes down to climb the garden. The left edge is clear of every plot.
        const float step = (_comingDown ? 1 : -1) * (_flings ? kFlingStep : kDragStep);
        const int steps = _flings ? kFlingSteps : kDragSteps;
        Vec2 finger{visibleArea().left() + 5, visibleArea().centre().y - step * steps / 2};
        _events.push_back({{TouchPhase::Began, finger}});
        for (int i = 0; i < steps; ++i) _events.push_back({{TouchPhase::Moved, finger += Vec2{0, step}}});
        if (!_flings) _events.push_back({{TouchPhase::Moved, finger}});
        _events.push_back({{TouchPhase::Ended, finger}});
        if (_flings) _events.insert(_events.end(), kCoastFrames, Event{});
        return true;
    }

    bool _flings;
    Ref<MapBase> _map;
    std::deque<Event> _events;
    int _strokes = 0;
    float _strokeStartY = 0;
    bool _comingDown = false;
};

void enterGarden(Game& game) {
    gameManager().leaveForGarden();
    game.skipTitle();
    game.wait(3);
}

}  // namespace

std::vector<Scene> scenes() {
    const auto rest = [](Game&) { return stillFinger(); };
    const auto holdOverTheCross = [](Game& game) { return liftAt(game.hold(0, {2, 2})); };
    const auto passTheBestAndHold = [](Game& game) {
        gameManager().AddScore(10);
        return liftAt(game.hold(0, {0, 0}));
    };
    const auto pressBuildSign = [](Game& game) {
        enterGarden(game);
        const auto sign = game.findShown("NewUI/notice_b.png");
        if (!sign) throw std::runtime_error("there is nothing to build");
        const Vec2 finger = sign->convertToWorld(sign->getContentCentre());
        game.press(finger);
        return liftAt(finger);
    };
    const auto pressEventButton = [](Game& game) {
        // The balloon drifts over the tray first, and would be in the way.
        game.wait(4);
        const auto button = game.findShown("event/Christmas/NewUI/btn_eventicon.png");
        if (!button) throw std::runtime_error("the event has no button");
        const Vec2 finger = button->convertToWorld(button->getContentCentre());
        game.press(finger);
        return liftAt(finger);
    };
    const auto tourGarden = [](bool flings) {
        return [flings](Game& game) -> Finger {
            enterGarden(game);
            return GardenTour(game, flings);
        };
    };

    const std::int64_t christmas = localDate(2025, 12, 24);
    const auto tray = {kBigSquare, kSmallSquare, kLyingThree};
    const StoredValues lastPlotCleared = {{"UserSaveMapData", "222222221"}, {"UserCoins1", 5000}};
    // The gift balloon stays away, so that no stroke begins on it.
    const StoredValues finishedGarden = {{"UserSaveMapData", "222222222"}, {"ADsJewelGetTime", localDate(2025, 6, 15)}};

    return {
        {"rest", {.save = savedGame(kCross, tray)}, rest},
        {"six_lines", {.save = savedGame(kCross, {kBigSquare})}, holdOverTheCross, nullptr, 3},
        {"new_best", nearlyLost(50, {{"UserBestScore", 50}}), passTheBestAndHold, "UI/best_trophy.png"},
        {"christmas_build", {.save = lastPlotCleared, .date = christmas}, pressBuildSign, nullptr, 7},
        {"event_window",
         {.save = savedGame(kCross, tray), .date = christmas},
         pressEventButton,
         "event/Christmas/UI/event_gage.png"},
        {"garden_drag", {.save = finishedGarden}, tourGarden(false), nullptr, 0},
        {"garden_fling", {.save = finishedGarden}, tourGarden(true), nullptr, 0},
    };
}

}  // namespace bench
