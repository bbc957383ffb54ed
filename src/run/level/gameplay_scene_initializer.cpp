/*
 * Starts a run and brings it to its end. The start lays out the sections, creates the player in
 * one of them and passes both to LevelManager, an order in which each step uses what the last one
 * made. From then on messages move _outcome: AllEnemiesDefeated turns Open into Won, and OnGameEnd
 * either starts the victory wait or closes the run. A finished death animation starts the defeat
 * wait, which offers a revive once. Both waits lead to StartEndGame, which lets only the first
 * call through.
 */
#include "run/level/gameplay_scene_initializer.h"

#include "combat/camera/camera_point_controller.h"
#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/feedback/damage_text_effect_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_system.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "run/end/end_game_scene_manager.h"
#include "run/hud/game_ui_manager.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/loading/loading_manager.h"
#include "run/messages.h"
#include "run/revive/revive_popup.h"
#include "run/scene_instance.h"
#include "platform/services/global_analytics_manager.h"

namespace {

// In seconds, counted from the end of the death animation; the victory wait counts from OnGameEnd.
constexpr float DefeatWait = 3;
constexpr float VictoryWait = 1;

bool IsSelected(EGameMode mode) { return GlobalStatsManager::SelectedStage()->GameMode() == mode; }

void TakeLoadout(const CharacterSheet& character) {
    GlobalStatsManager::PlayerStats().TakeLoadout(GlobalStatsManager::GetPlayerSave(), character.Character());
}

// A stage's first win, or a loss at the frontier of the story. A replay of the last stage won finds the frontier where
// it was at the start, and is no first win.
void SendLevelAnalytics(bool playerWon, int lockedAtStart) {
    if (IsSelected(EGameMode::patrols)) return;
    const int nextLocked = GlobalStatsManager::GetNextLockedLevel(0);
    const int levelId = GlobalStatsManager::GetAnalyticsCurrentLevelId();
    // Boss stages are reported as story stages.
    const EGameMode mode = IsSelected(EGameMode::boss) ? EGameMode::story
                                                        : GlobalStatsManager::SelectedStage()->GameMode();
    // With a levelId of 4, a win that moves the frontier from 5 to 6 is a success, while a win
    // that found it at 6 from the start is not sent. A loss is sent only while the frontier is
    // still 5.
    if (playerWon && nextLocked == levelId + 2 && lockedAtStart != nextLocked) GlobalAnalyticsManager::LevelSuccess(levelId, mode);
    if (!playerWon && nextLocked == levelId + 1) GlobalAnalyticsManager::LevelFail(levelId, mode);
}

void MarkDungeonBeaten() {
    const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    MainQuestStats& quests = save.GetMainQuestStats();
    const int difficulty = save.Difficulty();
    const int area = static_cast<int>(GlobalStatsManager::SelectedQuorinDungeon()->StageArea());
    // The quests know fewer difficulties and areas than the game has.
    if (difficulty >= MainQuestStats::DUNGEON_DIFFICULTY_COUNT || area >= MainQuestStats::DUNGEON_AREA_COUNT) return;

    BoolState& beaten = quests.QuorinDungeonProgression().at(difficulty).Areas.at(area);
    // Keeps the total to one count for each pair of difficulty and area, however often the dungeon
    // is beaten.
    if (beaten.Value()) return;
    beaten.SetValue(true);
    quests.TotalQuorinDungeonsCompleted().at(difficulty).PlusOne();
}

}  // namespace

REGISTER_TYPE(GameplaySceneInitializer) {
    FIELD(_endGamePrefab);
    FIELD(_playerPrefab);
    FIELD(_levelManager);
    FIELD(_camera);
    FIELD(_currentSection);
    FIELD(OnLevelLoad);
}

Ref<GameplaySceneInitializer> GameplaySceneInitializer::Instance() { return SceneInstance<GameplaySceneInitializer>(); }

Ref<SceneObject> GameplaySceneInitializer::Player() const { return _playerData ? &_playerData->Owner() : nullptr; }

void GameplaySceneInitializer::OnStart() {
    RefreshablesService::Instance()->Warmup();
    // The result is held statically, so a win from an earlier run has to be cleared here.
    EndGameSceneManager::SetPlayerWon(false);
    const bool endsTheStory = IsSelected(EGameMode::boss) &&
                              GlobalStatsManager::SelectedStage() == GlobalStatsManager::GetLevelFromCurrentArea(0);
    GlobalStatsManager::SetCutsceneAfterGame(endsTheStory ? ECutsceneAfterGame::ending : ECutsceneAfterGame::none);
    // Listeners are called before the level is built: Player() is still empty and no section has
    // been placed.
    OnLevelLoad.Invoke(LoadingManager::NextStage());
    BeginLevel();
    // LevelManager takes its stage in Initialize, so this has to wait until BeginLevel has run.
    if (IsSelected(EGameMode::story)) GlobalStatsManager::SetSelectedStage(_levelManager->GetStageData());
}

void GameplaySceneInitializer::BeginLevel() {
    // Read before the run can move the frontier; SendLevelAnalytics compares it with the value at
    // the end.
    _lockedAtStart = GlobalStatsManager::GetNextLockedLevel(0);
    GlobalStatsManager::GetPlayerSave().GetDailyQuestStats().SetTookDamage(false);
    DamageTextEffectController::ClearAll();
    GlobalStatsManager::SetHasRevived(false);

    PlaceSections();
    InitializePlayer();
    FollowPlayer();
    _levelManager->Initialize(Player(), _sections);
    FindComponent<GameUIManager>()->SetPlayer(Player());

    const bool isBoss = IsSelected(EGameMode::boss);
    MusicManager::Instance().PlayMusic(isBoss ? std::string(Sound::Instance()->BossMusic)
                                              : GlobalStatsManager::GetMusicByArea());
    if (isBoss) StartRoutine(WidenViewForBoss());
}

void GameplaySceneInitializer::PlaceSections() {
    for (const Ref<SceneObject>& model : LoadingManager::NextStage()->GetLevelSections()) {
        // The offset grows with the sections already placed: the first gets 0, the second 100, the
        // third 200, each added to the model's own position.
        const Vec3 place = model->LocalPosition() + Vec3(SectionSpacing * _sections.size(), 0, 0);
        _sections.push_back(Instantiate(model, place)->GetComponentInChildren<SectionManager>());
    }
}

void GameplaySceneInitializer::InitializePlayer() {
    // The index must name a placed section, as at() throws for any other.
    const Vec3 start = _sections.at(_currentSection)->PlayerStartPosition();
    _playerData = Instantiate(_playerPrefab, start)->GetComponent<CharacterDataController>();

    const Ref<CharacterSheet> character = GlobalStatsManager::SelectedCharacter();
    // Comes before the weapon is equipped, because the weapon's index is read back from
    // PlayerStats.
    TakeLoadout(*character);
    // PlayerStats is shared between runs, so bonuses are dropped here. A revive does not clear
    // them, and they last for the rest of the run.
    GlobalStatsManager::PlayerStats().ClearBonuses();
    _playerData->LoadCharacter(character);
    _playerData->Animation()->SetAnimator(character);
    _playerData->Weapons()->EquipWeapon(GlobalStatsManager::PlayerStats().EquipedWeaponIndex);
    // A revive keeps this player object, so a second death comes through here too; HasRevived then
    // sends it straight to the end screen.
    _playerData->Stats()->OnFinishDeathAnimation.AddListener(
        Bind(this, [this] { StartRoutine(WaitSecondsToEndGame(DefeatWait, false)); }));
    _playerData->ActivateQuorins();
    AISystem::Instance()->SetPlayer(Player());

    AddHandler(Bind(this, [this](MessageTypes::AllEnemiesDefeated) {
        // Only an open run can be won. A defeat wait that is still counting finds Won afterwards
        // and gives up.
        if (_outcome == Outcome::Open) _outcome = Outcome::Won;
    }));
    AddHandler(Bind(this, [this](MessageTypes::OnGameEnd) { OnGameEnd(); }));
    AddHandler(Bind(this, [this](MessageTypes::OnGameRevive) { _playerData->Revive(); }));
}

void GameplaySceneInitializer::FollowPlayer() {
    _camera->SetTarget(Player());
    _camera->TeleportToTarget();
}

Routine GameplaySceneInitializer::WidenViewForBoss() {
    co_await Seconds(3);
    _camera->SetSize(4.5f);
}

void GameplaySceneInitializer::Revive() {
    // Recorded first, so that the next death no longer opens the popup. The character is changed
    // before the message, whose handler then revives the player in the new form.
    GlobalStatsManager::SetHasRevived(true);
    ChangeCharacterAndInitializePlayer();
    RaiseMessage(MessageTypes::OnGameRevive{});
    // Only now: reviving resets the health, speed and weapons that the Quorins improve.
    _playerData->ActivateQuorins();
}

void GameplaySceneInitializer::ChangeCharacterAndInitializePlayer() {
    const Ref<CharacterSheet> character = GlobalStatsManager::ReviveCharacter();
    TakeLoadout(*character);
    // Swaps the sheet on the existing player instead of creating another. InitializePlayer would
    // add the death listener and the message handlers a second time.
    _playerData->ChangeSheet(character);
    _playerData->Animation()->SetAnimator(character);
    _playerData->Weapons()->EquipWeapon(GlobalStatsManager::PlayerStats().EquipedWeaponIndex);
    FollowPlayer();
    AISystem::Instance()->SetPlayer(Player());
}

// The pause menu raises the message too, as it leaves for the menu.
void GameplaySceneInitializer::OnGameEnd() {
    if (_outcome == Outcome::Won && !GlobalLoadingManager::Instance()->IsLoading()) {
        StartRoutine(WaitSecondsToEndGame(VictoryWait, true));
    } else {
        // Closes the run when it was not won or a load is under way. A wait that is still counting
        // then ends without popup or end screen.
        _outcome = Outcome::Over;
    }
}

Routine GameplaySceneInitializer::WaitSecondsToEndGame(float waitTime, bool playerWon) {
    co_await Seconds(waitTime);
    // Asked after the wait, since the run may have changed meanwhile: a player who dies and is
    // then credited with the win within the three seconds gets no defeat.
    if (_outcome != (playerWon ? Outcome::Won : Outcome::Open)) co_return;
    if (playerWon || GlobalStatsManager::HasRevived()) {
        StartEndGame(playerWon);
    } else {
        // The outcome stays Open while the popup is up, so a revive carries on with the same run
        // and declining still reaches the end screen.
        RevivePopup::Instance()->Open(Bind(this, &GameplaySceneInitializer::Revive),
                                      Bind(this, [this] { StartEndGame(false); }));
    }
}

void GameplaySceneInitializer::StartEndGame(bool playerWon) {
    // Reads the old outcome and closes the run in one step, so a second call stops here.
    if (std::exchange(_outcome, Outcome::Over) == Outcome::Over) return;
    // Before the end screen, which saves as it is created.
    if (playerWon && IsSelected(EGameMode::quorinDungeon)) MarkDungeonBeaten();
    EndGameSceneManager::SetPlayerWon(playerWon);
    Instantiate(_endGamePrefab);
    SendLevelAnalytics(playerWon, _lockedAtStart);
}
