/*
 * Runs passes that gather unlock animations from several menu components, play them in turn under
 * a blocker, then ask TutorialController for the matching tutorials. Update starts a pass whenever
 * _hasChecked is false, which OnEnable and ForceCheckNextFrame bring about. A pass waits for
 * loading to end, then fills _cachedEnumerators and _cachedTutorials. TutorialController polls
 * IsBusy, so both _isChecking and _isAnimating must fall before the popups it holds back can show.
 */
#include "shell/tutorials/new_tutorial_unlock_manager.h"

#include "engine/reflection/describe.h"
#include "meta/map/level_screen_controller.h"
#include "meta/map/level_selection_manager.h"
#include "meta/quorins/new_quorin_tutorial_unlocker.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/services/blocker_service.h"
#include "run/loading/global_loading_manager.h"
#include "run/scene_instance.h"
#include "shell/menu/main_screen_manager.h"
#include "shell/tutorials/new_area_tutorial_unlocker.h"
#include "shell/tutorials/new_character_tutorial_unlocker.h"
#include "shell/tutorials/tutorial_controller.h"

REGISTER_TYPE(NewTutorialUnlockManager) {
    FIELD(_levelScreenController);
    FIELD(_newAreaTutorialUnlocker);
    FIELD(_newCharacterTutorialUnlocker);
    FIELD(_newQuorinTutorialUnlocker);
    FIELD(_mainScreenManager);
}

namespace {
constexpr const char* BlockerKey = "NEW_TUTORIALS";

bool IsActive(const Ref<Component>& component) { return component && component->Owner().IsActive(); }
}  // namespace

Ref<NewTutorialUnlockManager> NewTutorialUnlockManager::Instance() {
    return SceneInstance<NewTutorialUnlockManager>(Search::IncludeInactive);
}

void NewTutorialUnlockManager::ForceCheckForTutorials() {
    const Ref<NewTutorialUnlockManager> manager = Instance();
    if (manager && manager->Owner().IsActive()) manager->ForceCheckNextFrame();
}

void NewTutorialUnlockManager::ForceCheckNextFrame() {
    _isChecking = true;
    _hasChecked = false;
}

void NewTutorialUnlockManager::CheckForTutorials() { StartRoutine(WaitForLoading()); }

ETutorialKey NewTutorialUnlockManager::GetTutorialForArea(int area) {
    // The names run one ahead of the numbers: area 1 gives areaUnlocked2. Area 0 and those above 3
    // give none, which PlayTutorial ignores.
    switch (area) {
        case 1: return ETutorialKey::areaUnlocked2;
        case 2: return ETutorialKey::areaUnlocked3;
        case 3: return ETutorialKey::areaUnlocked4;
        default: return ETutorialKey::none;
    }
}

void NewTutorialUnlockManager::OnEnable() {
    // Busy at once, so that a tutorial waiting its turn does not slip in before the first pass.
    _isChecking = true;
    _hasChecked = false;
}

void NewTutorialUnlockManager::OnDisable() {
    StopAllRoutines();
    // What a stopped pass held must not stay held.
    if (const Ref<BlockerService> blocker = BlockerService::Instance(); blocker && _isAnimating) blocker->HideBlocker(BlockerKey);
    // A stopped pass never reaches the lines that clear these flags. Instance finds inactive
    // managers too, so a flag left set would keep TutorialController waiting.
    _isAnimating = false;
    _isChecking = false;
}

void NewTutorialUnlockManager::Update() {
    if (_hasChecked) return;
    // Two passes at once would fill the same two lists, so a request during a pass is only noted.
    // _hasChecked is set so that this happens once; the end of the pass clears it again and the
    // next Update starts over.
    if (_isAnimating) {
        _checkAgainWhenFinished = true;
        _hasChecked = true;
        return;
    }
    StartRoutine(WaitForLoading());
    _hasChecked = true;
}

Routine NewTutorialUnlockManager::WaitForLoading() {
    while (GlobalLoadingManager::Instance()->IsLoading()) co_await NextFrame();
    co_await WaitForAllTutorials();
}

Routine NewTutorialUnlockManager::WaitForAllTutorials() {
    _isAnimating = true;
    _cachedTutorials.clear();
    _cachedEnumerators.clear();
    // Read once, before the pass first waits, so that all the hub's steps agree. True also means
    // that _mainScreenManager is set, which the market and quest steps rely on.
    const bool hubActive = IsActive(_mainScreenManager);

    if (hubActive && _newCharacterTutorialUnlocker) {
        const auto characters = _newCharacterTutorialUnlocker->GetAnimationsToPlay();
        if (!characters.empty()) _cachedEnumerators.push_back(_newCharacterTutorialUnlocker->WaitAnimations(characters));
    }
    if (hubActive && _newQuorinTutorialUnlocker) {
        const auto quorins = _newQuorinTutorialUnlocker->GetAnimationsToPlay();
        if (!quorins.empty()) _cachedEnumerators.push_back(_newQuorinTutorialUnlocker->WaitAnimations(quorins));
    }
    if (IsActive(_newAreaTutorialUnlocker)) {
        const auto areas = _newAreaTutorialUnlocker->GetAnimationsToPlay();
        if (!areas.empty()) {
            for (const AreaAnimation& area : areas) {
                // A skipped area still goes to the routine below, but brings no tutorial.
                if (!area.WillSkip) _cachedTutorials.push_back(GetTutorialForArea(static_cast<int>(area.Save->Area)));
            }
            _cachedEnumerators.push_back(_newAreaTutorialUnlocker->WaitAreaAnimations(areas));
        }
    }
    if (const Ref<LevelSelectionManager> selection =
            _levelScreenController ? _levelScreenController->CurrentLevelSelection() : Ref<LevelSelectionManager>()) {
        if (selection->CanPlayUnlockPatrolsAnimation()) {
            _cachedEnumerators.push_back(selection->AnimatePatrolsButtonUnlock());
            _cachedTutorials.push_back(ETutorialKey::patrols);
        }
        if (selection->CanPlayUnlockQuorinDungeonsAnimation()) {
            _cachedEnumerators.push_back(selection->AnimateQuorinDungeonsButtonUnlock());
            _cachedTutorials.push_back(ETutorialKey::quorinDungeonUnlocked);
        }
    }
    if (hubActive && _mainScreenManager->CanPlayUnlockMarketAnimation()) {
        _cachedEnumerators.push_back(_mainScreenManager->AnimateMarketButton());
        _cachedTutorials.push_back(ETutorialKey::shop);
    }
    if (hubActive && _mainScreenManager->CanPlayUnlockDailyQuestsAnimation()) {
        _cachedEnumerators.push_back(_mainScreenManager->AnimateDailyQuestsButton());
        _cachedTutorials.push_back(ETutorialKey::dailyQuests);
    }

    // Each tutorial gathered above comes with a routine, so when this list is empty there is
    // nothing to ask for either.
    if (!_cachedEnumerators.empty()) {
        BlockerService::Instance()->ShowBlocker(BlockerKey, true);
        co_await Seconds(0.5f);
        for (Routine& routine : _cachedEnumerators) co_await std::move(routine);
        _cachedEnumerators.clear();
        BlockerService::Instance()->HideBlocker(BlockerKey);
    }
    // PlayTutorial drops keys already seen or queued. The flags fall below with no further wait,
    // which lets the queued popups through.
    for (const ETutorialKey key : _cachedTutorials) TutorialController::Instance().PlayTutorial(key);

    _isAnimating = false;
    if (std::exchange(_checkAgainWhenFinished, false)) _hasChecked = false;
    _isChecking = false;
}
