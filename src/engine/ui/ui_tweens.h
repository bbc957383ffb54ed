#pragma once

#include "engine/animation/tween.h"

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

// The tweens of widgets. Each one's target, for KillTweens, is the component that it is given.

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 end, float seconds);
Tween TweenAnchoredPositionX(Ref<RectTransform> rect, float end, float seconds);
Tween TweenAnchoredPositionY(Ref<RectTransform> rect, float end, float seconds);
Tween TweenSizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds);

// Of an image or a label.
Tween TweenColor(Ref<Graphic> graphic, Color end, float seconds);
Tween TweenAlpha(Ref<Graphic> graphic, float end, float seconds);
Tween TweenAlpha(Ref<CanvasGroup> group, float end, float seconds);

Tween TweenValue(Ref<Slider> slider, float end, float seconds);
