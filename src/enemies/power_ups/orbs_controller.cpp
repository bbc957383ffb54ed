/*
 * Keeps a ring of damaging orbs turning. Init prepares the damage and the weapon that the orbs
 * share and must run before AddOrb, which reads both. Update turns the ring itself, so the orbs
 * keep their local places and move with it.
 */
#include "enemies/power_ups/orbs_controller.h"

#include "combat/damage/damage_info.h"
#include "combat/hazards/spikes_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/weapons/weapon_sheet.h"

REGISTER_TYPE(OrbsController) {
    FIELD(_rotationSpeed);
    FIELD(_orbitRadius);
    FIELD(_orbTemplate);
}

void OrbsController::Init(float baseDamage, float elementalBuff, float elementalNerf) {
    const EElement element = GlobalStatsManager::SelectedQuorinDungeon()->StrongElements().at(0);
    _damageInfo =
        std::make_shared<DamageInfo>(baseDamage, 0, false, false, 1, elementalBuff, elementalNerf, false, element, 0, 1);
    if (!_dummyWeapon) _dummyWeapon = Resources::Create<WeaponSheet>("Orbs", *this);
    AddOrb();
}

int OrbsController::AddOrb() {
    const auto area = Instantiate(_orbTemplate, Owner())->GetComponentInChildren<SpikesController>();
    area->SetDamageProperties(_dummyWeapon, _damageInfo);
    // The trail follows the player, so that it stays a neat arc while the player walks.
    const auto particles = area->Owner().Parent()->GetComponentsInChildren<ParticleSystem>();
    if (!particles.empty()) particles.back()->SetCustomSpace(Owner().Parent());

    // The new orb is already a child here, so the count is at least 1 and the division holds.
    const int count = Owner().ChildCount();
    // Whole degrees: 4 orbs stand at 0, 90, 180 and 270, while 7 get a step of 51 and leave 54
    // between the last and the first.
    const int step = 360 / count;
    for (int index = 0; index < count; ++index) {
        const Vec2 place = DirectionAt(static_cast<float>(step * index)) * _orbitRadius;
        Owner().Child(index)->SetLocalPosition(Vec3(place.x, 0, place.y));
    }
    return count;
}

void OrbsController::Update() { Owner().Rotate({0, _rotationSpeed * Time::Delta(), 0}); }
