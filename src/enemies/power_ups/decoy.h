#pragma once

#include "engine/scene/component.h"

class StatsController;

namespace MessageTypes {
struct PlayerEnteredPortal;
}

// A dummy that every enemy takes for the player, until it is knocked down, its time is up or the player leaves the
// section.
class Decoy : public Component {
public:
    // The blow that it deals itself, and so the most health that it may have.
    static constexpr float SelfDestructDamage = 1000;

    static void Describe(TypeInfo<Decoy>& type);

    void Init(Ref<SceneObject> player);

private:
    Routine SelfDestruct();
    void OnPlayerEnterPortal(const MessageTypes::PlayerEnteredPortal& message);
    void Death();

    float _lifeTime = 0;

    Ref<SceneObject> _player;
    Ref<StatsController> _stats;
};
