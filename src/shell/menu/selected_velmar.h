#pragma once

#include "engine/scene/component.h"

class Animator;

// Dresses a Velmar's body as the character that the player last chose, whenever it comes into view.
class SelectedVelmar : public Component {
public:
    static void Describe(TypeInfo<SelectedVelmar>& type);

private:
    void OnEnable() override;

    Ref<Animator> _body;
};
