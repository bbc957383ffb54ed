#pragma once

#include <vector>

#include "combat/damage/element.h"
#include "engine/core/ref.h"

class EnemySet;
class ParticleSystem;
class SceneObject;
template <class T>
class TypeInfo;

// How a boss looks, and whom it calls for help, while it is of one element.
class ElementConfiguration {
public:
    static void Describe(TypeInfo<ElementConfiguration>& type);

    EElement Element() const { return _element; }
    const Ref<SceneObject>& ChangeStageParticle() const { return _changeStageParticle; }
    const Ref<ParticleSystem>& ShieldParticle() const { return _shieldParticle; }
    const std::vector<Ref<EnemySet>>& EnemiesSets() const { return _enemiesSets; }

private:
    EElement _element = EElement::Air;
    Ref<SceneObject> _changeStageParticle;  // A template, spawned when the boss changes to this element.
    Ref<ParticleSystem> _shieldParticle;
    std::vector<Ref<EnemySet>> _enemiesSets;
};
