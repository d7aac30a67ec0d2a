/*
 * Plays the opening title and, later, the curtain between games. initUI builds the background,
 * logo, leaves and flowers once and starts the title two seconds later; Start_Next_Game_Action
 * reuses the same nodes. Both move the leaves through closeAndOpenLeaves and, on a timer of the
 * window, bring in the main HUD before the window hides. The leaf, logo, background and window
 * timings are separate actions that must be kept in step by hand.
 */
#include "ui/UITitle.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

// The values index both kLeafPictures and _leaves, so the pictures must keep this order.
enum Side { TOP, BOTTOM, LEFT, RIGHT };

/// A bud on a leaf, and the flower it becomes.
struct Blossom {
    Side leaf;
    const char* picture;
    Vec2 offset;  ///< Along the screen's edge from the leaf's middle, across it from the leaf's own edge.
    float bloomDelay;
};

constexpr Blossom kBlossoms[] = {
    {TOP, "up01", {-100, 60}, 0.2f},     {TOP, "up02", {-25, 80}, 0.4f},      {TOP, "up03", {90, 70}, 0},
    {LEFT, "left01", {85, 125}, 0.9f},   {LEFT, "left02", {100, 50}, 0.4f},   {LEFT, "left03", {95, -110}, 0.1f},
    {RIGHT, "right01", {50, 95}, 0.5f},  {RIGHT, "right02", {65, -55}, 0.9f}, {BOTTOM, "down01", {-115, 95}, 1.1f},
    {BOTTOM, "down02", {-50, 75}, 0.7f}, {BOTTOM, "down03", {40, 80}, 0.5f},  {BOTTOM, "down04", {115, 120}, 0.3f},
    {RIGHT, "down01", {55, 40}, 0.7f},
};

constexpr const char* kLeafPictures[] = {"UI/title_leaf_up.png", "UI/title_leaf_down.png", "UI/title_leaf_left.png",
                                         "UI/title_leaf_right.png"};

std::string budPicture(const char* name) {
    return formatted("UI/title_bud_%s.png", name);
}

}  // namespace

std::vector<std::string> UITitle::firstPictures() {
    // Both backgrounds, since which one the season wants is not known this early. The plain one comes first: it is
    // also the splash over the whole first frame.
    std::vector<std::string> pictures{kBackgroundImage, formatted("event/Christmas/%s", kBackgroundImage)};
    pictures.insert(pictures.end(), std::begin(kLeafPictures), std::end(kLeafPictures));
    for (const Blossom& blossom : kBlossoms) pictures.push_back(budPicture(blossom.picture));
    return pictures;
}

void UITitle::initUI() {
    UIBase::initUI();
    Make_UI();
}

void UITitle::Make_UI() {
    if (std::exchange(_bUIMade, true)) return;
    const Rect& area = visibleArea();
    const Vec2 centre = area.centre();
    _background = add(makeSeasonalSprite(kBackgroundImage), centre, 1);
    _background->setScale(2);
    _logo = add(Sprite::create("UI/title_logo.png"), centre, 1);
    _logo->setVisible(false);

    // `outward` is a unit direction. The closed place lies 80 inwards from the start, and opening
    // moves the leaf 400 outwards. The left leaf starts at left - 30, closes at left + 50 and
    // opens to left - 350.
    const auto addLeaf = [this](Side side, Vec2 start, Vec2 outward, int z) {
        auto sprite = add(Sprite::create(kLeafPictures[side]), start, z);
        sprite->setScale(2);
        _leaves[side] = Leaf{sprite, start - outward * 80, outward * 400};
    };
    addLeaf(TOP, {centre.x, area.top()}, {0, 1}, 2);
    addLeaf(BOTTOM, {centre.x, area.bottom() + 16}, {0, -1}, 2);
    addLeaf(LEFT, {area.left() - 30, centre.y}, {-1, 0}, 1);
    addLeaf(RIGHT, {area.right() + 40, centre.y}, {1, 0}, 1);
    // The flowers are added to the leaf sprites, so all four leaves must exist by now.
    makeFlowers();

    run(after(2, [this] { Start_Title_Action(); }));
    playSound("sound/intro.wav");
}

void UITitle::makeFlowers() {
    for (const auto& [side, picture, offset, bloomDelay] : kBlossoms) {
        Sprite& leaf = *_leaves[side].sprite;
        const Vec2 middle = leaf.getContentCentre();
        // Only the coordinate along the edge counts from the middle: {-100, 60} on the top leaf
        // gives (middle.x - 100, 60), while {85, 125} on the left one gives (85, middle.y + 125).
        const Vec2 position = offset + (side == TOP || side == BOTTOM ? Vec2{middle.x, 0} : Vec2{0, middle.y});
        leaf.add(Sprite::create(budPicture(picture)), position, 2);
        // The flower shares the bud's place one layer higher, so it covers the bud once it fades
        // in. As children of the leaf, both travel with it.
        const auto flower = leaf.add(Sprite::create(formatted("UI/title_flower_%s.png", picture)), position, 3);
        flower->setVisible(false);
        _flowers.push_back({flower, bloomDelay});
    }
}

void UITitle::Start_Title_Action() {
    if (!_bUIMade) return;
    gameManager().AD_Banner_Control(false);
    setVisible(true);

    _logo->setOpacity(0);
    _logo->run(sequence(show(), delay(2.5f), spawn(fadeIn(0.3f), sequence(scaleTo(0.15f, 1.2f), scaleTo(0.15f, 1)))));
    // Runs beside the sequence above, and its 4.5 s count from the same moment. That is when the
    // leaves start to open: 1 s to close and 3.5 s held.
    _logo->run(sequence(delay(4.5f), fadeOut(1)));
    for (const auto& [flower, bloomDelay] : _flowers) {
        flower->setOpacity(0);
        flower->setVisible(true);
        // The extra second lets the leaves close first. The latest bud, with a delay of 1.1, opens
        // at 2.1 s and stops wobbling at 3.5 s, a second before the leaves part.
        flower->run(sequence(delay(bloomDelay + 1), callWithNode([](Node& node) { Make_Twinkle(&node); }),
                             spawn(fadeIn(0.2f), scaleTo(0.2f, 1)), wobble(1, 0.3f)));
    }
    closeAndOpenLeaves(0.8f, 3.5f);
    _background->run(sequence(delay(5), fadeOut(1)));
    // The HUD comes in at 5 s, as the background starts to fade, and the window hides at 6 s, when
    // the fade is done.
    run(sequence(after(5, [this] { Show_mainHud(); }), delay(1), hide()));
}

void UITitle::Start_Next_Game_Action() {
    // Cancels what an earlier run left pending on the window, such as its hide, which could
    // otherwise cut this curtain short.
    stopAllActions();
    Make_UI();
    gameManager().AD_Banner_Control(false);
    setVisible(true);
    uiManager().MainHud_FirstAction_Normal(false);

    closeAndOpenLeaves(0.3f, 1);
    // Opaque from 1 s to 2.5 s. The leaves already part at 2 s, but the background still covers
    // the screen until the HUD is called at 2.5 s.
    _background->run(sequence(fadeIn(1), delay(1.5f), fadeOut(1)));
    _logo->run(sequence(fadeIn(1), delay(1), fadeOut(1)));
    run(sequence(after(2.5f, [this] { Show_mainHud_normal(); }), delay(1), hide()));
}

void UITitle::closeAndOpenLeaves(float closingRate, float holdSeconds) {
    // Closing goes to a fixed place and opening is a relative move from there, so repeated
    // curtains always leave the leaves at the same spot.
    for (const auto& [leaf, closed, outward] : _leaves) {
        leaf->run(
            sequence(easeIn(moveTo(1, closed), closingRate), delay(holdSeconds), easeOut(moveBy(1, outward), 0.3f)));
    }
}

void UITitle::Show_mainHud() {
    hideBannerLater();
    const bool inGarden = gameManager().getGameMode() == GAME_MODE_GARDEN;
    if (inGarden) gameManager().PlaySound_Background_Music(kGardenMusic);
    uiManager().UIShow_HudController(inGarden);
    uiManager().MainHud_FirstAction();
}

void UITitle::Show_mainHud_normal() {
    if (gameManager().getGameMode() != GAME_MODE_GARDEN) hideBannerLater();
    uiManager().MainHud_FirstAction_Normal(true);
}

void UITitle::hideBannerLater() {
    // The timer belongs to the window, so a curtain that starts within these five seconds cancels
    // it.
    run(after(5, [] { gameManager().AD_Banner_Control(false); }));
}

void UITitle::Make_Twinkle(Node* node) {
    if (!node || !node->getParent()) return;
    // Added to the flower's parent, the leaf, and far above the buds and flowers there.
    node->getParent()->add(ParticleSystem::create("particle/Twinkle.plist"), node->getPosition(), 10000);
}

}  // namespace petaloom
