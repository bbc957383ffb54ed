#pragma once

#include <memory>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "events/semaphores/semaphore.h"

class CharacterDataController;
class CharacterSheet;
class EvasionBase;

// The player's evasion skill. It makes the ability that belongs to the loaded character, runs the cooldown, and keeps
// the character from shooting while the ability is under way.
class EvasionController : public Component {
public:
    static void Describe(TypeInfo<EvasionController>& type);

    WiredEvent<> StartEvasion;
    // Raised by the ability when its pose is over.
    WiredEvent<> EndEvasionAnimation;

    Ref<CharacterSheet> Character() const { return _character; }
    Ref<CharacterDataController> Data() const { return _data; }
    // 1 right after a use, falling; at 0 or below the skill is ready. 0 with a full cooldown of 0, which is always ready.
    float Cooldown() const;

    // Wired to the hub's load event.
    void OnLoadCharacter(Ref<CharacterSheet> character);
    // Takes up the character's ability and full cooldown, which discards earlier cuts.
    void SetCharacter(Ref<CharacterSheet> character);
    // Does nothing while the skill is forbidden or recharging.
    void PerformEvasion();
    // Takes a fraction off the full cooldown. Cuts multiply.
    void DecreaseCoolDown(float amount);

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnAbilityEnded();

    Ref<CharacterDataController> _data;
    std::shared_ptr<EvasionBase> _evasion;
    Ref<CharacterSheet> _character;
    Semaphore _onEvasion;
    float _cooldown = 0;
    float _evasionCooldown = 0;
};
