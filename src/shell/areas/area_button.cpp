/*
 * Focus and Unfocus both go through TurnTo, which animates scale and tint from wherever they are
 * now to the wanted state.
 */
#include "shell/areas/area_button.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace {
constexpr float FocusTime = 0.15f;
constexpr float FocusScale = 1.015f;
constexpr float FocusShade = 215.f / 255;
}  // namespace

REGISTER_TYPE(AreaButton) {
    METHOD(Focus);
    METHOD(Unfocus);
}

void AreaButton::OnCreate() {
    _image = GetComponent<Image>();
    _collider = GetComponent<Collider>();
}

void AreaButton::Focus() { TurnTo(FocusScale, Color(FocusShade, FocusShade, FocusShade, 1)); }

void AreaButton::Unfocus() { TurnTo(1, Color::White); }

void AreaButton::TurnTo(float scale, Color color) {
    // A pointer that leaves within the 0.15 seconds would otherwise have two tweens pulling at
    // once. Object and image are separate tween targets, so each is cleared.
    KillTweens(Ref<SceneObject>(Owner()));
    TweenScale(Owner(), scale, FocusTime);
    if (!_image) return;
    KillTweens(_image);
    TweenColor(_image, color, FocusTime);
}
