#include "shell/tutorials/tutorial_controller.h"

#include <algorithm>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "meta/allegiance/allegiance_bar_tooltip.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/services/blocker_service.h"
#include "progress/stages/stage_data.h"
#include "run/level/level_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/pause/menu_pause.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/story/cutscene_trigger.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"
#include "shell/tutorials/tutorial_screen.h"
#include "utils/collections/external_routine.h"

namespace {

constexpr const char* InteractKey = "Tutorial";
constexpr float AfterCutscene = 1;
// Between two popups in the menu: long enough to see the screen again, short enough to read as one lesson.
constexpr float CalmBeat = 0.5f;

TutorialSave& Seen() { return GlobalStatsManager::GetPlayerSave().Tutorials(); }

bool Contains(const std::vector<ETutorialKey>& keys, ETutorialKey key) { return std::ranges::find(keys, key) != keys.end(); }

bool IsPatrol() {
    const Ref<StageData> stage = GlobalStatsManager::SelectedStage();
    return stage && stage->GameMode() == EGameMode::patrols;
}

bool RewardHasTheScreen() {
    if (!FindComponent<MainMenuManager>()) return false;
    const Ref<BlockerService> blocker = BlockerService::Instance();
    return AllegianceBarTooltip::AnyShowsAGain() || (blocker && blocker->IsBlocking());
}

// The run is paused: a popup waits until the player comes back to it, so the two never stand one over the other.
bool PauseHasTheScreen() {
    const Ref<Menu_Pause> pause = FindComponent<Menu_Pause>();
    return pause && pause->IsOpen();
}

Ref<StatsController> LevelPlayerStats() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level || !level->Player()) return {};
    const Ref<CharacterDataController> player = level->Player()->GetComponent<CharacterDataController>();
    return player ? player->Stats() : Ref<StatsController>();
}

}  // namespace

TutorialController::TutorialController() : _tutorialData(Resources::Load<TutorialData>("TutorialData")) {}

bool TutorialController::CanPlayTutorial(ETutorialKey key) const { return Seen().CanPlay(EnumName(key)); }

void TutorialController::ConsumeTutorial(ETutorialKey key) { Seen().Consume(EnumName(key)); }

const TutorialDataPair* TutorialController::GetTutorialData(ETutorialKey key) const {
    if (!_tutorialData) return nullptr;
    const auto& pairs = _tutorialData->Tutorials();
    const auto found = std::ranges::find(pairs, key, &TutorialDataPair::Key);
    return found == pairs.end() ? nullptr : &*found;
}

bool TutorialController::HasPassedCondition(ETutorialKey key, int value) const {
    const TutorialDataPair* pair = GetTutorialData(key);
    return pair && value >= pair->Condition;
}

Ref<SceneObject> TutorialController::GetObj(ETutorialLayout layout) {
    static constexpr const char* Templates[] = {"TutorialVertical",   "TutorialHorizontal",      "TutorialGundex",
                                                "TutorialRateUs",     "TutorialSimplePopup",     "TutorialDLCPopup",
                                                "TutorialDLCVennickPopup", "TutorialDLC2Popup", "TutorialDLCHolloxPopup"};
    const auto index = static_cast<size_t>(layout);
    if (index >= std::size(Templates)) return {};
    return Resources::LoadTemplate(Templates[index]);
}

bool TutorialController::HoldsPlayer() const { return _playerStats && !IsPatrol(); }

void TutorialController::PlayTutorial(ETutorialKey key, bool pauseTime, bool canRepeat, bool hasExtraValues,
                                      std::string extraValues) {
    if (key == ETutorialKey::none || Contains(_tutorialList, key)) return;
    if (!canRepeat && !CanPlayTutorial(key)) return;

    _playerStats = LevelPlayerStats();
    if (HoldsPlayer()) _playerStats->CanInteract.Block(InteractKey);

    const bool isFirst = _tutorialList.empty();
    _tutorialList.push_back(key);
    _tutorialTime.push_back(pauseTime);
    _tutorialHasExtraValues.push_back(hasExtraValues);
    _tutorialExtraValues.push_back(extraValues);

    if (isFirst) {
        _inTutorial = true;
        WaitForScene();
    } else if (HoldsPlayer() && FitsHere(key) && !PauseHasTheScreen()) {
        // It opens over the one that shows.
        ShowTutorial(key, pauseTime, hasExtraValues, extraValues);
    } else if (_shown.empty()) {
        // Those before it wait for screens of their own, and nothing may be watching for them since a run ended: this
        // one may fit where the player is.
        _inTutorial = true;
        WaitForScene();
    }
}

void TutorialController::WaitForScene() {
    if (std::exchange(_waiting, true)) return;
    ExternalRoutine::StartRoutine(WaitAndShow());
}

Routine TutorialController::WaitAndShow() {
    co_await NextFrame();
    while (GlobalLoadingManager::Instance()->IsLoading()) co_await NextFrame();
    while (true) {
        const Ref<NewTutorialUnlockManager> onboarding = NewTutorialUnlockManager::Instance();
        if (!onboarding || !onboarding->IsBusy()) break;
        co_await NextFrame();
    }
    // A story scene has the screen to itself; what was asked for during it comes once it has faded.
    if (CutsceneTrigger::Current()) {
        while (CutsceneTrigger::Current()) co_await NextFrame();
        co_await Seconds(AfterCutscene);
    }
    // In the menu: once one fits the screen that is up, after a calm moment when a popup has just closed or the
    // player has just come to the screen.
    bool calm = !Instance()._beatFirst;
    while (true) {
        TutorialController& controller = Instance();
        if (controller._tutorialList.empty()) break;
        // In a run a later popup opens over the one that shows; elsewhere it waits for it. In the menu it also waits
        // for a reward to have its moment, and for what holds the screen (a rank-up, a reveal) to let it go; in a
        // run, for the pause menu to close.
        const bool another = !controller._shown.empty() && !controller.HoldsPlayer();
        if (!controller.AnyFitsHere() || another || RewardHasTheScreen() || PauseHasTheScreen()) {
            calm = false;
            co_await NextFrame();
            continue;
        }
        if (calm || !FindComponent<MainMenuManager>()) break;
        co_await Seconds(CalmBeat);
        calm = true;
    }
    Instance()._beatFirst = false;
    Instance()._waiting = false;
    Instance().ShowHead();
}

bool TutorialController::FitsHere(ETutorialKey key) const {
    const TutorialDataPair* pair = GetTutorialData(key);
    if (!pair || pair->Screens.empty()) return true;
    // A tutorial of the menu waits for the menu.
    const Ref<MainMenuManager> menu = FindComponent<MainMenuManager>();
    return menu && std::ranges::find(pair->Screens, menu->CurrentScreen().to) != pair->Screens.end();
}

bool TutorialController::AnyFitsHere() const {
    return std::ranges::any_of(_tutorialList, [this](ETutorialKey key) { return FitsHere(key); });
}

bool TutorialController::ShowsOrIsDue() const { return !_shown.empty() || AnyFitsHere(); }

void TutorialController::MoveToHead(size_t index) {
    if (index == 0) return;
    const auto toFront = [index](auto& list) {
        auto value = list[index];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        list.insert(list.begin(), value);
    };
    toFront(_tutorialList);
    toFront(_tutorialTime);
    toFront(_tutorialHasExtraValues);
    toFront(_tutorialExtraValues);
}

void TutorialController::ShowHead() {
    if (_tutorialList.empty() || Contains(_shown, _tutorialList.front())) return;
    // A page that takes the player to another screen comes after the others for this one.
    const auto leadsAway = [](ETutorialKey key) { return key == ETutorialKey::gundexArrow; };
    auto fitting = std::ranges::find_if(_tutorialList, [&](ETutorialKey key) { return FitsHere(key) && !leadsAway(key); });
    if (fitting == _tutorialList.end())
        fitting = std::ranges::find_if(_tutorialList, [this](ETutorialKey key) { return FitsHere(key); });
    if (fitting == _tutorialList.end()) return WaitForScene();
    MoveToHead(static_cast<size_t>(fitting - _tutorialList.begin()));
    // A copy: showing may change the lists.
    const std::string extraValues = _tutorialExtraValues.front();
    ShowTutorial(_tutorialList.front(), _tutorialTime.front(), _tutorialHasExtraValues.front(), extraValues);
}

void TutorialController::ShowTutorial(ETutorialKey key, bool pauseTime, bool hasExtraValues,
                                      const std::string& extraValues) {
    const TutorialDataPair* pair = GetTutorialData(key);
    const Ref<SceneObject> popupTemplate = pair ? GetObj(pair->Layout) : Ref<SceneObject>();
    if (!popupTemplate) {
        // Nothing will close it, so it must not stay in the way of the others.
        Log::Warning("The tutorial {} has no popup", EnumName(key));
        return Finish(key, true);
    }
    _shown.push_back(key);
    const Ref<SceneObject> shown = Instantiate(popupTemplate);
    shown->SetName("Tutorial");
    const Ref<TutorialScreen> popup = shown->GetComponent<TutorialScreen>();
    popup->OnLost.AddListener(Bind([key] { Instance().LostTutorial(key); }));
    popup->Show(*pair, pauseTime, hasExtraValues, extraValues)
        .AddListener(Bind([key] { Instance().NextTutorial(key); }));
    if (IsInMenu()) {
        // The count starts again on another screen.
        const EMenuScreen screen = FindComponent<MainMenuManager>()->CurrentScreen().to;
        if (std::exchange(_pageScreen, screen) != screen) _page = 0;
        ++_page;
        popup->ShowAsPage(_page, _page + CountFittingBesides(key));
    }
    ConsumeTutorial(key);
}

void TutorialController::Remove(ETutorialKey key) {
    const auto found = std::ranges::find(_tutorialList, key);
    if (found == _tutorialList.end()) return;
    const auto index = found - _tutorialList.begin();
    _tutorialList.erase(found);
    _tutorialTime.erase(_tutorialTime.begin() + index);
    _tutorialHasExtraValues.erase(_tutorialHasExtraValues.begin() + index);
    _tutorialExtraValues.erase(_tutorialExtraValues.begin() + index);
    std::erase(_shown, key);
}

void TutorialController::NextTutorial(ETutorialKey key) {
    // In the menu the next page for this screen follows at once; the next for another waits a calm moment.
    const bool turnsPage = IsInMenu() && CountFittingBesides(key) > 0;
    if (!turnsPage) _page = 0;
    _beatFirst = !turnsPage && _tutorialList.size() > 1;
    Finish(key, true);
}

bool TutorialController::IsInMenu() const { return !HoldsPlayer() && FindComponent<MainMenuManager>(); }

int TutorialController::CountFittingBesides(ETutorialKey key) const {
    return static_cast<int>(std::ranges::count_if(_tutorialList, [&](ETutorialKey other) {
        return other != key && !Contains(_shown, other) && FitsHere(other);
    }));
}

void TutorialController::Finish(ETutorialKey key, bool releaseHold) {
    Remove(key);
    // In the menu, and in a patrol, the next popup waits for this one, and for a calm moment.
    if (!_tutorialList.empty() && !HoldsPlayer()) return _beatFirst ? WaitForScene() : ShowHead();
    _inTutorial = false;
    OnEndTutorial.Invoke();
    if (releaseHold && HoldsPlayer()) _playerStats->CanInteract.Release(InteractKey);
}

void TutorialController::LostTutorial(ETutorialKey key) {
    _page = 0;
    if (HoldsPlayer()) _playerStats->CanInteract.Release(InteractKey);
    Remove(key);
    if (_tutorialList.empty()) {
        _inTutorial = false;
        return;
    }
    WaitForScene();
}
