#pragma once

// A software rasteriser spends its time on pixels, and most on those it blends. Before a frame is drawn, its quads
// are cut down to the part of their picture that shows, and the solid inside of a large picture is drawn apart,
// without blending. What reaches the screen stays the same.

#include <span>

#include "engine/Renderer.h"

namespace platform {

/// Fills `cut` with the batches, cut down, and with the vertices of the list that they use. Their textures must
/// have been prepared. A quad's solid inside is drawn apart only when it covers at least `leastSolidShare` of the
/// visible area, since every piece costs a draw call.
void cutDown(const engine::DrawList& list, std::span<const engine::DrawList::Batch> batches, engine::DrawList& cut,
             float leastSolidShare);

}  // namespace platform
