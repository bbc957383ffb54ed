/*
 * Switches the look and sound of a memory on and off. SetFlashback drives three things together, a
 * value on the shared material, the vignette's alpha and an audio snapshot, and the vignette's
 * tween is the one that reports the end. One controller is kept in a static slot, which OnCreate
 * or the first call of Instance fills.
 */
#include "shell/story/post_process_controller.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "shell/story/flowchart_audio.h"

namespace {

constexpr const char* Contribution = "_Contribution";

struct SceneEffects {
    Ref<PostProcessController> instance;
};

}  // namespace

REGISTER_TYPE(PostProcessController) {
    FIELD(_material);
    FIELD(_vignette);
    FIELD(_tweenDuration);
    FIELD(_defaultSnapshot);
    // Stories call the form without a callback, under the plain name.
    type.Method("SetFlashback", &PostProcessController::SetFlashbackFromStory);
    METHOD(SetLUT);
    METHOD(ClearAll);
}

Ref<PostProcessController> PostProcessController::Instance() {
    Ref<PostProcessController>& instance = Static<SceneEffects>().instance;
    // Finds a controller whose OnCreate has not filled the slot yet. The result is still empty if
    // the scene has none.
    if (!instance) instance = FindComponent<PostProcessController>();
    if (!instance) Log::Error("Can't find PostProcessController");
    return instance;
}

void PostProcessController::OnCreate() {
    Ref<PostProcessController>& instance = Static<SceneEffects>().instance;
    // A duplicate leaves before it touches the shared material, which the first controller may be
    // using.
    if (instance && instance != this) {
        Destroy(Owner());
        return;
    }
    instance = this;
    // The material is shared, and a scene left in the middle of a memory must not start the next one in it.
    if (_material) _material->SetFloat(Contribution, 0);
    if (_vignette) _vignette->Owner().SetActive(false);
}

void PostProcessController::SetFlashback(bool enable, Action<> onComplete) {
    // Compares with the state asked for last, so a repeated call reports at once even while the
    // first fade is still running.
    if (enable == _isFlashbackEnabled) {
        if (onComplete) onComplete();
        return;
    }
    _isFlashbackEnabled = enable;
    KillTweens(_material);
    KillTweens(_vignette);
    if (enable) {
        AudioSnapshotCommand::StartSnapshot(_defaultSnapshot);
        TweenFloat(_material, Contribution, 1, _tweenDuration);
        _vignette->Owner().SetActive(true);
        _vignette->SetAlpha(0);
        TweenAlpha(_vignette, 1, _tweenDuration).OnComplete(std::move(onComplete));
    } else {
        AudioSnapshotCommand::StopSnapshot(_defaultSnapshot, StopMode::AllowFadeOut, false);
        // The way out takes half as long as the way in: 0.3 seconds for a duration of 0.6. It
        // starts from the value reached so far.
        TweenFloat(_material, Contribution, 0, _tweenDuration / 2);
        const Ref<Image> vignette = _vignette;
        TweenAlpha(_vignette, 0, _tweenDuration / 2).OnComplete([vignette, onComplete = std::move(onComplete)] {
            if (vignette) vignette->Owner().SetActive(false);
            if (onComplete) onComplete();
        });
    }
}

void PostProcessController::SetLUT(Ref<Sprite> texture) { _material->SetTexture("_LUT", texture); }

void PostProcessController::ClearAll() {
    if (_isFlashbackEnabled) SetFlashback(false);
}
