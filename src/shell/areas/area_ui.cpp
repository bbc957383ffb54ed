/*
 * Shows one area as locked or unlocked and passes taps on as an event. ShowAsLocked and
 * ShowAsUnlocked both end in ShowLock, which sets the lock object, the flag and the sprite
 * together. OnCreate and the unlock animation work on the material from GetMaterial.
 */
#include "shell/areas/area_ui.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "meta/badges/notificatio_controller.h"
#include "shell/ui/unlock_animation.h"

namespace {
constexpr float UnlockScale = 1.15f;
// Taps on the clear corners round a body go through to what lies behind.
constexpr float HitThreshold = 0.001f;
}  // namespace

REGISTER_TYPE(AreaUI) {
    FIELD(_area);
    FIELD(_pivot);
    FIELD(_lock);
    FIELD(_lockedSprite);
    FIELD(_unlockedSprite);
    FIELD(_visual);
    FIELD(_button);
    FIELD(_notification);
    FIELD(_disableObjectWhenLocked);
    METHOD(ShowAsLocked);
    METHOD(ShowAsUnlocked);
}

void AreaUI::OnCreate() {
    _button->OnClick().AddListener(Bind(this, [this] { _onClick.Trigger(Ref<AreaUI>(*this)); }));
    if (_notification) _notification->TurnOff(false);
    _visual->SetAlphaHitThreshold(HitThreshold);
    const Ref<Material> material = GetMaterial();
    material->SetColor("_Color", Color::White);
    material->SetFloat("_Strength", 0);
}

Ref<Material> AreaUI::GetMaterial() {
    // The copy is made on the first call and put on the image, so later changes do not reach
    // whatever else uses the source material. This component owns the copy.
    if (!_material) {
        _material = Material::CopyOf(_visual->GetMaterial());
        _visual->SetMaterial(*_material);
    }
    return *_material;
}

void AreaUI::ShowAsLocked() {
    if (_disableObjectWhenLocked) Owner().SetActive(false);
    ShowLock(true);
}

void AreaUI::ShowAsUnlocked() {
    Owner().SetActive(true);
    ShowLock(false);
}

void AreaUI::ShowLock(bool isLocked) {
    _lock->SetActive(isLocked);
    _isLocked = isLocked;
    // Without a sprite for the new state the image keeps the one it has.
    if (const Ref<Sprite> sprite = isLocked ? _lockedSprite : _unlockedSprite) _visual->SetSprite(sprite);
}

void AreaUI::ShowNotification(bool animate) {
    if (_notification) _notification->TurnOn(false, animate);
}

void AreaUI::HideNotification(bool animate) {
    if (_notification) _notification->TurnOff(animate);
}

Routine AreaUI::PlayUnlockAnimation() {
    // The unlocked state is set before the animation, so it holds even if the routine is cut
    // short.
    ShowAsUnlocked();
    // Tweens still running from an earlier play would write to the same pivot and material as the
    // new ones.
    KillTweens(_pivot);
    KillTweens(GetMaterial());
    co_await UnlockAnimation(_pivot, GetMaterial(), UnlockScale);
}
