/*
 * Logs an error for each evasion asset that lacks the components its evasion works with, first on
 * the characters' sheets and then on the shared configs. The sheets come from GlobalStatsManager
 * and the configs from their own accessors, so the content handed to the rule goes unused.
 * DemandTemplateWith returns whether its demand held, and callers use that to guard a closer look
 * into the same template.
 */
#include "check/progress/demands.h"
#include "check/rule.h"
#include "combat/effects/aura_particle_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/hazards/player_damage_area.h"
#include "combat/projectiles/projectile_base.h"
#include "enemies/evasions/evasion_configs.h"
#include "enemies/evasions/void_behaviour.h"
#include "enemies/evasions/void_slow_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/reflection/type.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"

namespace {

// Asks the root alone, so a T on a child does not count. An empty reference fails the same demand
// and gets the same message.
template <class T>
bool DemandTemplateWith(Ref<SceneObject> object, const Asset& asset, std::string_view field) {
    return Demand(object && object->GetComponent<T>(), asset, field,
                  fmt::format("needs a template with a {} on its root", TypeName(typeid(T))));
}

void DemandParticles(const CharacterSheet& sheet) {
    DemandTemplateWith<ParticleSystem>(sheet.StartParticle(), sheet, "_startParticle");
    DemandTemplateWith<ParticleSystem>(sheet.LoopParticle(), sheet, "_loopParticle");
    DemandTemplateWith<ParticleSystem>(sheet.EndParticle(), sheet, "_endParticle");
}

void CheckCharacter(const CharacterSheet& sheet) {
    // Asked of each character, whatever the switch below adds. Find is called on the clone, so it
    // has to wait until the clone is known to exist.
    if (DemandTemplateWith<Animator>(sheet.TeamUpClone(), sheet, "_teamUpClone")) {
        Demand(!!sheet.TeamUpClone()->Find("Facing/Pose/Torso"), sheet, "_teamUpClone", "must extend bodies/velmar");
    }
    switch (sheet.Character()) {
        case ECharacter::Torvel:
        case ECharacter::Mirek:
            DemandParticles(sheet);
            break;
        // The loop particle is demanded twice on purpose: its root must carry both the
        // ParticleSystem and the aura's controller.
        case ECharacter::Quillan:
            DemandParticles(sheet);
            DemandTemplateWith<AuraParticleController>(sheet.LoopParticle(), sheet, "_loopParticle");
            DemandTemplateWith<PlayerDamageArea>(sheet.EvasionSpecialObject(), sheet, "_evasionSpecialObject");
            break;
        case ECharacter::Ostrak:
            DemandTemplateWith<PlayerDamageArea>(sheet.EvasionSpecialObject(), sheet, "_evasionSpecialObject");
            // Here the start particle may be empty, and if set it is an animated template and not
            // a ParticleSystem. The test for empty comes first so that a missing one is not
            // reported.
            if (sheet.StartParticle() && DemandTemplateWith<Animator>(sheet.StartParticle(), sheet, "_startParticle")) {
                Demand(sheet.StartParticle()->GetComponent<Animator>()->HasState("EvadeLoop"), sheet, "_startParticle",
                       "its animator needs the state EvadeLoop");
            }
            break;
        default:
            break;
    }
}

// The capsule must be on the root, while the slow controller may sit deeper and be inactive. The
// chain stops at an empty reference before anything is called on it.
void CheckVoid(const HolloxEvasionConfig& config) {
    DemandTemplateWith<ProjectileBase>(config.Projectile, config, "Projectile");
    Demand(config.VoidBehaviour && config.VoidBehaviour->GetComponent<CapsuleCollider>() &&
               config.VoidBehaviour->GetComponentInChildren<VoidSlowController>(Search::IncludeInactive),
           config, "VoidBehaviour", "needs a CapsuleCollider, and a VoidSlowController below it");
    Demand(config.Void && config.Void->VisualEffect(), config, "Void", "needs a visual");
}

const CheckRule evasions("evasions", [](const Content&) {
    for (const Ref<CharacterSheet>& sheet : GlobalStatsManager::AllCharacters()) CheckCharacter(*sheet);
    OstrakEvasionConfig::Config();
    if (const auto config = HolloxEvasionConfig::Config()) CheckVoid(*config);
    if (const auto config = VennickEvasionConfig::Config()) {
        DemandTemplateWith<ProjectileBase>(config->Projectile, *config, "Projectile");
        Demand(config->Interval > 0, *config, "Interval", "must be above 0, or the spin never ends");
    }
});

}  // namespace
