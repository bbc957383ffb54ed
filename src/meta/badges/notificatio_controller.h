#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

class Image;

// The "new" badge of a button or list entry: a marker that pops in and out, and a shine on some of the host's images.
// The screen that owns it decides when it is on. It sits on the marker object; the template is ui/notification.
class NotificatioController : public Component {
public:
    static void Describe(TypeInfo<NotificatioController>& type);

    // A consumed badge stays hidden, and shines only with `alwaysShowShine`.
    void TurnOn(bool alwaysShowShine, bool animate);
    void TurnOff(bool animate);
    bool IsTurnedOn() const { return _isTurnedOn; }
    void SetIsTurnedOn(bool value) { _isTurnedOn = value; }

    // Marks the badge as seen, until it is reset. This is not saved.
    void Consume() { _consumed = true; }
    void ResetConsume() { _consumed = false; }

    void ShineOn() { SetShine(1); }
    void ShineOff() { SetShine(0); }

    // Names the marker after the object that carries it, so that badges are told apart in a scene.
    void Rename();

private:
    void OnStart() override { MakeOwnMaterials(); }
    void MakeOwnMaterials();
    void SetShine(float shine);

    Ref<SceneObject> _tweenPivot;
    Ref<Image> _mainImagem;
    std::vector<Ref<Image>> _extraImages;

    std::vector<std::unique_ptr<Material>> _ownMaterials;
    bool _isTurnedOn = false;
    bool _consumed = false;
};
