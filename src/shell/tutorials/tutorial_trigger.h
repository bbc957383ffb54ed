#pragma once

#include "engine/scene/component.h"
#include "shell/tutorials/tutorial_key.h"

class CircleCollider;

// A circle in a level that shows its tutorial, pausing, when the player walks in, and then goes. Once the tutorial
// has been seen it catches nothing. Its object belongs on the layer "PlayerTrigger".
class TutorialTrigger : public Component {
public:
    static void Describe(TypeInfo<TutorialTrigger>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    float _radius = 1;
    ETutorialKey _tutorial = ETutorialKey::none;
    Ref<CircleCollider> _collider;
};
