#pragma once

#include "garden/MapPageLayer.h"

namespace petaloom {

/// The ambient life of a page. An effect appears when the page is filled after the garden has reached its object.
class MapObjectEffect final : public MapPageLayer {
public:
    void Make_MapEffct_at_Index(MapBase& layer, int page);
    void Delete_Effects() { takeAllOffMap(); }

private:
    void Make_Map_Effect(const MapEffectData& row);
};

}  // namespace petaloom
