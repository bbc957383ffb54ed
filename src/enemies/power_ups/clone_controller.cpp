/*
 * Turns a copy of the player into a companion that stays beside its owner. Init strips what should
 * exist once, swaps the body for the character's TeamUpClone, loads the owner's sheet and equips
 * the weapon. From then on LateUpdate ties the position to the owner, and Revive changes the
 * character without building a new body. Init has to run before Revive, which uses the members
 * that it fills.
 */
#include "enemies/power_ups/clone_controller.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/hit_collider.h"
#include "combat/effects/effect_controller_base.h"
#include "combat/hazards/player_damage_area.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/power_ups/orbs_controller.h"
#include "enemies/power_ups/power_up_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "run/hud/game_ui_manager.h"
#include "run/hud/lifebar_canvas.h"
#include "run/interaction/interaction_controller.h"
#include "run/loot/display/gameplat_loot_display.h"
#include "run/loot/drops/drop_attractor.h"
#include "run/messages.h"
#include "run/ordering/orderable_sprite_entity.h"
#include "run/portal/portal_track.h"

REGISTER_TYPE(CloneController) {}

namespace {

// Flattening a point on the unit sphere gives a length between 0 and 1, so the clone may stand
// close to its owner or a full unit away.
Vec3 RandomOffset() { return ToVec3(ToVec2(Random::OnUnitSphere())); }

// Deactivating them as well keeps them from acting in the frame that they have left.
template <class Part>
void DestroyObjectsWith(SceneObject& root) {
    // The whole object goes, not just the part, so a part must sit on an object that the clone can
    // spare.
    for (const Ref<Part>& part : root.GetComponentsInChildren<Part>(Search::IncludeInactive)) {
        part->Owner().SetActive(false);
        Destroy(part->Owner());
    }
}

}  // namespace

void CloneController::Init(Ref<CharacterDataController> owner, Ref<WeaponSheet> weapon) {
    Owner().SetName("TeamUp");
    _owner = owner;
    _data = GetComponent<CharacterDataController>();
    _animationController = _data->Animation();
    _data->Weapons()->SetIsClone(true);
    offset = RandomOffset();
    Owner().SetPosition(owner->Owner().Position() + offset);

    RemovePlayerOnlyParts();
    GetComponentInChildren<HitCollider>()->Owner().SetLayer(Layers::NameToLayer("Untouchable"));

    // The body comes from the character revived into, if there was a revival, or else the selected
    // one; the data loaded below come from the owner's sheet.
    const Ref<CharacterSheet> character =
        GlobalStatsManager::HasRevived() ? GlobalStatsManager::ReviveCharacter() : GlobalStatsManager::SelectedCharacter();
    ReplaceBody(character);
    _data->LoadCharacter(owner->GetCharacterSheet());
    _animationController->SetAnimator(character);

    _data->Weapons()->EquipWeapon(weapon);
    const Ref<SpriteRenderer> weaponSprite = _data->WeaponGraphics()->GetSpriteRenderer();
    weaponSprite->SetSortingLayerName("CharacterFace");
    weaponSprite->SetColor(weaponColor);

    if (const auto hud = FindComponent<GameUIManager>(Search::IncludeInactive)) hud->SetPlayer(Owner());
    AddHandler(Bind(this, &CloneController::ExitPortal));
}

void CloneController::Revive() {
    const Ref<CharacterSheet> character = GlobalStatsManager::ReviveCharacter();
    _data->LoadCharacter(character);
    _animationController->SetAnimator(character);
    _animationController->Revive(character);
}

void CloneController::LateUpdate() {
    // Written anew on every call, so a move made elsewhere does not last; without an owner the
    // clone stays where it is.
    if (_owner) Owner().SetPosition(_owner->Owner().Position() + offset);
}

void CloneController::ExitPortal(const MessageTypes::OnFinishedSectionCameraTransition&) {
    Owner().SetPosition(_owner->Owner().Position() + RandomOffset());
    _data->WeaponGraphics()->ShowWeaponGraphics();
}

void CloneController::ReplaceBody(Ref<CharacterSheet> character) {
    // Fetched before SetAnimator replaces it, as the new body needs its parent and the old one has
    // to be destroyed.
    const Ref<SceneObject> copiedBody = _animationController->GetAnimator()->Owner();
    const Ref<SceneObject> body = Instantiate(character->TeamUpClone(), copiedBody->Parent());
    body->SetSiblingIndex(0);
    copiedBody->SetActive(false);
    Destroy(copiedBody);

    // Every TeamUpClone needs a renderer at this path, and an Animator and a SortingGroup on its
    // root.
    const auto torso = body->Find("Facing/Pose/Torso")->GetComponent<SpriteRenderer>();
    _animationController->SetAnimator(character, torso, body->GetComponent<Animator>());
    // The first entry is pointed at the new body's group, as the copied body is on its way out;
    // the list must not be empty.
    GetComponent<OrderableSpriteEntity>()->OrderableSpriteRenderers().at(0).SpriteRenderer = body->GetComponent<SortingGroup>();
}

void CloneController::RemovePlayerOnlyParts() {
    // What happened to be playing on the player when the copy was made.
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (!child->GetComponent<ParticleSystem>()) continue;
        child->SetActive(false);
        Destroy(child);
    }
    DestroyObjectsWith<EffectControllerBase>(Owner());
    DestroyObjectsWith<PlayerDamageArea>(Owner());

    // These parts serve the player; a second set on the clone would work alongside the first.
    DestroyObjectsWith<InteractionController>(Owner());
    DestroyObjectsWith<PortalTrack>(Owner());
    DestroyObjectsWith<DropAttractor>(Owner());
    DestroyObjectsWith<GameplatLootDisplay>(Owner());
    DestroyObjectsWith<OrbsController>(Owner());
    DestroyObjectsWith<LifebarCanvas>(Owner());
    // The component alone is destroyed: it sits on the clone's own object, which has to stay.
    Destroy(GetComponent<PowerUpController>());
    // It has no feet to bump into walls with, or to set off a story's trigger.
    GetComponent<Collider>()->SetEnabled(false);
}
