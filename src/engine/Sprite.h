#pragma once

#include <string>

#include "engine/Assets.h"
#include "engine/Node.h"

namespace engine {

/// A picture, anchored at its middle. Made with `make` it is empty until it is given a frame.
class Sprite : public Node {
public:
    /// From an image file; null when that is missing or damaged.
    static Ref<Sprite> create(const std::string& path);
    /// From a frame of a loaded sheet; null when there is none of that name.
    static Ref<Sprite> createFromSheet(const std::string& frameName);

    Sprite() { setAnchor({0.5f, 0.5f}); }

    /// Also takes the frame's size.
    void setFrame(SpriteFrame frame);
    /// Returns whether there is such a picture.
    bool setImage(const std::string& path);
    /// The file or sheet frame on show.
    const std::string& getImageName() const { return _frame.name; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setBlendMode(BlendMode blend) { _blend = blend; }

protected:
    void draw(Painter& painter) override;
    /// Draws the frame over `area` of this node's space.
    void drawInto(Painter& painter, const Rect& area) const;
    const SpriteFrame& frame() const { return _frame; }

private:
    SpriteFrame _frame;
    BlendMode _blend = BlendMode::Normal;
    bool _flippedX = false;
};

/// A parent for sprites of one sheet. They draw as one, at the batch's own place, whatever their global z.
class SpriteBatch final : public Node {
public:
    SpriteBatch() { drawChildrenAsOne(); }
};

/// A picture of which only a percentage shows.
class ProgressTimer final : public Sprite {
public:
    enum class Type {
        Radial,  ///< Clockwise from the top.
        Bar,     ///< From the left.
    };

    static Ref<ProgressTimer> create(const std::string& path, Type type);

    float getPercentage() const { return _percentage; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);

private:
    void draw(Painter& painter) override;

    Type _type = Type::Radial;
    float _percentage = 0;
};

}  // namespace engine
