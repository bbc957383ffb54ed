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
constexpr float SlideDistance = 15;
constexpr float PopScale = 1.25f;
}  // namespace

void NewCharacterAnimation::OnCreate() {
    _ownMaterial = Material::CopyOf(_characterIcon->GetMaterial());
    _material = Ref<Material>(_ownMaterial.get());
    _characterIcon->SetMaterial(_material);
}

Tween NewCharacterAnimation::UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float scale) {
    return ::UnlockAnimation(target, material, scale);
}

void NewCharacterAnimation::StopTweens() {
    for (const Ref<Object> target : {Ref<Object>(_group), Ref<Object>(_characterIcon), Ref<Object>(_labelText),
                                     Ref<Object>(_nameText), Ref<Object>(_material), Ref<Object>(_background)}) {
        KillTweens(target);
    }
    KillTweens(Ref<Object>(&_characterIcon->Owner()));
    KillTweens(Ref<Object>(&_labelText->Owner()));
    KillTweens(Ref<Object>(&_nameText->Owner()));
}

Routine NewCharacterAnimation::PlayAnimation(Ref<NewCharacterTutorialUnlocker> unlocker,
                                             std::shared_ptr<CharacterSave> character) {
    const int index = static_cast<int>(character->Character);
    const auto& sounds = Sound::Instance()->CharacterUnlock;
    if (index < std::ssize(sounds)) StringSoundExtension::Play(sounds[index]);
    const Ref<RectTransform> nameRect = RectTransform::Of(_nameText->Owner());
    const Vec2 labelPosition = _labelText->AnchoredPosition();
    const Vec2 namePosition = nameRect->AnchoredPosition();
    const float backgroundAlpha = _background->GetColor().a;
    Owner().SetActive(true);
    StopTweens();
    for (const Ref<SceneObject> part : {Ref<SceneObject>(&_background->Owner()), Ref<SceneObject>(&_characterIcon->Owner()),
                                        Ref<SceneObject>(&_labelText->Owner()), Ref<SceneObject>(&_nameText->Owner())}) {
        part->SetActive(false);
    }
    _group->SetAlpha(1);
    Color transparent = _background->GetColor();
    transparent.a = 0;
    _background->SetColor(transparent);
    const Ref<CharacterSheet> sheet = GlobalStatsManager::AllCharacters().at(index);
    _characterIcon->SetSprite(sheet->NoBorderPortraitSprite());
    RichTextExtentions::SetLocalizedText(_nameText, sheet->NameTag());
    _labelText->SetAnchoredPosition(labelPosition + Vec2(SlideDistance, 0));
    nameRect->SetAnchoredPosition(namePosition + Vec2(SlideDistance, 0));
    co_await NextFrame();

    _background->Owner().SetActive(true);
    co_await TweenAlpha(_background, backgroundAlpha, 0.5f);
    co_await Seconds(0.2f);

    _labelText->Owner().SetActive(true);
    TweenAnchoredPosition(_labelText, labelPosition, 0.2f);
    co_await Seconds(0.1f);

    _nameText->Owner().SetActive(true);
    co_await TweenAnchoredPosition(nameRect, namePosition, 0.2f);
    co_await Seconds(0.6f);

    _characterIcon->Owner().SetActive(true);
    UnlockAnimation(Ref<SceneObject>(&_characterIcon->Owner()), _material, PopScale);
    if (unlocker) unlocker->CheckCharacterScreenNotification(true);
    co_await Seconds(2);

    co_await TweenAlpha(_group, 0, 0.66f);
    Owner().SetActive(false);
}
