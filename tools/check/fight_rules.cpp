// What a fight needs beyond the rules of characters and weapons: the player, bodies, destructibles, the blasts of
// shells and missiles, bursts and the gameplay view.

#include "check/enemies/inspection.h"
#include "check/progress/demands.h"
#include "check/rule.h"
#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/health_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/feedback/damage_screen_effect.h"
#include "combat/hazards/area_explosion.h"
#include "combat/hazards/spikes_controller.h"
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "enemies/evasions/evasion_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/graphics/virtual_camera.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/ordering/orderable_sprite_entity.h"

namespace {

// One file can hold several components of a kind, so the name of the owning object is added to
// tell them apart in the log.
Inspection At(const std::string& file, const Component& component) {
    return Inspection(fmt::format("{}: {}", file, component.Owner().Name()));
}

const CheckRule player("the player", [](const Content& content) {
    content.ForEach<PlayerHealthController>([](const std::string& file, const PlayerHealthController& health) {
        const Inspection inspection = At(file, health);
        const auto stats = health.GetComponent<StatsController>();
        // The stats must be on the same object as the health. Without them there are no flags to
        // read, hence the return.
        if (!inspection.Demand(stats, "the player's health needs stats on its object")) return;
        // A deactivated player loses its routines, and with them its footsteps and the holds they would release.
        inspection.Demand(!FieldOf<bool>(*stats, "_destroyOnDeath"), "_destroyOnDeath must be false for the player");
        inspection.Demand(FieldOf<bool>(*stats, "_waitForDeathAnimation"), "_waitForDeathAnimation must be on");
    });
});

const CheckRule destructibles("destructibles", [](const Content& content) {
    content.ForEach<StatsController>([](const std::string& file, const StatsController& stats) {
        // Stats that belong to a character are left to other rules. What remains is held to two
        // absences: no effect after death and no hub.
        if (stats.IsCharacter()) return;
        const Inspection inspection = At(file, stats);
        inspection.Demand(!FieldOf<Ref<EffectData>>(stats, "_postDeathEffect"),
                          "a destructible has no _postDeathEffect");
        // Traps and pushes take anything with a hub for a character.
        inspection.Demand(!stats.GetComponent<CharacterDataController>(), "a destructible has no hub");
    });
});

// The parts that shots are built from leave their blast to the shots.
bool IsPart(const std::string& file) { return file.starts_with("templates/projectiles/parts/"); }

// Follows a chain from the blast to its AreaExplosion and on to the spikes, and stops at the first
// missing link, because the next one is read from it. A part returns before the first demand, so
// it may go without a blast, and one that it does have is not looked into.
void CheckBlast(const std::string& file, const Inspection& inspection, Ref<SceneObject> blast) {
    if (IsPart(file) || !inspection.Demand(blast, "needs an _explosion")) return;
    const auto area = blast->GetComponent<AreaExplosion>();
    if (!inspection.Demand(area, "the _explosion needs an AreaExplosion at its root")) return;
    // A bad lifetime is logged without a return, since the spikes can still be read.
    inspection.Demand(FieldOf<float>(*area, "_lifetime") > 0, "the _explosion's _lifetime must be above 0");
    const auto spikes = FieldOf<Ref<SpikesController>>(*area, "_spikes");
    if (!inspection.Demand(spikes, "the _explosion's AreaExplosion needs _spikes")) return;
    // Two flags that differ mean that exactly one is set. Both on would spare neither side or
    // both, and both off likewise, so equal flags fail.
    inspection.Demand(FieldOf<bool>(*spikes, "_enemyArea") != FieldOf<bool>(*spikes, "_playerArea"),
                      "the _explosion's spikes must spare exactly one side");
}

// A decay is held to its range only if the projectile has the matching kind of shot. One left over
// on a projectile that neither pierces nor ricochets passes.
void CheckDecays(const Inspection& inspection, const ProjectileBase& projectile) {
    const auto& own = FieldOf<ProjectileModifiers>(projectile, "_ownModifiers");
    // Both ends are allowed. At 0.8, a shot of 100 damage goes on with 80; at 1.2 it would gain
    // damage, which fails. A NaN fails as well, since its comparisons are false.
    const auto kept = [](float fraction) { return fraction >= 0 && fraction <= 1; };
    inspection.Demand(!own.IsPiercingShot() || kept(own.PiercingShotDamageDecay()),
                      "_ownModifiers._piercingShotDamageDecay is the fraction kept, from 0 to 1");
    inspection.Demand(!own.IsRicochetShot() || kept(own.RicochetShotDamageDecay()),
                      "_ownModifiers._ricochetShotDamageDecay is the fraction kept, from 0 to 1");
}

const CheckRule blasts("projectiles' blasts and decays", [](const Content& content) {
    content.ForEach<ProjectileMortar>([](const std::string& file, const ProjectileMortar& shell) {
        CheckBlast(file, At(file, shell), FieldOf<Ref<SceneObject>>(shell, "_explosion"));
    });
    content.ForEach<ProjectileHoming>([](const std::string& file, const ProjectileHoming& missile) {
        CheckBlast(file, At(file, missile), FieldOf<Ref<SceneObject>>(missile, "_explosion"));
    });
    content.ForEach<ProjectileBase>([](const std::string& file, const ProjectileBase& projectile) {
        CheckDecays(At(file, projectile), projectile);
    });
    // Power-ups are assets and not components, so they are loaded through Resources and not found
    // by ForEach. Their decay must be in range whatever their type, unlike a projectile's own
    // modifiers.
    for (const auto& powerUp : Resources::LoadAll<PowerUpData>()) {
        Demand(powerUp->DamageDecay() >= 0 && powerUp->DamageDecay() <= 1, *powerUp, "_damageDecay",
               "is the fraction of damage kept, from 0 to 1");
    }
});

// An animator ignores a parameter that its controller lacks, so a body without one would quietly miss its reaction.
// A boss's body answers to its own actions instead.
const CheckRule bodies("character bodies", [](const Content& content) {
    content.ForEach<CharacterAnimationController>([](const std::string& file,
                                                     const CharacterAnimationController& body) {
        const auto animator = FieldOf<Ref<Animator>>(body, "_animator");
        // Without an animator or a controller there is no graph to search, so such a body is
        // skipped without an error.
        if (FieldOf<bool>(body, "_isBoss") || !animator || !animator->Controller()) return;
        const Inspection inspection = At(file, body);
        const AnimatorGraph& graph = animator->Controller()->Graph();
        // "Hit" is wanted twice, once here as a parameter and once below as a state. The graph
        // looks the two up separately, so having one does not stand in for the other.
        std::vector<std::string> parameters = {"Speed", "Hit", "Crit", "Death"};
        std::vector<std::string> states = {"Hit"};
        // A body that can evade has more to answer to: six parameters and three states in place of
        // four and one.
        if (FieldOf<Ref<EvasionController>>(body, "_evasionController")) {
            parameters.insert(parameters.end(), {"Side", "Evade"});
            states.insert(states.end(), {"EnterPortal", "ExitPortal"});
        }
        for (const std::string& parameter : parameters) {
            inspection.Demand(graph.FindParameter(parameter).has_value(),
                              fmt::format("the body's animator needs the parameter \"{}\"", parameter));
        }
        // Each missing name gets its own error, so a bare controller shows its whole list in one
        // run.
        for (const std::string& state : states) {
            inspection.Demand(graph.FindState(state).has_value(),
                              fmt::format("the body's animator needs the state \"{}\"", state));
        }

        // Aiming up puts the second sprite, the weapon, behind the body.
        const auto order = FieldOf<Ref<OrderableSpriteEntity>>(body, "_orderableSpriteEntity");
        // The sprite order is optional. If there is one, the demand covers the number of sprites;
        // that the body comes before the weapon is not something the count can show.
        if (order) {
            const auto& sprites = FieldOf<std::vector<OrderableSpriteRenderer>>(*order, "_orderableSpriteRenderers");
            inspection.Demand(sprites.size() >= 2, "the sprite order needs the body first and the weapon second");
        }
    });
});

const CheckRule bursts("bursts", [](const Content&) {
    // Sizes of 0 or less pass, and so do those from 1 up: 2.5 is cut down to 2 shots. A size of
    // 0.5 would be cut down to 0 and fails.
    for (const auto& weapon : Resources::LoadAll<WeaponSheet>()) {
        // A burst is cut down to whole shots, so one below a shot fires nothing.
        Demand(weapon->BurstSize() <= 0 || weapon->BurstSize() >= 1, *weapon, "_burstSize", "is never between 0 and 1");
    }
});

const CheckRule gameplayView("gameplay view", [](const Content& content) {
    for (const auto& [file, isScene, root] : content.trees) {
        // The scene is recognised by its path alone, so renaming it means changing the name here
        // too; otherwise the rule finds no match and logs nothing.
        if (file != "scenes/Gameplay") continue;
        // Inactive objects are counted too, so a second effect that is switched off still makes
        // two.
        const size_t effects = root->GetComponentsInChildren<DamageScreenEffect>(Search::IncludeInactive).size();
        if (effects != 1) Log::Error("{}: needs one DamageScreenEffect, but has {}", file, effects);

        const auto cameras = root->GetComponentsInChildren<VirtualCamera>(Search::IncludeInactive);
        if (cameras.size() != 1) Log::Error("{}: needs one VirtualCamera, but has {}", file, cameras.size());
        // Runs whatever the count was: two cameras give the error above and are then each checked,
        // while none leaves just that error.
        for (const auto& camera : cameras) {
            const Inspection inspection = At(file, *camera);
            // A shake moves the view through the camera's noise.
            inspection.Demand(camera->LensSize() < 4.5f, "the VirtualCamera's lensSize must be below 4.5");
            // The reach must be above 0, because a shake works through this noise and a reach of 0
            // would leave the view still.
            inspection.Demand(FieldOf<float>(*camera, "noiseReach") > 0, "the VirtualCamera needs noise to shake");
        }
    }
});

}  // namespace
