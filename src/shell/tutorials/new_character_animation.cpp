/*
 * Announces a new crew member on a full-screen overlay. PlayAnimation fills in the portrait and
 * the name, switches the overlay on, hands its parts to the shared PlayReveal and switches it off
 * again when that is done.
 */
#include "shell/tutorials/new_character_animation.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "shell/tutorials/new_character_tutorial_unlocker.h"
#include "shell/ui/reveal.h"
#include "shell/ui/unlock_animation.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(NewCharacterAnimation) {
    FIELD(_group);
    FIELD(_background);
    FIELD(_characterIcon);
    FIELD(_labelText);
    FIELD(_nameText);
}

namespace {
}  // namespace

void NewCharacterAnimation::OnCreate() {
    // The effect works on a copy, so other images with the same material are untouched.
    // `_ownMaterial` owns the copy, and `_material` only refers to it, so the two must be replaced
    // together.
    _ownMaterial = Material::CopyOf(_characterIcon->GetMaterial());
    _material = Ref<Material>(_ownMaterial.get());
    _characterIcon->SetMaterial(_material);
}

Tween NewCharacterAnimation::UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float scale) {
    // The leading `::` picks the free function; without it the method would call itself.
    return ::UnlockAnimation(target, material, scale);
}

RevealParts NewCharacterAnimation::Parts() {
    return {Ref<SceneObject>(&Owner()), _group, _background, _characterIcon, _labelText, _nameText, _material};
}

Routine NewCharacterAnimation::PlayAnimation(Ref<NewCharacterTutorialUnlocker> unlocker,
                                             std::shared_ptr<CharacterSave> character) {
    const int index = static_cast<int>(character->Character);
    const auto& sounds = Sound::Instance()->CharacterUnlock;
    // A character past the end of the sound list is announced without a sound.
    if (index < std::ssize(sounds)) StringSoundExtension::Play(sounds[index]);
    const Ref<CharacterSheet> sheet = GlobalStatsManager::AllCharacters().at(index);
    _characterIcon->SetSprite(sheet->NoBorderPortraitSprite());
    RichTextExtentions::SetLocalizedText(_nameText, sheet->NameTag());
    // Handed to the reveal to be called later, when the unlocker may be gone, hence the test.
    const Action<> lightTheCrewBadge = [unlocker] {
        if (unlocker) unlocker->CheckCharacterScreenNotification(true);
    };
    Owner().SetActive(true);  // The first activation gives the icon a material of its own.
    // Must follow the activation: Parts copies `_material`, which is empty until OnCreate has run.
    const RevealParts parts = Parts();
    co_await PlayReveal(parts, lightTheCrewBadge);
    Owner().SetActive(false);
}
