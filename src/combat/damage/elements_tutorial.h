#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;

// The menu panel that explains which element beats which.
class ElementsTutorial : public Component {
public:
    static void Describe(TypeInfo<ElementsTutorial>& type);

    void Show();
    void Hide();

private:
    void OnStart() override;

    Ref<Button> _closeButton;
    Ref<Animator> _animator;
};
