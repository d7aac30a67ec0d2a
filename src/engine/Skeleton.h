#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Bones, slots, skins and animations, shared by every `Skeleton` made from them and freed with the last.
struct SkeletonData;

/// Null when either file or the atlas's picture is missing or damaged.
Ref<const SkeletonData> loadSkeleton(const std::string& jsonPath, const std::string& atlasPath);

/// A skeletal animation. Its root bone stands at its position; it has no content size, so its anchor moves
/// nothing, but its bounding box is that of the current pose.
class Skeleton final : public Node {
public:
    /// Null for null data.
    static Ref<Skeleton> create(Ref<const SkeletonData> data);

    Skeleton() { enableUpdate(); }

    const std::string& getSkin() const { return _skin; }
    void setSkin(const std::string& name);
    const std::string& getAnimation() const { return _animation; }
    /// Starts the animation from its beginning. Played once, it holds its last pose.
    void play(const std::string& animation, bool loop);

private:
    struct Piece;

    void update(float seconds) override { _time += seconds; }
    void draw(Painter& painter) override;
    Rect contentBounds() const override;
    std::vector<Piece> pose() const;

    Ref<const SkeletonData> _data;
    std::string _skin;
    std::string _animation;
    double _time = 0;
    bool _loop = false;
};

}  // namespace engine
