#pragma once

#include <vector>

#include "engine/scene/component.h"

// Keeps the dust at the player's feet from trailing across the world during a trip through a portal.
class CharacterExtraEffects : public Component {
public:
    static void Describe(TypeInfo<CharacterExtraEffects>& type);

    void ToggleStepParticle(bool on);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _stepEffects;
};
