#pragma once

// A small garden of five pages, and ways to look at whichever garden is on show.

#include <gmock/gmock.h>

#include "garden/MapBase.h"
#include "rig/Game.h"

namespace engine {

/// Names a screen in the test lines.
inline void PrintTo(Size screen, std::ostream* out) {
    *out << screen.width << " x " << screen.height;
}

}  // namespace engine

namespace rig {

constexpr int kPages = 5;
constexpr int kPageHeight = 2000;
constexpr int kPrice = 30;

constexpr Size kPhone{720, 1280};
constexpr Size kLongPhone{540, 1200};
constexpr Size kTablet{768, 1024};

constexpr const char* kClearSign = "NewUI/notice_a.png";
constexpr const char* kBuildSign = "NewUI/notice_b.png";
constexpr const char* kPlayButton = "NewUI/btn_play.png";
constexpr const char* kStatue = "MapObjectImage/object/statue.png";

/// The names of the test garden's pictures. Each page has a cover over either plot and one front decoration.
std::string pageImage(int page);
std::string coverImage(int page);
std::string frontImage(int page);

/// Each page has a skeletal tree at (250, 400) and then a sprite statue at (450, 1500).
Setup testGarden(const std::string& progress, int coins = 1000, Size screen = kPhone);

/// Runs a test on each shape of screen.
class OnEveryScreen : public testing::TestWithParam<Size> {};
inline const auto kScreens = testing::Values(kPhone, kLongPhone, kTablet);
std::string screenName(const testing::TestParamInfo<Size>& info);

MapBase& map();
/// The object at that position of the whole garden, counted from 0.
const MapObjectData& objectAt(int position);
/// The middle of its touch area, in the world.
Vec2 plotPoint(int position);
/// Null while it is not built.
Ref<Skeleton> skeletonAt(const Game& game, int position);
/// Sprites with the picture, shown or not.
int countSprites(const Game& game, const std::string& image);
/// Those on the map.
int countParticles(const Game& game, const std::string& file);
bool isOnScreen(const Ref<Node>& node);

/// Drags the map up (negative) or down the garden.
void dragBy(Game& game, float distance);
/// Drags until the plot is near the middle of the screen, and taps it.
void tapPlot(Game& game, int position);
/// Puts the bottom of a page at the bottom of the screen in one jump.
void jumpToPage(Game& game, int page);

}  // namespace rig
