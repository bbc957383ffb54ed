/*
 * Takes a drop from its throw to the moment it can be picked up. SetLootBase must come before
 * StartDrop, which reads the loot's type for the feel of the throw and starts the landing timer.
 * After landing, a drop is either held by the player to pick it up or released to the magnet, and
 * both ways end in DropAttractor's GetItem. In a Quorin dungeon a cleared floor releases drops
 * that would otherwise need holding.
 */
#include "run/loot/drops/drop_behaviour.h"

#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"
#include "engine/scene/layers.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/level_manager.h"
#include "run/loot/drops/drop_attractor.h"
#include "run/loot/drops/fake_bounce.h"
#include "run/messages.h"

namespace {

constexpr float HoldTime = 0.4f;
constexpr float QuorinHoldTime = 0.8f;
constexpr float RushSpeedModifier = 2;

bool IsInDungeon() {
    // A scene without a level manager counts as not being a dungeon.
    const auto level = LevelManager::Instance();
    return level && level->IsQuorinDungeon();
}

}  // namespace

REGISTER_TYPE(LootFeelConfig) {
    FIELD(LootType);
    FIELD(BouncenessMultiplier);
    FIELD(StartForceMultiplier);
    FIELD(PickSound);
}

REGISTER_TYPE(DropBehaviour) {
    FIELD(_rigidbody);
    FIELD(_spriteRenderer);
    FIELD(_timeToAttraction);
    FIELD(_startForceMin);
    FIELD(_startForceMax);
    FIELD(_attractionSpeedModifier);
    FIELD(_onAttraction);
    FIELD(_onHoldable);
    FIELD(_lootFeels);
}

void DropBehaviour::OnCreate() {
    if (!IsInDungeon()) return;
    AddHandler(Bind(this, [this](const MessageTypes::CurrentStageEnemiesDefeated&) { StartRoutine(LeaveClearedFloor()); }));
}

void DropBehaviour::SetLootBase(std::shared_ptr<LootBase> loot) {
    _lootBase = std::move(loot);
    _spriteRenderer->SetSprite(_lootBase->GetSprite());
    if (IsPickedByHolding()) SetupInteractive();
    const ELootType type = _lootBase->GetType();
    // The drop is only queued with the magnet here. It does not move towards the player until
    // MakeAttractable sets _canBeAttracted.
    if (type == ELootType::VampirismHealth || type == ELootType::Allegiance || IsGivenUpByFloor()) RushToPlayer();
}

void DropBehaviour::StartDrop() {
    const Vec2 direction = Normalized(Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
    float force = Random::Range(_startForceMin, _startForceMax);
    // A type without a row keeps the rolled force, the bounce and the pick sound as they are. With
    // a row, a roll of 4 and a force multiplier of 1.5 give 6.
    const auto feel = std::ranges::find(_lootFeels, _lootBase->GetType(), &LootFeelConfig::LootType);
    if (feel != _lootFeels.end()) {
        force *= feel->StartForceMultiplier;
        GetComponentInChildren<FakeBounce>()->SetMultiplier(feel->BouncenessMultiplier);
        if (!feel->PickSound.empty()) _pickSound = feel->PickSound;
    }
    _rigidbody->AddImpulse(direction * force);
    StartRoutine(WaitToLand());
}

Ref<Rigidbody> DropBehaviour::StartAttraction() {
    // With its colliders off, the drop flies to the player without bumping into anything or
    // setting off further triggers.
    for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    return _rigidbody;
}

void DropBehaviour::Add() { DropAttractor::Instance()->GetItem(this); }

void DropBehaviour::SetupInteractive() {
    IB = Owner().AddComponent<InteractionBehaviour>();
    IB->SetPickTime(_lootBase->GetType() == ELootType::Quorin ? QuorinHoldTime : HoldTime);
    IB->OnInteractionTrigger.AddListener(Bind(this, &DropBehaviour::Add));
    IB->SetType(true);
    // Holding stays locked until WaitToLand opens it, so a drop cannot be taken in mid-throw.
    IB->SetCanInteract(false);
    Owner().SetLayer(Layers::NameToLayer("InteractionTrigger"));
}

void DropBehaviour::MakeAttractable() {
    Owner().SetLayer(Layers::NameToLayer("DropsAttracted"));
    // This flag is what DropAttractor's Update waits for before it pulls a listed drop.
    _canBeAttracted = true;
    _onAttraction.Invoke();
}

void DropBehaviour::RushToPlayer() {
    _attractionSpeedModifier = RushSpeedModifier;
    DropAttractor::Instance()->AddObj(Owner());
}

bool DropBehaviour::IsPickedByHolding() const {
    const ELootType type = _lootBase->GetType();
    return type == ELootType::Ingredient || type == ELootType::Recipe || type == ELootType::Quorin;
}

// A Quorin that drops on a cleared floor is the dungeon's prize, which the player walks up to.
bool DropBehaviour::IsGivenUpByFloor() const {
    // IsInDungeon is tested before the enemies because it also makes sure that there is a level
    // manager to ask.
    return _lootBase->GetType() != ELootType::Quorin && IsInDungeon() && LevelManager::Instance()->AliveEnemies().empty();
}

Routine DropBehaviour::WaitToLand() {
    co_await Seconds(_timeToAttraction);
    if (IB) IB->SetCanInteract(true);
    // An ingredient that lands among living enemies waits to be held. On a cleared dungeon floor
    // the same ingredient goes to the magnet, while a Quorin still waits.
    if (!IsPickedByHolding() || IsGivenUpByFloor()) MakeAttractable();
    // Tests the flag because LeaveClearedFloor may have released the drop during the wait.
    if (!_canBeAttracted) _onHoldable.Invoke();
}

Routine DropBehaviour::LeaveClearedFloor() {
    // Released at once, the drop can already be pulled at its usual speed if the player is near.
    // After the wait it comes from any distance.
    MakeAttractable();
    co_await Seconds(_timeToAttraction);
    // If the magnet already has the drop, AddObj ignores it and just the higher speed takes
    // effect.
    RushToPlayer();
}
