/*
 * Searches the live scene for points worth touching and for whatever stands in front of the board.
 * The lists of points are built afresh at each call, so they describe one moment and go stale as
 * soon as the game steps. `isBoardOpen` leans on `frontWindow`, so what counts as a window there
 * also decides when a move may be made.
 */
#include "soak/Screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <ranges>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "rig/Player.h"
#include "ui/UIBase.h"
#include "ui/UIGardenHud.h"
#include "ui/UIMainHud.h"

namespace soak {
namespace {

void addIfOnScreen(std::vector<Vec2>& points, const Node& node) {
    const Vec2 middle = node.convertToWorld(node.getContentCentre());
    if (node.isShown() && visibleArea().contains(middle)) points.push_back(middle);
}

// Climbs the parents until it meets `root`, which counts as below itself, or runs out of them and
// ends on null.
bool isBelow(const Node* node, const Node& root) {
    while (node && node != &root) node = node->getParent();
    return node != nullptr;
}

bool answersTouches(const Sprite& sprite) {
    // These are starts of names, so one entry can cover a family of pictures; the dot after
    // `balloon_gift` keeps out longer names.
    constexpr const char* kPictures[] = {"NewUI/btn_saw_",      "UI/item_watering_can", "UI/btn_change_01",
                                         "NewUI/balloon_gift.", "NewUI/notice_",        "tutorial/"};
    return std::ranges::any_of(kPictures, [&](const char* start) { return sprite.getImageName().starts_with(start); });
}

}  // namespace

std::vector<Vec2> buttonPoints(const Game& game, const Node& root, const std::string& but) {
    std::vector<Vec2> points;
    for (const auto& button : game.all<Button>()) {
        // Without the test for an empty `but`, the default argument would leave out buttons whose
        // picture name is empty.
        const bool isLeftOut = !but.empty() && button->getImageName() == but;
        if (!isLeftOut && isBelow(button.get(), root)) addIfOnScreen(points, *button);
    }
    return points;
}

std::vector<Vec2> thingPoints(const Game& game) {
    std::vector<Vec2> points;
    for (const auto& sprite : game.all<Sprite>()) {
        if (answersTouches(*sprite)) addIfOnScreen(points, *sprite);
    }
    if (const auto skip = gameManager().getTutorial_Skip()) addIfOnScreen(points, *skip);
    if (gameManager().board()) {
        // Slots are added whether or not they hold a piece, and without the on-screen test.
        for (int slot = 0; slot < rules::kSlotCount; ++slot) points.push_back(game.slotPoint(slot));
        return points;
    }
    for (const auto& object : game.all<Skeleton>()) {
        const Vec2 aboveFoot = object->getWorldPosition() + Vec2{0, 80};
        if (object->isShown() && visibleArea().contains(aboveFoot)) points.push_back(aboveFoot);
    }
    return points;
}

Ref<Node> frontWindow() {
    const UIManager& windows = uiManager();
    // The front-most window is the last of the children, hence the search from the end.
    for (const auto& child : windows.getChildren() | std::views::reverse) {
        if (child == windows.getUIMainHudWnd() || child == windows.getUIGardenHud()) continue;
        if (child->isVisible() && std::dynamic_pointer_cast<UIBase>(child)) return child;
    }
    return nullptr;
}

bool isBoardOpen() {
    const GameManager& game = gameManager();
    return game.getGameMode() == GAME_MODE_PUZZLE && game.board() && !isInLesson() && !game.getIsGameEnding() &&
           !game.board()->getIsItemGuideMode() && !game.isTutorialMaskUp() && !frontWindow();
}

std::string nameOf(const Node& node) {
    // `__cxa_demangle` allocates its result with `malloc`, so it has to be released with
    // `std::free`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

void idle(Game& game, float seconds) {
    constexpr float kLongFrame = 0.1f;
    // The last frame takes what is left: 0.25 seconds become 0.1, 0.1 and 0.05.
    for (; seconds > 0; seconds -= kLongFrame) game.step(std::min(seconds, kLongFrame));
}

}  // namespace soak
