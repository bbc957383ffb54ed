/*
 * Counts the presses and hovers on a control, and derives from them a tint and a target scale that
 * a damped spring follows in Update. The disabled look has its own path: ShowAvailability swaps
 * the image's sprite when the flag or the fields change and on enabling.
 */
#include "engine/ui/controls/control.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

REGISTER_TYPE(Control) {
    FIELD_AS("interactable", _interactable);
    FIELD_AS("squash", _squash);
    FIELD_AS("sound", _sound);
    FIELD_AS("refusedSound", _refusedSound);
    FIELD_AS("disabledSprite", _disabledSprite);
    FIELD_AS("disabledTint", _disabledTint);
    METHOD(SetInteractable);
}

namespace {

// A quick spring that overshoots once.
constexpr float Stiffness = 1100;
// Below the critical damping of 2 * sqrt(1100), about 66, so the spring passes its target before
// it settles.
constexpr float Damping = 30;
constexpr float LongestStep = 1 / 120.f;

constexpr float HoverSwell = 0.35f;    // Of the squash.
constexpr float RefusedSquash = 0.3f;  // Likewise.
constexpr Color PressedTint{0.86f, 0.86f, 0.9f, 1};

}  // namespace

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowAvailability();
}

bool Control::IsUsable() const {
    // A disabled group forbids nothing.
    const auto allows = [](const Ref<CanvasGroup>& group) { return group->Interactable() || !group->IsEnabled(); };
    return _interactable && IsActiveAndEnabled() &&
           std::ranges::all_of(Owner().GetComponentsInParent<CanvasGroup>(), allows);
}

Ref<Image> Control::GetImage() const { return GetComponent<Image>(); }

Color Control::DrawnTint() const {
    if (!_interactable) return _disabledTint;
    return _presses > 0 && _squash > 0 ? PressedTint : Color::White;
}

void Control::OnPointerDown(const PointerEvent&) { ++_presses; }

// OnDisable zeroes the counts even in mid-press, so a release may come with no press left to match
// it.
void Control::OnPointerUp(const PointerEvent&) { _presses = std::max(_presses - 1, 0); }

void Control::OnPointerEnter(const PointerEvent&) { ++_hovers; }

void Control::OnPointerExit(const PointerEvent&) { _hovers = std::max(_hovers - 1, 0); }

void Control::OnEnable() { ShowAvailability(); }

void Control::OnDisable() {
    _presses = _hovers = 0;
    _scale = 1;
    _scaleSpeed = 0;
}

void Control::Update() {
    const float wanted = WantedScale();
    // Both must be small: the spring also crosses its target at speed, and stopping it there would
    // cut off the overshoot.
    if (std::abs(wanted - _scale) < 0.001f && std::abs(_scaleSpeed) < 0.02f) {
        _scale = wanted;
        _scaleSpeed = 0;
        return;
    }
    // Short steps keep the spring stable in slow frames: 1/50 s runs as two steps of 1/120 s and
    // one of 1/300 s.
    for (float left = Time::UnscaledDelta(); left > 0; left -= LongestStep) {
        const float step = std::min(left, LongestStep);
        _scaleSpeed += ((wanted - _scale) * Stiffness - _scaleSpeed * Damping) * step;
        _scale += _scaleSpeed * step;
    }
}

void Control::PlaySound() const { Audio::Play(_sound); }

void Control::PlayRefusedSound() const {
    if (!_refusedSound.empty()) Audio::Play(_refusedSound);
}

void Control::ShowAvailability() {
    if (const auto image = _disabledSprite ? GetImage() : nullptr)
        image->SetOverrideSprite(_interactable ? nullptr : _disabledSprite);
}

float Control::WantedScale() const {
    // A press wins over a hover. With a squash of 0.07, a press aims at 0.93, a refused one at
    // 0.979 and a hover at 1.0245.
    if (_presses > 0) return 1 - _squash * (_interactable ? 1 : RefusedSquash);
    return _hovers > 0 && _interactable ? 1 + _squash * HoverSwell : 1;
}
