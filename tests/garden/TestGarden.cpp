/*
 * Supplies the made-up garden and the helpers that find, tap and scroll things in it. testGarden
 * writes the tables and blank pictures of its pages into a Setup, two objects per page, so
 * position 3 is the second object of page 1. The lookups read the game's own loaded tables and the
 * live map, so they need an open garden. World points hold only until the map moves, so the
 * helpers work them out afresh just before a tap.
 */
#include "garden/TestGarden.h"

#include <algorithm>

namespace rig {
namespace {

// The picture is 300 high with its centre at 150, so the tree stands with its foot on the root.
// The animations are empty: tests check their names, and nothing moves.
constexpr const char* kTreeSkeleton = R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "crown", "bone": "root", "attachment": "crown"}],
    "skins": {"normal": {"crown": {"crown": {"y": 150, "width": 200, "height": 300}}},
              "ads": {"crown": {"crown": {"y": 150, "width": 200, "height": 300}}}},
    "animations": {"normal": {}, "set_up": {}, "sway": {}}
})";

// The region name must match the attachment in the skeleton, and the size must match the blank
// picture that testGarden makes for it.
constexpr const char* kTreeAtlas = R"(
tree.png
size: 200,300
format: RGBA8888
filter: Linear,Linear
repeat: none
crown
  rotate: false
  xy: 0, 0
  size: 200, 300
  orig: 200, 300
  offset: 0, 0
  index: -1
)";

void addPage(PatchedFiles::Patches& files, int page) {
    const auto table = [&](const char* kind, const std::string& columns, const std::string& rows) {
        files[formatted("MapScriptData/page%d_%s.csv", page, kind)] = columns + "\r\n" + rows;
    };
    // The tree has a skeleton and no sprite, the statue a sprite and no skeleton, so each page
    // covers both kinds of object.
    table("ObjectData", "IconName,SpriteName,SpineName,Type,PosX,PosY,TouchAreaX,TouchAreaY,Price",
          formatted("tree,none,tree,1,250,400,240,300,%d\r\nstatue,statue.png,none,0,450,1500,240,300,%d\r\n", kPrice,
                    kPrice));
    // TargetIndex counts from 1 within the page: 1 is the cover over the tree, 2 the one over the
    // statue.
    table("BeforeMapData", "SpriteName,PosX,PosY,TargetIndex,Zorder,Price",
          formatted("weeds%d,250,400,1,20,0\r\nweeds%d,450,1500,2,20,0\r\n", page, page));
    // Unlike the other heights, this one is measured from the foot of the garden, so the page's
    // own start is added to 380.
    table("OtherFrontObjectData", "ObjName,PosX,PosY,ObjectIndex,zorder",
          formatted("fence%d.png,250,%d,1,5000\r\n", page, page * kPageHeight + 380));
    table("ShadowData", "ShadowName,PosX,PosY,ObjectIndex", "shade.png,0,0,1\r\n");

    files[pageImage(page)] = blankPng(360, kPageHeight / 2);
    files[coverImage(page)] = blankPng(150, 150);
    files[frontImage(page)] = blankPng(200, 60);
}

template <class T, class Which>
int countNodes(const Game& game, Which which) {
    return static_cast<int>(std::ranges::count_if(game.all<T>(), which));
}

}  // namespace

std::string pageImage(int page) {
    return formatted("MapObjectImage/Map/page%d.png", page);
}

std::string coverImage(int page) {
    return formatted("MapObjectImage/Map/before/weeds%d.png", page);
}

std::string frontImage(int page) {
    return formatted("MapObjectImage/other_object/fence%d.png", page);
}

// Tests may still change the result before the game starts. Writing to the same path replaces a
// file, and a later entry in the save replaces the one made here.
Setup testGarden(const std::string& progress, int coins, Size screen) {
    Setup setup{.save = {{"UserSaveMapData", progress}, {"UserCoins1", coins}}, .screen = screen};
    setup.save["ADsJewelGetTime"] = localDate(2030, 1, 1);  // No balloon drifts under the finger.

    std::string pages = "DataName,Height\r\n";
    for (int page = 0; page < kPages; ++page) {
        pages += formatted("page%d,%d\r\n", page, kPageHeight);
        addPage(setup.files, page);
    }
    setup.files["MapScriptData/map_name_data.csv"] = pages;
    setup.files["MapObjectImage/object/tree/tree.json"] = kTreeSkeleton;
    setup.files["MapObjectImage/object/tree/tree.atlas"] = kTreeAtlas;
    for (const char* picture : {"object/tree/tree", "object/statue", "shadow/shade", "icon/tree_1", "icon/tree_2"}) {
        setup.files[formatted("MapObjectImage/%s.png", picture)] = blankPng(200, 300);
    }
    return setup;
}

// Test names may hold only letters, digits and underscores, so the sizes are printed without
// decimals, as in 720x1240. Two equal sizes in one suite would clash.
std::string screenName(const testing::TestParamInfo<Size>& info) {
    return formatted("%.0fx%.0f", info.param.width, info.param.height);
}

// Must not be called before the garden exists or after it is left, since the pointer is followed
// unchecked.
MapBase& map() {
    return *gameManager().garden();
}

const MapObjectData& objectAt(int position) {
    // Goes up until the next page starts beyond the position. For 3, page 1 starts at 2 and page 2
    // at 4, so the result is entry 1 of page 1. The position must belong to an object of the
    // garden.
    int page = 0;
    while (Get_MapStartObjectIndex(page + 1) <= position) ++page;
    return tables().findPage(page)->objects.at(position - Get_MapStartObjectIndex(page));
}

Vec2 plotPoint(int position) {
    return map().convertToWorld(objectAt(position).TouchRect.centre());
}

Ref<Skeleton> skeletonAt(const Game& game, int position) {
    // The exact comparison below relies on the game placing the skeleton from these same table
    // values. The result is null for an object not yet built, for a sprite object and for a page
    // that is off the map.
    const Vec2 foot{objectAt(position).PosX, objectAt(position).TouchRect.bottom()};
    for (const auto& skeleton : game.all<Skeleton>()) {
        if (skeleton->getParent() == &map() && skeleton->getPosition() == foot) return skeleton;
    }
    return nullptr;
}

int countSprites(const Game& game, const std::string& image) {
    return countNodes<Sprite>(game, [&](const auto& sprite) { return sprite->getImageName() == image; });
}

int countParticles(const Game& game, const std::string& file) {
    return countNodes<ParticleSystem>(
        game, [&](const auto& system) { return system->getParent() == &map() && system->getFileName() == file; });
}

bool isOnScreen(const Ref<Node>& node) {
    // Only the centre has to be inside, so a picture cut off at the edge still counts. The
    // bounding box is in the parent's coordinates, which is why the parent converts it.
    return node && visibleArea().contains(node->getParent()->convertToWorld(node->getBoundingBox().centre()));
}

void dragBy(Game& game, float distance) {
    // Left of every plot, since a drag against the garden's end counts as a tap.
    const Vec2 middle{visibleArea().left() + 5, visibleArea().centre().y};
    // A distance of 300 runs from 150 below the middle to 150 above it. Positive values push the
    // map up and bring earlier pages into view.
    game.swipe(middle - Vec2{0, distance / 2}, middle + Vec2{0, distance / 2});
}

void tapPlot(Game& game, int position) {
    // A plot 800 above the centre needs a drag of -500 and then one of about -300. The limit ends
    // the loop where the map can go no further, and the tap follows in any case.
    for (int drags = 0; drags < 30; ++drags) {
        const float offCentre = plotPoint(position).y - visibleArea().centre().y;
        if (std::abs(offCentre) < 250) break;
        dragBy(game, std::clamp(-offCentre, -500.0f, 500.0f));
    }
    game.tap(plotPoint(position));
}

void jumpToPage(Game& game, int page) {
    // One unit above the page's lower edge, so that the bottom of the view lies within this page
    // and not on the border to the one before.
    const float height = static_cast<float>(Get_MapStartHeight(page) + 1) * map().getScale().y;
    // A glide still running would pull the map away from the new position.
    map().stopAllActions();
    map().setPosition({map().getPosition().x, visibleArea().bottom() - height});
    // Gives the game time to exchange the pages around the new view.
    game.wait(0.2f);
}

}  // namespace rig
