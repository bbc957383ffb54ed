#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

class InteractionBehaviour;

// Hangs a progress indicator over each target that the player stands on.
class InteractionCanvas : public Component {
public:
    static void Describe(TypeInfo<InteractionCanvas>& type);
    static Ref<InteractionCanvas> Instance();

    void AddItem(Ref<InteractionBehaviour> target);
    void RemoveItem(Ref<InteractionBehaviour> target);

private:
    Ref<SceneObject> _interactionIndicator;

    // The copies of that template.
    std::unordered_map<Ref<InteractionBehaviour>, Ref<SceneObject>> _indicators;
};
