/*
 * Translates the page-relative numbers of the tables into places in the garden and points in map
 * space, and keeps a list of the nodes it puts on the map so that they can all be taken off
 * together. Everything that places a node or reads the page relies on attach having set the map
 * and the index first.
 */
#include "garden/MapPageLayer.h"

#include "core/Counts.h"
#include "core/GameManager.h"
#include "garden/MapBase.h"

namespace petaloom {
namespace {

constexpr int kZPageBottom = 4000;
constexpr int kZTool = 11000;

Ref<Skeleton> skeletonIn(const std::string& folder, const std::string& name) {
    // The name serves twice: "tree" is looked for as tree/tree.json and tree/tree.atlas inside the
    // folder.
    const std::string stem = folder + name + "/" + name;
    return Skeleton::create(loadSkeleton(stem + ".json", stem + ".atlas"));
}

}  // namespace

void MapPageLayer::attach(MapBase& map, int page) {
    _pMapLayer = &map;
    setMapIndex(page);
}

const MapNameData& MapPageLayer::pageData() const {
    return *tables().findPage(getMapIndex());
}

int MapPageLayer::gardenPosition(int row) const {
    // Both numbers count from 1: on a page whose first object is number 11, row 3 is at 11 + 3 - 2
    // = 12 when counted from 0.
    return saturatingAdd(row, Get_MapStartObjectIndex(getMapIndex()) - 1);
}

Vec2 MapPageLayer::onPage(int x, int y) const {
    return {x, saturatingAdd(Get_MapStartHeight(getMapIndex()), y)};
}

void MapPageLayer::stand(const Ref<Node>& node, int x, int y) {
    // A node at y 300 gets depth 3700 and one at 500 gets 3500, so the lower one is in front. The
    // negation is done in 64 bits because the smallest int has no positive counterpart.
    put(node, onPage(x, y), saturatingAdd(kZPageBottom, -std::int64_t{y}))->setAnchor(kMiddleBottom);
}

Ref<ParticleSystem> MapPageLayer::putParticles(const std::string& file, Vec2 position, int z) {
    return put(ParticleSystem::create(file), position, z);
}

Ref<Skeleton> MapPageLayer::putTool(const std::string& name, Vec2 position) {
    auto tool = put(skeletonIn("MapObjectImage/other_object/", name), position, kZTool);
    tool->play("normal", true);
    tool->setOpacity(0);
    return tool;
}

Ref<Skeleton> MapPageLayer::makeSkeleton(const std::string& name) {
    return skeletonIn("MapObjectImage/object/", name);
}

void MapPageLayer::adopt(const Ref<Node>& node, int z) {
    // Sprites and tools that have removed themselves are let go here, or the list would grow for
    // as long as the page stays.
    std::erase_if(_nodesOnMap, [](const Ref<Node>& earlier) { return !earlier->getParent(); });
    _pMapLayer->addChild(node, z);
    _nodesOnMap.push_back(node);
}

void MapPageLayer::takeAllOffMap() {
    // The list is emptied before the first node is removed, so nothing that happens during a
    // removal can disturb the loop.
    for (const auto& node : std::exchange(_nodesOnMap, {})) node->removeFromParent();
}

}  // namespace petaloom
