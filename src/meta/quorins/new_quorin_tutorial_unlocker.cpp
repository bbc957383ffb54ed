/*
 * Collects the unlocked Quorins whose reveal is still due and plays a given list of them in turn.
 * Enabling the component only asks the tutorial manager to check; the reveals start when
 * WaitAnimations is run.
 */
#include "meta/quorins/new_quorin_tutorial_unlocker.h"

#include "engine/assets/resources.h"
#include "engine/reflection/describe.h"
#include "meta/quorins/new_quorin_animation.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"

REGISTER_TYPE(NewQuorinTutorialUnlocker) {}

void NewQuorinTutorialUnlocker::OnEnable() { NewTutorialUnlockManager::ForceCheckForTutorials(); }

// The returned reference is to a member that the next call clears and refills.
const std::vector<std::shared_ptr<RuntimeQuorin>>& NewQuorinTutorialUnlocker::GetAnimationsToPlay() {
    _animationsToPlay.clear();
    for (const auto& quorin : GlobalStatsManager::GetPlayerSave().RuntimeQuorins()) {
        if (quorin->IsUnlocked() && !quorin->HasPlayedAnimation()) _animationsToPlay.push_back(quorin);
    }
    return _animationsToPlay;
}

// Takes its own copy of the list, since it runs over many frames in which GetAnimationsToPlay may
// refill the member. Three Quorins get two pauses, with none after the last.
Routine NewQuorinTutorialUnlocker::WaitAnimations(std::vector<std::shared_ptr<RuntimeQuorin>> quorins) {
    for (size_t i = 0; i < quorins.size(); ++i) {
        co_await PlayQuorinAnimation(quorins[i]->Data());
        quorins[i]->PlayAnimation();
        if (i + 1 < quorins.size()) co_await Seconds(0.5f);
    }
}

Routine NewQuorinTutorialUnlocker::PlayQuorinAnimation(Ref<QuorinData> data) {
    // A finished reveal destroys its own object, so the reference is tested on each call.
    if (!_newQuorinAnimation) {
        const Ref<SceneObject> reveal = Instantiate(Resources::LoadTemplate("QuorinAnimation"), Ref<SceneObject>(&Owner()));
        _newQuorinAnimation = reveal->GetComponent<NewQuorinAnimation>();
    }
    co_await _newQuorinAnimation->PlayAnimation(data);
}
