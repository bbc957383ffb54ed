/*
 * Draws drops to the player and picks them up. Drops enter _attractedObjs through the trigger or
 * through AddObj, and Update steers those that are ready until they come within the pick distance.
 * GetItem then claims the drop, hands its loot to the loot manager, destroys the object and runs
 * the loot's own Collect. Ammunition and health are given by handlers on the router's messages,
 * not by GetItem itself.
 */
#include "run/loot/drops/drop_attractor.h"

#include "combat/damage/stats_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/global_loot_manager.h"
#include "run/scene_instance.h"
#include "run/static_event_router.h"

namespace {

constexpr float MedkitHealing = 0.3f;

}  // namespace

REGISTER_TYPE(DropAttractor) {
    FIELD(_collider);
    FIELD(_radius);
    FIELD(_force);
    FIELD(_pickDistance);
    FIELD(_onPicked);
}

// Enemies go on dropping while a fallen player is inactive.
Ref<DropAttractor> DropAttractor::Instance() { return SceneInstance<DropAttractor>(Search::IncludeInactive); }

void DropAttractor::OnCreate() {
    _collider->SetRadius(_radius);
    // Either controller may be absent; the handlers below test for it and then do nothing.
    _statsController = GetComponentInParent<StatsController>();
    _weaponsController = GetComponentInParent<WeaponsController>();

    const auto refill = Bind(this, [this](const MessageTypes::CollectLootAmmo& ammo) {
        if (_weaponsController) _weaponsController->GetAmmo(ammo.amount, ammo.ammoType);
    });
    const auto heal = Bind(this, [this] {
        if (_statsController) _statsController->RecoverHealth(MedkitHealing);
    });
    const auto drain = Bind(this, [this](const MessageTypes::CollectLootVampirismHealth& health) {
        if (!_statsController) return;
        _statsController->RecoverHealth(health.powerUp->VampirismIndividualHeal(), true, health.powerUp->GetEffectData());
    });
    StaticEventRouter::OnCollectLootAmmo().Register(Validated(_validator, refill));
    StaticEventRouter::OnCollectLootMedkit().Register(Validated(_validator, heal));
    StaticEventRouter::OnCollectLootVampirismHealth().Register(Validated(_validator, drain));
}

void DropAttractor::OnDestroy() { _validator.Void(); }

void DropAttractor::OnTriggerEnter(Collider& other) { AddObj(other.Owner()); }

void DropAttractor::AddObj(Ref<SceneObject> object) {
    const auto drop = object->GetComponent<DropBehaviour>();
    // A drop can arrive both through the trigger and through AddObj, so a second arrival is
    // ignored and StartAttraction runs once per listing.
    if (std::ranges::find(_attractedObjs, drop) != _attractedObjs.end()) return;
    drop->StartAttraction();
    _attractedObjs.push_back(drop);
}

void DropAttractor::Update() {
    // Entries leave the list here, before the loop, and never during it, so the indexes below stay
    // valid.
    std::erase_if(_attractedObjs, [](const Ref<DropBehaviour>& drop) { return !drop; });
    // By index, because a pickup's listeners may hand over further drops.
    for (size_t index = 0; index < _attractedObjs.size(); ++index) {
        // A drop that has not landed yet stays in the list and is asked again next frame.
        if (_attractedObjs[index] && _attractedObjs[index]->CanBeAttracted()) Pull(_attractedObjs[index]);
    }
}

// Takes the Ref by value, because a pickup can add to _attractedObjs and move its elements.
void DropAttractor::Pull(Ref<DropBehaviour> drop) {
    const auto body = drop->GetRigidbody();
    if (!body) {
        Log::Error("ERRO DO DROP ATTRACTOR!!!!");
        // Blanks the entry instead of erasing it, since Update is still walking the list. The next
        // Update removes it.
        std::ranges::replace(_attractedObjs, drop, Ref<DropBehaviour>());
        return;
    }
    const Vec2 way = ToVec2(FinalPosition()) - body->Position();
    if (Length(way) < _pickDistance) return GetItem(drop);
    // Never further than the player in one frame, or on a slow device it would swing to and fro for ever.
    const float speed = std::min(_force * drop->AttractionSpeedModifier(), Length(way) / Time::Delta());
    body->SetVelocity(Normalized(way) * speed);
}

void DropAttractor::GetItem(Ref<DropBehaviour> drop) {
    // Claim comes before all effects, so that a drop reached both by the magnet and by holding
    // gives its loot and sound once.
    if (!drop->Claim()) return;
    const auto& item = drop->GetLootBase();
    const std::string sound = item->GetSoundClip();
    // The loot's own sound wins, and the drop's is the fallback.
    StringSoundExtension::Play(sound.empty() ? drop->PickSound() : sound, Owner().Position());
    GlobalLootManager::GetItem(item);
    Destroy(drop->Owner());
    item->Collect();
    // Listeners run last, when the loot manager already has the item and Collect is done.
    _onPicked.Invoke();
}
