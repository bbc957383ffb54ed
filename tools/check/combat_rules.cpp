/*
 * Checks that the content a fight relies on is complete: texts, effects, bodies that take damage,
 * character sheets and the scenes' shared systems. Each rule is a constant built from a name and a
 * function over the content. Some walk the components in the content's files, others load assets
 * by type. A failed check is logged and the rule goes on, so one run can show many faults.
 */
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/camera/camera_point_controller.h"
#include "combat/camera/screen_shake_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/collision_system.h"
#include "combat/damage/health_controller.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/animation_effect_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "combat/feedback/damage_effect_config.h"
#include "combat/feedback/time_controller.h"
#include "combat/projectiles/projectiles_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "progress/characters/character_sheet.h"
#include "shell/ui/on_animation_finish.h"

namespace {

// For rules on a component in a file; the log line names the file, then the component's object,
// then the rule.
void DemandOf(bool holds, const std::string& file, const Component& component, std::string_view rule) {
    if (!holds) Log::Error("{}: {}: {}", file, component.Owner().Name(), rule);
}

// Inactive objects count as well, so a part that starts switched off is still found.
template <class T>
size_t CountIn(const SceneObject& root) {
    return root.GetComponentsInChildren<T>(Search::IncludeInactive).size();
}

const CheckRule texts("combat texts", [](const Content&) {
    DemandText("a dodged hit", "dodge");
    for (const EElement element : ElementsTable::Elements()) {
        // none is the absence of an element and has no name to show.
        if (element != EElement::none) DemandText("the name of an element", EnumName(element));
    }
});

const CheckRule effects("effects", [](const Content& content) {
    const DamageEffectConfig& config = *DamageEffectConfig::Config();
    Demand(config.NumAngles >= 1, config, "NumAngles", "must be at least 1");

    for (const auto& data : Resources::LoadAll<EffectData>()) {
        const auto visual = data->VisualEffect();
        // An effect without a visual passes; one that has a visual needs the controller on the
        // root itself, since children are not searched here.
        Demand(!visual || visual->GetComponent<EffectControllerBase>(), *data, "_visualEffect",
               "needs an effect controller on its root");
    }
    content.ForEach<AnimationEffectController>([](const std::string& file, AnimationEffectController& effect) {
        const auto animator = effect.GetComponentInChildren<Animator>(Search::IncludeInactive);
        // All three parts are needed, and the order matters: a missing animator ends the test
        // before it is dereferenced.
        DemandOf(animator && animator->HasState("Default") && animator->GetBehaviour<OnAnimationFinish>(), file, effect,
                 "needs an animator with the state \"Default\" and a state with an OnAnimationFinish");
    });
});

const CheckRule damageables("damageables", [](const Content& content) {
    content.ForEach<StatsController>([](const std::string& file, StatsController& stats) {
        DemandOf(static_cast<bool>(stats.Health()), file, stats, "the stats need a _health");
        // Anything that isn't a character is held to the health rule alone and leaves here; the
        // checks below are for characters.
        if (!stats.IsCharacter()) {
            DemandOf(static_cast<bool>(stats.Health().As<AIHealthController>()), file, stats,
                     "a destructible needs an AIHealthController");
            return;
        }
        // The first half rejects a character with no hub at all; without it, two nulls would
        // compare equal and pass.
        DemandOf(stats.Data() && stats.Data() == stats.GetComponent<CharacterDataController>(), file, stats,
                 "a character's stats and hub must be on one object");
        DemandOf(static_cast<bool>(stats.GetComponent<Rigidbody>()), file, stats, "a character needs a Rigidbody");

        const auto colliders = stats.Owner().GetComponentsInChildren<Collider>(Search::IncludeInactive);
        const auto isTargeted = [](const Ref<Collider>& collider) {
            return collider->Owner().Layer() == Layers::NameToLayer("Enemy");
        };
        // None is allowed too: the limit is against a second collider on that layer, counted over
        // the whole character, inactive parts included.
        DemandOf(std::ranges::count_if(colliders, isTargeted) <= 1, file, stats,
                 "only one collider may be on the layer Enemy");
    });
    content.ForEach<HitCollider>([](const std::string& file, HitCollider& hurtbox) {
        // The count includes this hurtbox, so 1 means that it has no other beside it.
        DemandOf(hurtbox.Owner().GetComponents<HitCollider>().size() == 1 && hurtbox.GetComponent<Collider>(), file,
                 hurtbox, "a hurtbox needs a collider, and an object of its own");
        DemandOf(hurtbox.Data() || hurtbox.Stats(), file, hurtbox, "a hurtbox needs _data or _stats");
        // Applies only when _data is set; a hurtbox with only _stats may sit at any depth.
        DemandOf(!hurtbox.Data() || hurtbox.Owner().Parent() == &hurtbox.Data()->Owner(), file, hurtbox,
                 "a hurtbox must be a direct child of its character");
    });
});

const CheckRule sheets("character sheets in a fight", [](const Content&) {
    for (const auto& sheet : Resources::LoadAll<CharacterSheet>()) {
        // Any bonus other than 0 counts, negative ones included. Sheets that aren't enemies may
        // have them.
        const bool growsWithLevel = sheet->LifeBonus() != 0 || sheet->PrecisionBonus() != 0 || sheet->CriticalBonus() != 0;
        Demand(!sheet->IsEnemy() || !growsWithLevel, *sheet, "_lifeBonus, _precisionBonus, _criticalBonus",
               "must be 0, or the enemy grows with a Velmar's level");
    }
});

const CheckRule systems("combat systems", [](const Content& content) {
    for (const auto& [file, isScene, root] : content.trees) {
        // Gameplay is checked even if its file holds no StatsController. Any other scene counts as
        // a fight only when it has one, so a menu scene is skipped, and so are trees that aren't
        // scenes.
        if (!isScene || (file != "scenes/Gameplay" && CountIn<StatsController>(*root) == 0)) continue;
        const std::array counts = {CountIn<CollisionSystem>(*root),       CountIn<ProjectilesManager>(*root),
                                   CountIn<EffectsManager>(*root),        CountIn<TimeController>(*root),
                                   CountIn<CameraPointController>(*root), CountIn<ScreenShakeController>(*root)};
        // Both a missing part and a doubled one fail: counts of 1, 1, 1, 1, 1, 2 give one error
        // for the scene, as do 0, 1, 1, 1, 1, 1.
        if (std::ranges::any_of(counts, [](size_t count) { return count != 1; })) {
            Log::Error("{}: a scene with a fight needs each part of run/combat_systems once", file);
        }
    }
});

}  // namespace
