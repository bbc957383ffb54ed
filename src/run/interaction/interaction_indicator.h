#pragma once

#include "engine/scene/component.h"

class Image;
class InteractionBehaviour;

// Shows how far the hold on one target has come. It hides the bar's grandparent while there is nothing to show.
class InteractionIndicator : public Component {
public:
    static void Describe(TypeInfo<InteractionIndicator>& type);

    void SetInteraction(Ref<InteractionBehaviour> instance);

private:
    void Update() override;

    Ref<Image> _bar;

    Ref<InteractionBehaviour> _interaction;
};
