/*
 * Turns touches on a picture or a text label into press callbacks and lets the face grow while the
 * finger is on it. A press starts in `onTouchBegan` and is closed through `release`, which reports
 * its end at most once. `update` moves the zoom a little each frame, and `draw` applies it to the
 * picture.
 */
#include "engine/Button.h"

#include <algorithm>

#include "engine/ScrollView.h"

namespace engine {

Ref<Button> Button::create(const std::string& path, Callback callback) {
    auto button = make<Button>();
    button->setCallback(std::move(callback));
    return button->setImage(path) ? button : nullptr;
}

Ref<Button> Button::createMenuItem(const Ref<Label>& label, std::function<void()> onTap) {
    auto item = make<Button>();
    // The label may still be waiting for its layout, and the lines below need its size to measure
    // the item and centre the face.
    label->layOutIfWaiting();
    item->setContentSize(label->getContentSize());
    item->_face = item->add(label, item->getContentCentre());
    item->setCallback([onTap = std::move(onTap)](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) onTap();
    });
    return item;
}

Button::Button() {
    setTouchMode(TouchMode::Swallow);
    enableUpdate();
}

// A button swallows its touch, so it passes every phase on to the list it lies in, which could not scroll otherwise.

bool Button::onTouchBegan(const Touch& touch) {
    if (getContentSize() == Size{} || !isHitBy(touch.location)) return false;
    if (ScrollView* list = enclosingList()) list->onTouchBegan(touch);
    _pressed = _underFinger = true;
    report(TouchPhase::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (ScrollView* list = enclosingList()) {
        list->onTouchMoved(touch);
        // `release` clears `_pressed`, so this move and later ones end at the check below, while
        // the list goes on receiving them.
        if (list->isDragging()) release(TouchPhase::Cancelled);
    }
    if (!_pressed) return;
    _underFinger = isHitBy(touch.location);
    report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    if (ScrollView* list = enclosingList()) list->onTouchEnded(touch);
    release(isHitBy(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::onTouchCancelled(const Touch& touch) {
    if (ScrollView* list = enclosingList()) list->onTouchCancelled(touch);
    release(TouchPhase::Cancelled);
}

void Button::release(TouchPhase phase) {
    _underFinger = false;
    // The flag is cleared before the callback runs, and a second release reports nothing: once a
    // drag has cancelled the press, lifting the finger gives no `Ended`.
    if (std::exchange(_pressed, false)) report(phase);
}

void Button::report(TouchPhase phase) {
    if (_callback) _callback(*this, phase);
}

ScrollView* Button::enclosingList() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* list = dynamic_cast<ScrollView*>(node)) return list;
    }
    return nullptr;
}

void Button::update(float seconds) {
    constexpr float kPressedZoom = 1.1f;
    constexpr float kZoomPerSecond = 2;
    const float step = kZoomPerSecond * seconds;
    // At 2 per second the zoom takes 0.1 / 2 = 0.05 seconds from 1 to 1.1, about three frames at
    // 60 per second.
    _zoom = std::clamp(_zoom + (_zooms && _underFinger ? step : -step), 1.0f, kPressedZoom);
    if (_face) _face->setScale(_zoom);
}

void Button::draw(Painter& painter) {
    // Only the drawn rectangle grows, evenly around the centre; the content size stays. A button
    // of 100 by 40 at 1.1 is drawn 110 by 44 from (-5, -2).
    const Size zoomed{getContentSize().width * _zoom, getContentSize().height * _zoom};
    drawInto(painter, {getContentCentre() - zoomed.centre(), zoomed});
}

}  // namespace engine
