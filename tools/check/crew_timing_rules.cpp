// The crew screen holds the input for fixed times while a heart or the unlock card plays: a clip of another length
// is either cut short by the next tap or leaves the player waiting on a still picture.
#include <cmath>

#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "progress/characters/character_card.h"
#include "shell/characters/character_screen.h"

namespace {

void DemandClip(const Inspection& here, const Ref<Animator>& animator, std::string_view state, float seconds) {
    const Ref<AnimatorController> controller = animator ? animator->Controller() : Ref<AnimatorController>();
    if (!controller) return;  // The crew screen's own rule asks for the animator.
    const auto& clips = controller->Graph().clips;
    const auto clip = std::ranges::find(clips, state, &AnimationClip::name);
    if (clip == clips.end()) return;
    here.Demand(std::abs(clip->length - seconds) < 0.01f,
                fmt::format("\"{}\" lasts {} s, but the screen waits {} s for it", state, clip->length, seconds));
}

const CheckRule crewTiming("crew screen timing", [](const Content& content) {
    content.ForEach<CharacterScreen>([](const std::string& file, CharacterScreen& screen) {
        const Inspection here(fmt::format("{}: {}", file, screen.Owner().Name()));
        for (const auto& heart : FieldOf<std::vector<Ref<SceneObject>>>(screen, "_upgradeHearts")) {
            if (heart) DemandClip(here.At("_upgradeHearts"), heart->GetComponent<Animator>(), "Enter", CharacterScreen::LevelUpSeconds);
        }
        const auto& card = FieldOf<Ref<CharacterCard>>(screen, "_charCardUnlock");
        if (card) DemandClip(here.At("_charCardUnlock"), card->GetAnimator(), "UnlockCharacterCard", CharacterScreen::UnlockSeconds);
    });
});

}  // namespace
