/*
 * Registers a rule that walks the bosses, life bars and two-handed weapon controllers in the
 * content and logs an error for each demand they fail. CheckBoss settles the references that the
 * rest relies on, bundles them into a Boss and passes it down from script to stage to action,
 * while an Inspection carries the name of the place and grows with each level. Demand returns
 * whether its condition held, so a check can stop where the next line would read something that is
 * missing. Private fields are read by name through FieldOf, which throws if the name or the type
 * does not match.
 */
#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "enemies/bosses/arena_anchor.h"
#include "enemies/bosses/boss_ai.h"
#include "enemies/bosses/boss_weapon_controller.h"
#include "enemies/bosses/boss_weapons_controller.h"
#include "enemies/bosses/death/boss_fendrel_death_routine.h"
#include "enemies/bosses/death/boss_melqo_death_routine.h"
#include "enemies/bosses/death/boss_tank_death_routine.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "run/hud/lifebar_canvas.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "progress/characters/character_sheet.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

using ObjectRef = Ref<SceneObject>;

// At this speed a boss can step over the arena's centre between two corrections, back and forth for ever.
constexpr float OvershootSpeed = 15;

// Holds references and owns nothing, so it must not outlive the brain, controller and sheet it was
// built from. CheckBoss makes one on its stack and hands it down by reference.
struct Boss {
    BossAI& brain;
    const BossWeaponController& controller;
    const CharacterSheet& sheet;

    // Passes an object outside the boss's own hierarchy, or one inside it that carries an
    // ArenaAnchor. An empty reference fails, so callers need no null check of their own.
    bool StaysPut(const ObjectRef& object) const {
        return object && (!object->IsChildOf(brain.Owner()) || object->GetComponent<ArenaAnchor>());
    }
    // Shifts where enemy sets are demanded: with this on, CheckElement wants them on the element's
    // entry, and a spawn action accepts a base boss without them.
    bool InElementMode() const { return FieldOf<bool>(controller, "_useElementForEverything"); }
};

// Serves both a changeElement action and the controller's current element. The entry is demanded
// in either mode; the shield and the enemy sets matter in element mode alone.
void CheckElement(const Inspection& place, const Boss& boss, EElement element) {
    const auto& entries = FieldOf<std::vector<ElementConfiguration>>(boss.controller, "_elements");
    // Compares by the Element of the entries and takes the first match. The demand below must
    // return on a miss, because the end iterator may not be dereferenced.
    const auto entry = std::ranges::find(entries, element, &ElementConfiguration::Element);
    if (!place.Demand(entry != entries.end(), "_elements needs an entry for " + EnumName(element))) return;
    if (!boss.InElementMode()) return;
    // Returning here also keeps an empty _shieldParticle out of the search below, where an empty
    // slot in _elementalShields would count as a match.
    if (!place.Demand(entry->ShieldParticle() && !entry->EnemiesSets().empty(),
                      "in element mode, an element needs _shieldParticle and _enemiesSets")) {
        return;
    }
    // A show stops only the listed shields, so one left out would keep going after the boss is out again.
    const auto& shields = FieldOf<std::vector<Ref<ParticleSystem>>>(boss.controller, "_elementalShields");
    place.Demand(std::ranges::find(shields, entry->ShieldParticle()) != shields.end(),
                 "the _shieldParticle of " + EnumName(element) + " must be one of _elementalShields");
}

// The dash feels for walls a little ahead of a circle over the feet; a body that reaches beyond that would strike the
// wall first and push against it until the dash ends.
void CheckDashBody(const Inspection& place, const Boss& boss) {
    // A trigger does not collide, so it is turned down like a missing collider. The return
    // protects the reads of offset and radius below.
    const auto body = boss.brain.GetComponent<CircleCollider>();
    if (!place.Demand(body && !body->IsTrigger(), "a boss that dashes needs a solid CircleCollider on its root")) return;
    const float reach = BossWeaponController::DashRadius + BossWeaponController::DashReach;
    // The farthest point of the body from the centre of the dash circle is the distance between
    // the two centres plus the body's radius. With a reach of 1, a body of radius 0.6 may sit up
    // to 0.4 away from that centre.
    place.Demand(Distance(body->Offset(), Vec2(0, BossWeaponController::DashHeight)) + body->Radius() <= reach,
                 fmt::format("the CircleCollider must lie within {} of the point {} above the feet", reach,
                             BossWeaponController::DashHeight));
}

// Covers the four actions that fire. The weapon index has to be proven before it is used to read
// the fire mode, and the projectile before its components are asked for, hence the two early
// returns; a bad hand or a missing vfx is logged and the check goes on.
void CheckShots(const Inspection& place, const Boss& boss, const BossActionData& action) {
    // The signed size lets a negative index be compared as it is. Against an unsigned size, -1
    // would turn into a huge number.
    const auto hands = std::ssize(FieldOf<std::vector<ObjectRef>>(boss.controller, "_customShotOrigins"));
    // A random hand is checked as hand 1, so it needs two origins at least: with a single origin,
    // 1 < 1 fails.
    const int lastHand = action.HandIndex() == BossActionData::RandomHand ? 1 : action.HandIndex();
    place.Demand(lastHand >= 0 && lastHand < hands, "handIndex must name one of _customShotOrigins");
    place.Demand(action.Action() != EBossStage::automaticShot || action.Vfx(), "needs a vfx as its tell");

    const auto& weapons = boss.sheet.StartEquipedWeapons();
    const int index = action.WeaponIndex();
    if (!place.Demand(index >= 0 && index < std::ssize(weapons), "weaponIndex must name an equipped weapon")) return;
    const ObjectRef projectile = action.Projectile();
    if (!place.Demand(projectile, "needs a projectile")) return;
    const EWeaponFireMode mode = weapons[index]->FireMode();
    // A grenadeRain demands a mortar shell whatever the weapon's fire mode, so this test has to
    // come before the one for Homing. A grenadeRain with a Homing weapon is meant to end up here.
    if (mode == EWeaponFireMode::Mortar || action.Action() == EBossStage::grenadeRain) {
        place.Demand(projectile->GetComponent<ProjectileMortar>(), "the projectile must be a ProjectileMortar");
    } else if (mode == EWeaponFireMode::Homing) {
        place.Demand(projectile->GetComponent<ProjectileHoming>(), "the projectile must be a ProjectileHoming");
    } else {
        // Fire modes other than Mortar and Homing, Beam and Charge among them, fall through to
        // here.
        place.Demand(projectile->GetComponent<ProjectileDefault>(), "the projectile must be a ProjectileDefault");
    }
}

void CheckAction(const Inspection& place, const Boss& boss, const BossActionData& action) {
    const auto& animator = FieldOf<Ref<Animator>>(boss.controller, "_bossAnimator");
    // The controller itself names the states that an action plays, so no second list has to be
    // kept in step here.
    for (const std::string& state : boss.controller.StatesPlayedBy(action.Action())) {
        place.Demand(animator->HasState(state), "the animator lacks the state " + state);
    }
    switch (action.Action()) {
        case EBossStage::angleBurst:
        case EBossStage::automaticShot:
        case EBossStage::grenadeRain:
        case EBossStage::spinAttack:
            CheckShots(place, boss, action);
            break;
        case EBossStage::spawn:
            place.Demand(boss.StaysPut(boss.brain.BaseBoss().Transform()), "_baseBoss._transform must stay put");
            // In element mode the sets are demanded of the element's entry by CheckElement, so an
            // empty list on the base boss passes.
            place.Demand(boss.InElementMode() || !boss.brain.BaseBoss().EnemiesSets().empty(),
                         "_baseBoss._enemiesSets is empty");
            break;
        case EBossStage::returnToCenter:
            // Both bounds are strict: 0 and 15 fail, 14.9 passes. The text of the message repeats
            // the value of OvershootSpeed and has to change with it.
            place.Demand(action.Speed1() > 0 && action.Speed1() < OvershootSpeed, "speed1 must lie between 0 and 15");
            break;
        case EBossStage::multipleDash:
            // Unlike returnToCenter, a dash has no upper limit on its speed here.
            place.Demand(action.Speed1() > 0, "speed1 must be above 0");
            CheckDashBody(place, boss);
            break;
        case EBossStage::changeElement:
            CheckElement(place, boss, action.Element());
            place.Demand(FieldOf<ObjectRef>(boss.controller, "_effectPoint"), "_effectPoint is empty");
            break;
        default:
            // Actions without a case of their own pass. The condition is false for elementalShot
            // alone, so a stage that uses it is reported.
            place.Demand(action.Action() != EBossStage::elementalShot, "elementalShot never ends");
    }
}

void CheckStage(const Inspection& place, const Boss& boss, const BossTankGrebbleStage& stage) {
    const auto& actions = stage.Actions();
    // The test for an empty list comes first because front() on an empty vector is undefined. An
    // empty stage gets this one error, and the loop below has nothing to do.
    place.Demand(!actions.empty() && actions.front().Action() == EBossStage::idle,
                 "must open with an idle, which is what the boss repeats during a cutscene");
    // Follows the boss's visibility through the list, so the last hide or show decides. Hide,
    // show, hide ends hidden and fails; hide, hide, show passes, since one show ends both.
    bool isHidden = false;
    for (size_t i = 0; i < actions.size(); ++i) {
        CheckAction(place.At(fmt::format("_actions[{}]", i)), boss, actions[i]);
        if (actions[i].Action() == EBossStage::hide) isHidden = true;
        if (actions[i].Action() == EBossStage::show) isHidden = false;
    }
    // The flag starts afresh with each stage, so a show that opens the next stage does not make up
    // for a hide left open in this one.
    place.Demand(!isHidden, "every hide needs a show after it");
}

void CheckScript(const Inspection& file, const Boss& boss) {
    const auto& stages = boss.brain.Stages();
    // back() below needs at least one stage, so an empty script ends the check here, and the
    // armour and the current element are not looked at.
    if (!file.Demand(!stages.empty(), "BossAI._stages is empty")) return;
    // Places nest through At, so a fault in the first action of the second stage is logged under
    // the boss's name followed by _stages[1]: _actions[0].
    for (size_t i = 0; i < stages.size(); ++i) CheckStage(file.At(fmt::format("_stages[{}]", i)), boss, stages[i]);
    // Stages before the last are free to end in another way or at another health.
    file.Demand(stages.back().StageChange() == EBossStageChange::health && stages.back().HealthPercentage() == 0,
                "the last stage must end by health, at 0");
    // A value at or beyond the number of stages, such as 3 with three stages, counts as armour
    // that does not break, and neither reference is needed then.
    if (FieldOf<int>(boss.brain, "_stateToChangeGraphics") < std::ssize(stages)) {
        file.Demand(FieldOf<ObjectRef>(boss.brain, "_breakEffect") &&
                        FieldOf<Ref<AnimatorController>>(boss.brain, "_brokenAnimator"),
                    "armour that breaks needs _breakEffect and _brokenAnimator");
    }
    // The changeElement actions cover the elements that the boss switches to; this covers the one
    // that is set on the controller.
    if (boss.InElementMode()) CheckElement(file, boss, boss.controller.CurrentElement());
}

void CheckDeath(const Inspection& file, const Boss& boss, const StatsController& stats) {
    const auto death = boss.brain.GetComponentInChildren<BossDeathRoutine>(Search::IncludeInactive);
    if (!file.Demand(death, "a boss needs a death routine")) return;
    // FieldOf throws if the routine's type lacks the field, so a field that belongs to one kind of
    // routine is asked for after As has settled the kind. The name serves both as the key and as
    // the place in the log.
    const auto demandTemplate = [&](std::string_view field) {
        file.At(field).Demand(FieldOf<ObjectRef>(*death, field), "is empty");
    };
    demandTemplate("_smallExplosion");
    demandTemplate("_bigExplosion");
    // A tank's routine is done here, because the demands on _animator below do not apply to it.
    if (death.As<BossTankDeathRoutine>()) {
        demandTemplate("_lastExplosion");
        return;
    }
    const auto& animator = FieldOf<Ref<Animator>>(*death, "_animator");
    file.Demand(animator && animator->HasState("Death"), "the death routine needs an _animator with the state Death");
    if (death.As<BossMelqoDeathRoutine>()) {
        file.Demand(boss.StaysPut(FieldOf<ObjectRef>(*death, "_arenaCenter")), "_arenaCenter must stay put");
    } else if (death.As<BossFendrelDeathRoutine>()) {
        demandTemplate("_fallingRocks");
        file.Demand(!FieldOf<bool>(stats, "_destroyOnDeath"), "_destroyOnDeath would end this death routine early");
    }
}

// The first demand has to stay first and return, as the lines after it dereference the hub, its
// stats and the controller.
void CheckBoss(const std::string& name, BossAI& brain) {
    const Inspection file(name);
    const auto hub = brain.GetComponent<CharacterDataController>();
    const auto& controller = FieldOf<Ref<BossWeaponController>>(brain, "_weaponController");
    if (!file.Demand(hub && hub->Stats() && controller, "a boss needs a hub, stats and a _weaponController")) return;
    // The controller must sit on a direct child of the brain's object. Sharing that object fails,
    // and so does hanging deeper below it.
    file.Demand(controller->Owner().Parent() == &brain.Owner(), "the weapon controller needs a child of its own");
    file.Demand(hub->Stats()->IsBoss(), "StatsController.notBoss must be false");
    // IsWired compares the target's id as well as the method's name, so a call to TakeHit on some
    // other component does not count.
    file.Demand(IsWired(hub->Stats()->OnTakeDamage, brain, "TakeHit"), "OnTakeDamage must call BossAI.TakeHit");
    file.Demand(IsWired(hub->OnCharacterLoad(), *controller, "OnLoadCharacter"),
                "_onCharacterLoad must call the weapon controller's OnLoadCharacter");

    // The demands above hold for base templates too. Those below read the sheet, which a base does
    // not have.
    if (!hub->DefaultCharacter()) return;  // A base for other templates.
    const Boss boss{brain, *controller, *hub->DefaultCharacter()};
    DemandText(file.At("the sheet's nameTag").Where(), boss.sheet.NameTag());
    file.Demand(boss.StaysPut(FieldOf<ObjectRef>(*controller, "_center")), "_center must stay put");
    // The boss sets these as it acts; an animator that reads none of one stays in the state that it left.
    const auto& body = FieldOf<Ref<Animator>>(*controller, "_bossAnimator");
    // An empty animator fails once for each of the five names, since the test for it is repeated
    // inside the loop.
    for (const char* parameter : {"Idle", "Hit", "Shot", "HandIndex", "Hidden"}) {
        file.Demand(body && body->HasParameter(parameter),
                    fmt::format("the _bossAnimator needs a transition on the parameter {}", parameter));
    }
    // This animator is optional: a boss without one passes.
    if (const auto& shield = FieldOf<Ref<Animator>>(*controller, "_shieldAnimator")) {
        file.Demand(shield->HasState("Hidden") && shield->HasState("Activate") && shield->HasState("Deactivate"),
                    "_shieldAnimator needs the states Hidden, Activate and Deactivate");
    }
    CheckScript(file, boss);
    CheckDeath(file, boss, *hub->Stats());
}

// Starts from the weapons controller and not from a BossAI, so it reaches bosses that have no
// brain. The first two demands come before the sheet is looked for and therefore bind base
// templates as well.
void CheckTwoHandedBoss(const std::string& name, BossWeaponsController& controller) {
    const Inspection file(name);
    file.Demand(FieldOf<std::vector<ObjectRef>>(controller, "_customShotOrigins").size() == 2, "needs two hands");
    file.Demand(FieldOf<ObjectRef>(controller, "_specialProjectile"), "_specialProjectile is empty");
    const auto hub = controller.GetComponentInParent<CharacterDataController>(Search::IncludeInactive);
    if (!hub || !hub->DefaultCharacter()) return;
    const auto& weapons = hub->DefaultCharacter()->StartEquipedWeapons();
    file.Demand(weapons.size() == 2, "the sheet needs two weapons");
    // Runs even if the number of weapons is wrong, so one bad count does not hide a bad rate.
    for (const auto& weapon : weapons) {
        file.Demand(weapon->FireRate() > 0 && weapon->BurstSize() > 0 && weapon->BurstFireRate() > 0,
                    "each weapon needs _fireRate, _burstSize and _burstFireRate above 0");
    }
}

// A boss's life bar shows the name of the boss it follows.
void CheckLifebar(const std::string& name, const LifebarCanvas& bar) {
    // The way leads from the bar to its stats, to the hub on the same object and on to the sheet.
    // A bar that breaks off on this way, or whose stats are not a boss's, is skipped without an
    // error.
    const auto& stats = FieldOf<Ref<StatsController>>(bar, "_stats");
    const auto hub = stats ? stats->GetComponent<CharacterDataController>() : nullptr;
    if (!hub || !hub->DefaultCharacter() || !stats->IsBoss()) return;
    const std::string& tag = hub->DefaultCharacter()->NameTag();
    const auto labels = bar.Owner().GetComponentsInChildren<TextMeshLocalizer>(Search::IncludeInactive);
    // Compares text codes and not translated text, so the language plays no part. One matching
    // label is enough, even on an inactive object.
    Inspection(name).Demand(std::ranges::any_of(labels, [&](const auto& label) { return label->TextCode() == tag; }),
                            "the boss's life bar must show its name, " + tag);
}

// The three walks are independent: a boss that CheckBoss gives up on early still has its life bar
// and its weapons controller checked.
const CheckRule bosses("bosses", [](const Content& content) {
    content.ForEach<BossAI>(CheckBoss);
    content.ForEach<LifebarCanvas>(CheckLifebar);
    content.ForEach<BossWeaponsController>(CheckTwoHandedBoss);
});

}  // namespace
