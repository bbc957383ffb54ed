#pragma once

#include <vector>

#include "engine/scene/component.h"

class InteractionBehaviour;

// Lists the targets of the current section: its chests, and whatever has appeared since.
class InteractablesManager : public Component {
public:
    static void Describe(TypeInfo<InteractablesManager>& type);

    const std::vector<Ref<InteractionBehaviour>>& Interactables() const { return _interactables; }
    // Replaces the list.
    void RegisterInteractables(std::vector<Ref<InteractionBehaviour>> interactables);
    void AddInteraction(Ref<InteractionBehaviour> interaction);
    // The HUD's interact button. Targets are used by standing on them, so it has nothing to do.
    void OnInteractionPressed() {}

private:
    void OnCreate() override;

    std::vector<Ref<InteractionBehaviour>> _interactables;
};
