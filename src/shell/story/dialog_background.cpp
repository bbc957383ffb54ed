/*
 * Shows and hides the cinematic frame of a cutscene by starting tweens and remembering the state
 * they lead to. SetBackground leaves the change to Enable or Disable, which give back one tween to
 * wait for, and then stores the state that the next call compares itself with. A flowchart gets
 * here through SetDialogBackground, which first waits out any loading; the player gets here
 * through the skip button, which also ends the cutscene. LateUpdate reads the same state to seat
 * the dialogue box on the lower bar.
 */
#include "shell/story/dialog_background.h"

#include "engine/assets/resources.h"
#include "engine/core/statics.h"
#include "engine/flowchart/dialogue_panel.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "run/loading/global_loading_manager.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/cutscene_trigger.h"
#include "utils/collections/external_routine.h"

namespace {

struct DisplayInUse {
    Ref<DialogBackground> display;
};

// The later of two tweens, of which either may be empty.
Tween Later(const Tween& first, const Tween& second) { return second.IsActive() ? second : first; }

}  // namespace

REGISTER_TYPE(DialogBackground) {
    FIELD(_primaryPlates);
    FIELD(_secondaryPlates);
    FIELD(_primaryCanvasGroup);
    FIELD(_secondaryCanvasGroup);
    FIELD(_plateCanvas);
    FIELD(_upperBar);
    FIELD(_lowerBar);
    FIELD(_dialogOffset);
    FIELD(_tweenDuration);
    FIELD(_skipButton);
    METHOD(OnSkip);
}

// Unlike GetDisplay, this never makes the frame: the result is empty until something has asked for
// the display.
Ref<DialogBackground> DialogBackground::ActiveItem() { return Static<DisplayInUse>().display; }

Ref<DialogBackground> DialogBackground::GetDisplay() {
    Ref<DialogBackground>& display = Static<DisplayInUse>().display;
    // The new object is switched off at once, so that nothing shows before SetBackground has put
    // the bars and plates in their starting places.
    if (!display) {
        const Ref<SceneObject> object = Instantiate(Resources::LoadTemplate("Prefabs/DialogBackground"));
        object->SetActive(false);
        object->SetName("DialogBackground");
        display = object->GetComponent<DialogBackground>();
    }
    return display;
}

void DialogBackground::OnCreate() {
    // Under the dialogue box, over all of the run.
    _plateCanvas->SetSortingLayerName("UI");
    Owner().SetActive(false);
    _skipButton->OnClick().AddListener(Bind(this, &DialogBackground::OnSkip));
}

void DialogBackground::SetPlates(const std::vector<Ref<Image>>& plates, Ref<Sprite> sprite) {
    for (const Ref<Image>& plate : plates) plate->SetSprite(sprite);
}

void DialogBackground::SetBackground(bool enable, Ref<Sprite> newPlate, Action<> onComplete) {
    if (enable) {
        // Enable comes before the activation, so the bars already stand outside and a new plate is
        // already clear when the frame appears.
        const Tween last = Enable(newPlate);
        Owner().SetActive(true);
        if (last.IsActive()) {
            last.OnComplete(std::move(onComplete));
        } else {
            onComplete();
        }
    } else {
        const Tween last = Disable();
        const Ref<SceneObject> self = Owner();
        // Runs when the last tween ends, or at once if nothing had to move. The object is held by
        // reference and tested, as it may be gone by then.
        const Action<> finish = [self, onComplete = std::move(onComplete)] {
            if (self) self->SetActive(false);
            onComplete();
        };
        if (last.IsActive()) {
            last.OnComplete(finish);
        } else {
            finish();
        }
    }
    // Written only after Enable or Disable has run, since both decide what to animate from the
    // state before this call.
    _isLetterboxEnabled = enable;
    _currentEnvironment = enable ? newPlate : nullptr;
}

Tween DialogBackground::Enable(Ref<Sprite> newPlate) {
    const Ref<CutsceneTrigger> playing = CutsceneTrigger::Current();
    // Asked anew on every enable, so the button follows the cutscene that is playing now and stays
    // hidden when there is none.
    _skipButton->Owner().SetActive(playing && playing->CanShowSkipButton());
    _isSkipping = false;

    Tween last;
    // Bars that are already in stay where they are, so a mere change of plate does not slide them
    // again. With bars 100 high, the upper one starts at y 100 and the lower one at -100, and both
    // slide to 0.
    if (!_isLetterboxEnabled) {
        KillTweens(_upperBar);
        KillTweens(_lowerBar);
        _upperBar->SetAnchoredPosition({0, _upperBar->Size().y});
        _lowerBar->SetAnchoredPosition({0, -_lowerBar->Size().y});
        TweenAnchoredPosition(_upperBar, {0, 0}, _tweenDuration);
        last = TweenAnchoredPosition(_lowerBar, {0, 0}, _tweenDuration);
    }
    // With no new plate to show, the caller waits for the bars alone, or for nothing if they were
    // in already.
    if (!newPlate || newPlate == _currentEnvironment) return last;

    KillTweens(_primaryCanvasGroup);
    KillTweens(_secondaryCanvasGroup);
    // First plate: there is nothing to fade from, so only the primary group is used. Its fade
    // lasts as long as the slide of the bars and starts after it, so it can stand for both.
    if (!_currentEnvironment) {
        SetPlates(_primaryPlates, newPlate);
        _secondaryCanvasGroup->Owner().SetActive(false);
        _primaryCanvasGroup->SetAlpha(0);
        _secondaryCanvasGroup->SetAlpha(0);
        return TweenAlpha(_primaryCanvasGroup, 1, _tweenDuration);
    }
    // The old plate lies on top, and fades out as the new one comes up under it.
    SetPlates(_secondaryPlates, _currentEnvironment);
    _secondaryCanvasGroup->Owner().SetActive(true);
    // The old plate goes on from the alpha it had reached, so a change in the middle of a fade
    // does not jump: at 0.6 it fades from 0.6. This must be read before the primary group is set
    // to 0 below.
    _secondaryCanvasGroup->SetAlpha(_primaryCanvasGroup->Alpha());
    SetPlates(_primaryPlates, newPlate);
    _primaryCanvasGroup->SetAlpha(0);
    const Ref<SceneObject> secondary = _secondaryCanvasGroup->Owner();
    TweenAlpha(_secondaryCanvasGroup, 0, _tweenDuration).SetEase(EEase::Linear).OnComplete([secondary] {
        if (secondary) secondary->SetActive(false);
    });
    // Both fades are linear and equally long, so from a full plate the two alphas add up to 1
    // throughout: a quarter of the way in, the old one is at 0.75 and the new one at 0.25.
    return TweenAlpha(_primaryCanvasGroup, 1, _tweenDuration).SetEase(EEase::Linear);
}

Tween DialogBackground::Disable() {
    Tween last;
    // The bars leave from wherever they stand, so a frame taken away while still sliding in turns
    // back without a jump.
    if (_isLetterboxEnabled) {
        KillTweens(_upperBar);
        KillTweens(_lowerBar);
        TweenAnchoredPosition(_upperBar, {0, _upperBar->Size().y}, _tweenDuration);
        last = TweenAnchoredPosition(_lowerBar, {0, -_lowerBar->Size().y}, _tweenDuration);
    }
    if (_currentEnvironment) {
        KillTweens(_primaryCanvasGroup);
        KillTweens(_secondaryCanvasGroup);
        TweenAlpha(_secondaryCanvasGroup, 0, _tweenDuration);
        // The plate's fade is preferred when it is active, as it starts last and takes as long as
        // the bars; otherwise the tween of the bars is kept.
        last = Later(last, TweenAlpha(_primaryCanvasGroup, 0, _tweenDuration));
    }
    return last;
}

void DialogBackground::LateUpdate() {
    const Ref<DialoguePanel> panel = DialoguePanel::Active();
    // The flag drops as soon as the frame starts to leave, so the box is not dragged down with the
    // departing bar.
    if (!panel || !_isLetterboxEnabled) return;
    const Ref<RectTransform> box = panel->Box();
    // With a bar 100 high and an offset of 12, the box sits at 112 when the bar is in, and at 62
    // when the bar is halfway, at y -50.
    const float top = _lowerBar->AnchoredPosition().y + _lowerBar->Size().y + _dialogOffset;
    box->SetAnchoredPosition({box->AnchoredPosition().x, top});
}

void DialogBackground::OnSkip() {
    if (_isSkipping || !_isLetterboxEnabled) return;
    // Stays set until the next Enable, so one showing of the frame can be skipped only once.
    _isSkipping = true;
    SetBackground(false, nullptr, nullptr);
    const Ref<CutsceneTrigger> playing = CutsceneTrigger::Current();
    if (!playing) return;
    // Told as the scene's own end, so that whoever waits for it (a boss's portal) hears of it.
    playing->ForceEndFlowchart();
    playing->FlowchartInstance()->RaiseCutsceneEnd();
}

REGISTER_TYPE(SetDialogBackground) {
    BASE(FlowCommand);
    FIELD(_enable);
    FIELD(_environmentPlate);
}

void SetDialogBackground::OnEnter() {
    if (!GlobalLoadingManager::Instance()->IsLoading()) return SetVisuals();
    const auto self = std::static_pointer_cast<SetDialogBackground>(shared_from_this());
    // The command is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A captured one would go with the lambda, which is a temporary and does not last until
    // the first resumption. The shared pointer keeps the command alive meanwhile.
    ExternalRoutine::StartRoutine([](std::shared_ptr<SetDialogBackground> command) -> Routine {
        while (GlobalLoadingManager::Instance()->IsLoading()) co_await NextFrame();
        co_await Seconds(0.5f);
        command->SetVisuals();
    }(self));
}

void SetDialogBackground::SetVisuals() {
    // Exactly one path continues the flowchart: the callback when the frame comes in, or the
    // direct call below when it goes. Passing Continue in both cases would continue twice on a
    // disable.
    const Action<> onComplete = _enable ? Bind(this, &SetDialogBackground::Continue) : Action<>();
    DialogBackground::GetDisplay()->SetBackground(_enable, _environmentPlate, onComplete);
    if (!_enable) Continue();
}
