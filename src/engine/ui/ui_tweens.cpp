/*
 * Builds tweens for UI components out of getter and setter pairs. The public functions only pick
 * the accessors: whole properties go through TweenProperty, a single coordinate of the anchored
 * position through TweenAnchoredAxis. Both hand the component to Tween::To as the target, and
 * their lambdas hold their own copies of the reference.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

// Value is deduced from the getter, the setter and the end value alike, so all three must agree on
// the exact type: a setter that takes a const reference does not match.
template <class T, class Value>
Tween TweenProperty(Ref<T> target, Value (T::*get)() const, void (T::*set)(Value), Value end, float seconds) {
    return Tween::To(
        target, [=] { return (*target.*get)(); }, [=](Value value) { (*target.*set)(value); }, end, seconds);
}

Tween TweenAnchoredAxis(Ref<RectTransform> rect, int axis, float end, float seconds) {
    // Reads the whole position back at each step and replaces one coordinate, so the other keeps
    // whatever was last set: at (3, 7), writing 5 on axis 0 gives (5, 7).
    const auto set = [=](float value) {
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tween::To(
        rect, [=] { return rect->AnchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 end, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

Tween TweenAnchoredPositionX(Ref<RectTransform> rect, float end, float seconds) {
    return TweenAnchoredAxis(rect, 0, end, seconds);
}

Tween TweenAnchoredPositionY(Ref<RectTransform> rect, float end, float seconds) {
    return TweenAnchoredAxis(rect, 1, end, seconds);
}

Tween TweenSizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

Tween TweenColor(Ref<Graphic> graphic, Color end, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween TweenAlpha(Ref<Graphic> graphic, float end, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, end, seconds);
}

Tween TweenAlpha(Ref<CanvasGroup> group, float end, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, seconds);
}

Tween TweenValue(Ref<Slider> slider, float end, float seconds) {
    return TweenProperty(slider, &Slider::Value, &Slider::SetValue, end, seconds);
}
