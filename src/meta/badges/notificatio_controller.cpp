/*
 * Shows and hides a badge by scaling its pivot, and lights the host's images through a shader
 * value. TurnOn and TurnOff drive both, and a consumed badge turns every TurnOn into a hide.
 */
#include "meta/badges/notificatio_controller.h"

#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"

namespace {
constexpr float PopTime = 0.5f;
}

REGISTER_TYPE(NotificatioController) {
    FIELD(_tweenPivot);
    FIELD(_mainImagem);
    FIELD(_extraImages);
    METHOD(Rename);
}

void NotificatioController::TurnOn(bool alwaysShowShine, bool animate) {
    if (_consumed) {
        TurnOff(false);
        // Has to follow TurnOff, which puts the shine out.
        if (alwaysShowShine) ShineOn();
        return;
    }
    ShineOn();
    Owner().SetActive(true);
    _isTurnedOn = true;
    if (!_tweenPivot) return;

    // A pop-out still running would, on completion, hide the badge that was just turned on.
    KillTweens(_tweenPivot);
    _tweenPivot->SetLocalScale(Vec3(animate ? 0 : 1));
    if (animate) TweenScale(_tweenPivot, 1, PopTime).SetEase(EEase::OutBack);
}

void NotificatioController::TurnOff(bool animate) {
    ShineOff();
    // Changes at once, although an animated badge stays active until its half second of shrinking
    // ends.
    _isTurnedOn = false;
    if (_tweenPivot) KillTweens(_tweenPivot);

    const Action<> hide = Bind(this, [this] { Owner().SetActive(false); });
    if (!_tweenPivot || !animate) return hide();
    TweenScale(_tweenPivot, 0, PopTime).SetEase(EEase::InBack).OnComplete(hide);
}

// Shared materials would light every image that uses them.
void NotificatioController::MakeOwnMaterials() {
    // Runs from OnStart and from each SetShine, which may come first. Existing copies end it
    // early, so images are copied once.
    if (!_mainImagem || !_ownMaterials.empty()) return;
    const auto giveCopy = [this](Image& image) {
        image.SetMaterial(*_ownMaterials.emplace_back(Material::CopyOf(image.GetMaterial())));
    };
    giveCopy(*_mainImagem);
    for (const Ref<Image>& image : _extraImages) giveCopy(*image);
}

void NotificatioController::SetShine(float shine) {
    MakeOwnMaterials();
    if (_mainImagem) _mainImagem->GetMaterial()->SetFloat("_Shine", shine);
    for (const Ref<Image>& image : _extraImages) {
        if (const auto material = image->GetMaterial()) material->SetFloat("_Shine", shine);
    }
}

void NotificatioController::Rename() {
    if (const Ref<SceneObject> parent = Owner().Parent()) Owner().SetName("[Notification] " + parent->Name());
}
