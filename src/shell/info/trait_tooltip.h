#pragma once

#include "engine/scene/component.h"
#include "progress/weapons/weapon_types.h"

class Animator;
class Button;
class TextMeshLocalizer;

// The name and description of one trait, over the screen.
class TraitTooltip : public Component {
public:
    static void Describe(TypeInfo<TraitTooltip>& type);

    void Show(EWeaponTrait trait);
    void Hide();

private:
    void OnCreate() override;

    Ref<Button> _backButton;
    Ref<TextMeshLocalizer> _traitName;
    Ref<TextMeshLocalizer> _traitDescription;
    Ref<Animator> _animator;
};
