#pragma once

#include <string>
#include <vector>

#include "core/Common.h"
#include "data/Records.h"

namespace petaloom {

class MapBase;

constexpr Vec2 kMiddleBottom{0.5f, 0};

/// The base of the three layers that fill a page of the garden. A layer draws nothing itself: its nodes stand
/// directly on the map, where they sort by depth with those of every other layer, and leave with the page.
class MapPageLayer : public Node {
    PROPERTY(int, MapIndex, 0);

protected:
    /// The page must exist.
    void attach(MapBase& map, int page);
    const MapNameData& pageData() const;
    /// The place of the object of that 1-based row in the order of the whole garden, counted from 0.
    int gardenPosition(int row) const;
    /// A point of this page in map space.
    Vec2 onPage(int x, int y) const;

    /// `Node::add` on the map, for as long as the page stays.
    template <class T>
    Ref<T> put(Ref<T> node, Vec2 position, int z) {
        if (!node) node = make<T>();
        node->setPosition(position);
        adopt(node, z);
        return node;
    }
    /// Stands a node on a point of the page, in front of whatever stands farther up.
    void stand(const Ref<Node>& node, int x, int y);
    /// An emitter that scrolls with the map; what it has already thrown out stays where it is while the map glides.
    Ref<ParticleSystem> putParticles(const std::string& file, Vec2 position, int z);
    /// The broom or the hammer, already at work but still transparent.
    Ref<Skeleton> putTool(const std::string& name, Vec2 position);
    void takeAllOffMap();

    /// The skeleton of an object or an effect; null when it cannot be read.
    static Ref<Skeleton> makeSkeleton(const std::string& name);

    MapBase* _pMapLayer = nullptr;  ///< Owns this layer.

private:
    void adopt(const Ref<Node>& node, int z);

    std::vector<Ref<Node>> _nodesOnMap;
};

}  // namespace petaloom
