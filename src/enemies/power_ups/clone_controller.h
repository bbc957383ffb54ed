#pragma once

#include "engine/scene/component.h"

class CharacterAnimationController;
class CharacterDataController;
class CharacterSheet;
class WeaponSheet;

namespace MessageTypes {
struct OnFinishedSectionCameraTransition;
}

// Turns a copy of the player into a ghostly partner that floats beside it, answers the same controls and fires a
// weapon of its own. Nothing can hit it. The copy carries this component before it is loaded or started, which
// is how the character's other components know a clone.
class CloneController : public Component {
public:
    static void Describe(TypeInfo<CloneController>& type);

    void Init(Ref<CharacterDataController> owner, Ref<WeaponSheet> weapon);
    // Takes the shape of the character that the player goes on with.
    void Revive();

private:
    void LateUpdate() override;
    void ExitPortal(const MessageTypes::OnFinishedSectionCameraTransition& message);
    void ReplaceBody(Ref<CharacterSheet> character);
    void RemovePlayerOnlyParts();

    Ref<CharacterDataController> _owner;
    Ref<CharacterDataController> _data;
    Ref<CharacterAnimationController> _animationController;
    Vec3 offset{0, 0, 0};
    Color weaponColor{1, 1, 1, 0.5f};
};
