#pragma once

#include <vector>

#include "garden/MapPageLayer.h"

namespace petaloom {

/// The overgrowth that covers a page's plots until they are cleared, and the broom that sweeps it away.
class MapBeforeObjs final : public MapPageLayer {
public:
    void Make_MapBeforeObject_at_Index(MapBase& layer, int page);
    /// Sweeps the plot of the row `target`, if the page is this layer's.
    void Clear_Cloud_Action(int page, int target);
    void Delete_Objects();

private:
    struct Cover {
        Ref<Sprite> sprite;
        const MapBeforeObjectData* row = nullptr;
    };

    void Make_MapBeforeObject(const MapBeforeObjectData& row);
    void raiseDust(const Rect& plot);
    void swingBroom(const Rect& plot);
    static void Delete_Sprite(Node& node);
    static void Play_delay_sound();

    std::vector<Cover> _vecBeforeObjs;
};

}  // namespace petaloom
