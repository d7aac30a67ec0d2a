#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {

class ScrollView;

/// A picture that swallows the touches on it while it is shown, whatever its opacity. A release outside it, or a
/// drag that starts to scroll the list it lies in, ends the press as cancelled.
class Button : public Sprite {
public:
    /// The button holds it for life, so it must not capture a `Ref` to the button or to an ancestor.
    using Callback = std::function<void(Button& sender, TouchPhase phase)>;

    /// Null when the picture is missing or damaged.
    static Ref<Button> create(const std::string& path, Callback callback);
    /// A text menu item: the label is its face and becomes its child, and only a completed tap is reported.
    static Ref<Button> createMenuItem(const Ref<Label>& label, std::function<void()> onTap);

    Button();

    void setCallback(Callback callback) { _callback = std::move(callback); }
    /// Whether the picture grows while it is pressed; it does unless told otherwise.
    void setPressedZoom(bool zooms) { _zooms = zooms; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void draw(Painter& painter) override;
    void update(float seconds) override;
    void report(TouchPhase phase);
    void release(TouchPhase phase);
    ScrollView* enclosingList() const;

    Callback _callback;
    Ref<Label> _face;
    float _zoom = 1;
    bool _zooms = true;
    bool _pressed = false;
    bool _underFinger = false;
};

}  // namespace engine
