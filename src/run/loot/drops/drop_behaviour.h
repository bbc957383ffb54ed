#pragma once

#include "engine/audio/sound_path.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "run/loot/loot_base.h"

class InteractionBehaviour;
class Rigidbody;
class SpriteRenderer;

// How far one kind of loot is thrown, and how it bounces.
struct LootFeelConfig {
    static void Describe(TypeInfo<LootFeelConfig>& type);

    ELootType LootType = ELootType::Ammo;
    float BouncenessMultiplier = 1;
    float StartForceMultiplier = 1;
    SoundPath PickSound;
};

// One item of loot on the floor. After it has landed, most kinds fly to a player who comes near; ingredients,
// blueprints and Quorins wait to be stood on. A cleared dungeon floor gives up everything by itself.
class DropBehaviour : public Component {
public:
    static void Describe(TypeInfo<DropBehaviour>& type);

    void SetLootBase(std::shared_ptr<LootBase> loot);
    // Throws it out of whatever held it.
    void StartDrop();
    // From now on it passes through everything.
    Ref<Rigidbody> StartAttraction();
    // Picks it up.
    void Add();
    // True the first time only: a picked drop lasts until the end of the frame, and must not count twice.
    bool Claim() { return !std::exchange(_interacted, true); }

    const std::shared_ptr<LootBase>& GetLootBase() const { return _lootBase; }
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    bool CanBeAttracted() const { return _canBeAttracted; }
    float AttractionSpeedModifier() const { return _attractionSpeedModifier; }
    const SoundPath& PickSound() const { return _pickSound; }

private:
    void OnCreate() override;
    void SetupInteractive();
    void MakeAttractable();
    void RushToPlayer();
    bool IsPickedByHolding() const;
    bool IsGivenUpByFloor() const;
    Routine WaitToLand();
    Routine LeaveClearedFloor();

    Ref<Rigidbody> _rigidbody;
    Ref<SpriteRenderer> _spriteRenderer;
    float _timeToAttraction = 1;
    float _startForceMin = 1;
    float _startForceMax = 3;
    float _attractionSpeedModifier = 1;
    WiredEvent<> _onAttraction;
    WiredEvent<> _onHoldable;  // It has landed and waits to be stood on.
    std::vector<LootFeelConfig> _lootFeels;

    SoundPath _pickSound;
    bool _canBeAttracted = false;
    std::shared_ptr<LootBase> _lootBase;
    Ref<InteractionBehaviour> IB;
    bool _interacted = false;
};
