/*
 * Runs the reveal of one Quorin from start to end, holding the player's character still meanwhile
 * if a run is going on. A pickup message reaches OnCollectLootQuorin, which wakes the hidden
 * object and starts PlayAnimation; other code can also await PlayAnimation directly. The object
 * serves for a single reveal, since the routine destroys it at the end.
 */
#include "meta/quorins/new_quorin_animation.h"

#include "combat/characters/character_data_controller.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "events/event_validator.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/static_event_router.h"
#include "shell/ui/reveal.h"
#include "shell/ui/unlock_animation.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(NewQuorinAnimation) {
    FIELD(_group);
    FIELD(_background);
    FIELD(_quorinIcon);
    FIELD(_labelText);
    FIELD(_nameText);
    FIELD(_material);
}

namespace {
}  // namespace

void NewQuorinAnimation::OnCreate() {
    // Without an assigned material the icon gets a copy, so that changes made during the reveal
    // stay off the material it shared. _ownMaterial keeps the copy alive while _material merely
    // refers to it.
    if (!_material) {
        _ownMaterial = Material::CopyOf(_quorinIcon->GetMaterial());
        _material = Ref<Material>(_ownMaterial.get());
        _quorinIcon->SetMaterial(_material);
    }
    StaticEventRouter::OnCollectLootQuorin().Register(
        Validated(_messageCollection, Bind(this, &NewQuorinAnimation::OnCollectLootQuorin)));
    Owner().SetActive(false);
}

// A reveal that goes with its scene before the pickup must not hear the pickups of a later run.
void NewQuorinAnimation::OnDestroy() {
    _messageCollection.Void();
    // Releases the character also when the object goes in the middle of a reveal, before
    // PlayAnimation could do so.
    SetBlocked(false);
}

void NewQuorinAnimation::OnCollectLootQuorin(const MessageTypes::CollectLootQuorin& loot) {
    Owner().SetActive(true);
    StartRoutine(PlayAnimation(loot.quorin));
    // The menu's unlocker makes this same call on the saved Quorin after its own reveal.
    if (const auto quorin = GlobalStatsManager::GetQuorin(loot.quorin)) quorin->PlayAnimation();
}

void NewQuorinAnimation::SetBlocked(bool blocked) {
    const auto run = GameplaySceneInitializer::Instance();
    // Outside a run there is no character to hold, so a reveal in the menu passes through here
    // without effect.
    if (!run || !run->PlayerData()) return;
    blocked ? run->PlayerData()->BlockCharacter(Ref<NewQuorinAnimation>(this))
            : run->PlayerData()->ReleaseCharacter(Ref<NewQuorinAnimation>(this));
}

RevealParts NewQuorinAnimation::Parts() {
    return {Ref<SceneObject>(&Owner()), _group, _background, _quorinIcon, _labelText, _nameText, _material};
}

Tween NewQuorinAnimation::UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float startScale) {
    // The leading :: picks the free function; without it the method would call itself.
    return ::UnlockAnimation(target, material, startScale);
}

Routine NewQuorinAnimation::PlayAnimation(Ref<QuorinData> data) {
    StringSoundExtension::Play(Sound::Instance()->QuorinUnlock);
    SetBlocked(true);
    _quorinIcon->SetSprite(data->Icon());
    RichTextExtentions::SetLocalizedText(_nameText, data->NameTag());
    const Action<> nothing;
    Owner().SetActive(true);  // The first activation gives the icon a material of its own.
    const RevealParts parts = Parts();
    co_await PlayReveal(parts, nothing);

    // The registration is dropped before the object is destroyed, so no further pickup can start a
    // reveal on it.
    _messageCollection.Void();
    SetBlocked(false);
    Destroy(Ref<Object>(&Owner()));
}
