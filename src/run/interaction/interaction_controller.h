#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

class InteractionBehaviour;
class StatsController;

// The player's reach. It sits on a trigger of the layer "Interactor" and tells each target when the player steps on
// and off it.
class InteractionController : public Component {
public:
    static void Describe(TypeInfo<InteractionController>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<StatsController> _ownerStats;

    // The targets underfoot, by their objects.
    std::unordered_map<Ref<SceneObject>, Ref<InteractionBehaviour>> _interactions;
};
