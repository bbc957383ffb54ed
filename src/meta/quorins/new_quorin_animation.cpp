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
constexpr float SlideDistance = 15;
constexpr float PopScale = 1.25f;
}  // namespace

void NewQuorinAnimation::OnCreate() {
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
    SetBlocked(false);
}

void NewQuorinAnimation::OnCollectLootQuorin(const MessageTypes::CollectLootQuorin& loot) {
    Owner().SetActive(true);
    StartRoutine(PlayAnimation(loot.quorin));
    if (const auto quorin = GlobalStatsManager::GetQuorin(loot.quorin)) quorin->PlayAnimation();
}

void NewQuorinAnimation::SetBlocked(bool blocked) {
    const auto run = GameplaySceneInitializer::Instance();
    if (!run || !run->PlayerData()) return;
    blocked ? run->PlayerData()->BlockCharacter(Ref<NewQuorinAnimation>(this))
            : run->PlayerData()->ReleaseCharacter(Ref<NewQuorinAnimation>(this));
}

void NewQuorinAnimation::StopTweens() {
    for (const Ref<Object> target : {Ref<Object>(_group), Ref<Object>(_quorinIcon), Ref<Object>(_labelText),
                                     Ref<Object>(_nameText), Ref<Object>(_material), Ref<Object>(_background)}) {
        KillTweens(target);
    }
    KillTweens(Ref<Object>(&_quorinIcon->Owner()));
    KillTweens(Ref<Object>(&_labelText->Owner()));
    KillTweens(Ref<Object>(&_nameText->Owner()));
}

Tween NewQuorinAnimation::UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float startScale) {
    return ::UnlockAnimation(target, material, startScale);
}

Routine NewQuorinAnimation::PlayAnimation(Ref<QuorinData> data) {
    StringSoundExtension::Play(Sound::Instance()->QuorinUnlock);
    SetBlocked(true);
    const Ref<RectTransform> nameRect = RectTransform::Of(_nameText->Owner());
    const Vec2 labelPosition = _labelText->AnchoredPosition();
    const Vec2 namePosition = nameRect->AnchoredPosition();
    const float backgroundAlpha = _background->GetColor().a;
    Owner().SetActive(true);
    StopTweens();
    for (const Ref<SceneObject> part : {Ref<SceneObject>(&_background->Owner()), Ref<SceneObject>(&_quorinIcon->Owner()),
                                        Ref<SceneObject>(&_labelText->Owner()), Ref<SceneObject>(&_nameText->Owner())}) {
        part->SetActive(false);
    }
    _group->SetAlpha(1);
    Color transparent = _background->GetColor();
    transparent.a = 0;
    _background->SetColor(transparent);
    _quorinIcon->SetSprite(data->Icon());
    _labelText->SetAnchoredPosition(labelPosition + Vec2(SlideDistance, 0));
    nameRect->SetAnchoredPosition(namePosition + Vec2(SlideDistance, 0));
    RichTextExtentions::SetLocalizedText(_nameText, data->NameTag());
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

    _quorinIcon->Owner().SetActive(true);
    UnlockAnimation(Ref<SceneObject>(&_quorinIcon->Owner()), _material, PopScale);
    co_await Seconds(2);

    co_await TweenAlpha(_group, 0, 0.66f);

    _messageCollection.Void();
    SetBlocked(false);
    Destroy(Ref<Object>(&Owner()));
}
