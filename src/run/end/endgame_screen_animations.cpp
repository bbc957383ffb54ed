/*
 * Plays the numbers, loot and buttons of the end screen as a chain of routines. AnimateRewards
 * runs the main sequence, and AnimateDouble recounts after a doubling. Pause and the counting
 * routine both watch _skip, which Update sets on a press. The flag stays set, so one press hurries
 * all the waits and counts that remain, and the final values still appear.
 */
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "meta/allegiance/allegiance_bar_tooltip.h"
#include "meta/market/double_rewards_widget.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/audio/sound.h"
#include "progress/helpers/saturating.h"
#include "run/end/endgame_screen_manager.h"
#include "run/loot/display/loot_display.h"

namespace {

constexpr float CountSeconds = 1;
constexpr float EmphasisScale = 1.35f;

void ShowNumber(Ref<Label> label, int number) { label->SetText(std::to_string(number)); }

}  // namespace

void EndgameScreenManager::Update() {
    // Read outside the condition below, where a pressed pointer would short-circuit the call.
    const bool submitted = _submit.Down();
    if (!Input::PrimaryPointer().pressed && !submitted) return;
    _skip = true;
    _allegianceBar->StopAnimations();
}

Routine EndgameScreenManager::AnimateRewards(int allegianceBefore) {
    ShowNumber(_allegianceEarnedText, 0);
    ShowNumber(_softCurrencyText, 0);
    if (_hardCurrencyText) _hardCurrencyText->SetText("-");
    ShowAllegianceGain(allegianceBefore);
    // Only ShowConfirmButton at the end of this routine brings the button back, so a new step must
    // not return early.
    _confirmationButton->Owner().SetActive(false);
    if (_doubleRewardsWidget) {
        // Once the widget has been enabled, which shows its button.
        co_await NextFrame();
        _doubleRewardsWidget->ChangeDoubleRewardsButtonVisibility(false, false);
    }
    co_await Pause(0.25f);

    if (_allegianceEarned > 0) {
        // This count is awaited to its end. The two currency counts below are only started, so the
        // next step begins half a second later while they still run.
        co_await NewCycleTextValueRoutine(_allegianceEarnedText, 0, _allegianceEarned, Sound::Instance()->RewardVelmarCount);
        co_await Pause(0.5f);
    }
    if (_softCurrencyEarned > 0) {
        StartRoutine(NewCycleTextValueRoutine(_softCurrencyText, 0, _softCurrencyEarned, Sound::Instance()->RewardBountyCount));
        co_await Pause(0.5f);
    }
    if (_hardCurrencyEarned > 0) {
        // The label needs no check here: TallyCurrency adds to this counter only if the label
        // exists.
        StartRoutine(NewCycleTextValueRoutine(_hardCurrencyText, 0, _hardCurrencyEarned, Sound::Instance()->RewardBountyCount));
        co_await Pause(0.5f);
    }
    if (!_lootUIElements.empty()) {
        co_await ShowLootRoutine();
        co_await Pause(0.5f);
    }

    // Until here the label showed the level from before the gain. Levels start at zero in the data
    // and at one on the screen.
    ShowNumber(_allegianceLevelText, GetAllegianceData(SaturatingAdd(allegianceBefore, _allegianceEarned)).Level + 1);
    if (_mayDouble && _doubleRewardsWidget) {
        const auto& refreshables = *RefreshablesConfiguration::Instance();
        if (refreshables.GetCurrentAvailableFreeUses(_doubleRewardsWidget->RefreshableId) > 0) {
            _doubleRewardsWidget->AnimateDoubleRewardsButton();
        } else {
            _doubleRewardsWidget->AnimateDoubleRewardsRemaining();
        }
        co_await Pause(0.15f);
    }
    ShowConfirmButton();
}

void EndgameScreenManager::ShowAllegianceGain(int allegianceBefore) {
    ShowNumber(_allegianceLevelText, GetAllegianceData(allegianceBefore).Level + 1);
    _allegianceBar->Show(_allegianceEarned, false, 0);
    PopulateQuorins(_allegianceEarned);
}

void EndgameScreenManager::ShowConfirmButton() {
    SceneObject& button = _confirmationButton->Owner();
    button.SetActive(true);
    // A slide still under way is finished first, so that the position read next is the resting
    // place. Read halfway, it would leave the button short of its place for good.
    CompleteTweens(button);
    const Vec3 place = button.LocalPosition();
    button.SetLocalPosition(place - Vec3(10, 0, 0));
    TweenLocalPosition(button, place, 0.5f);
}

Routine EndgameScreenManager::AnimateDouble(int allegianceBefore) {
    ShowAllegianceGain(allegianceBefore);
    StartRoutine(StampAndCount(_x2Allegiance, _allegianceEarnedText, _allegianceEarned, Sound::Instance()->RewardVelmarCount));
    co_await Pause(0.1f);
    StartRoutine(StampAndCount(_x2Soft, _softCurrencyText, _softCurrencyEarned, ""));
}

Routine EndgameScreenManager::StampAndCount(Ref<SceneObject> mark, Ref<Label> label, int earned, std::string sound) {
    if (mark) {
        mark->SetActive(true);
        mark->SetLocalScale(Vec3(EmphasisScale));
        co_await TweenScale(mark, 1, 0.25f).SetEase(EEase::InQuad);
    }
    // With 40 earned the label counts from 40 to 80; a sum too large for an int stops at the
    // limit.
    co_await NewCycleTextValueRoutine(label, earned, SaturatingAdd(earned, earned), sound);
}

Routine EndgameScreenManager::NewCycleTextValueRoutine(Ref<Label> label, int start, int target, std::string sound) {
    if (!_skip) {
        // An earlier shrink of the same label would otherwise go on and fight the new scale.
        KillTweens(label->Owner());
        label->Owner().SetLocalScale(Vec3(EmphasisScale));
    }
    for (float timer = 0; !_skip && timer < CountSeconds; timer += Time::Delta()) {
        // The count starts slowly and speeds up: from 0 to 200, half the time shows 50, not 100.
        const float progress = Ease(EEase::InQuad, timer / CountSeconds);
        ShowNumber(label, ToInt(Lerp(static_cast<float>(start), static_cast<float>(target), progress)));
        StringSoundExtension::Play(sound);
        co_await NextFrame();
    }
    TweenScale(label->Owner(), 1, 0.15f);
    // When skipped, the loop ends or is never entered, and this line alone brings the label to its
    // target.
    ShowNumber(label, target);
}

Routine EndgameScreenManager::ShowLootRoutine() {
    for (size_t row = 0; row < _lootUIElements.size(); ++row) {
        // Row and icon are matched by index, which holds because CreateLootIcons sorts the rows
        // before it makes one icon for each.
        if (_ingredientsEarned.at(row).DropType == ELootType::Recipe) continue;
        StartRoutine(_lootUIElements[row]->BagToIngredientAnimation());
        if (!_skip) co_await Pause(0.1f);
    }
}

// A wait that a tap cuts short.
Routine EndgameScreenManager::Pause(float seconds) {
    for (float timer = 0; !_skip && timer < seconds; timer += Time::Delta()) co_await NextFrame();
}
