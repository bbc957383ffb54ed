#pragma once

#include "engine/scene/component.h"

class AIEntity;
class Animator;
class CharacterDataController;

// An enemy that hides, unhurt by anything, while its AI patrols, and peeks out to attack. Its animator's "Speed" is 1
// while it hides.
class TurretController : public Component {
public:
    static void Describe(TypeInfo<TurretController>& type);

    // Peeks for that many seconds, and hides again.
    Routine VulnerableState(float time);

private:
    void OnStart() override;
    void Hide();
    void Peek();

    Ref<Animator> _animator;
    Ref<AIEntity> _aiEntity;
    Ref<CharacterDataController> _data;
};
