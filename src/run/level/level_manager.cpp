/*
 * Leads the player through the stage section by section. Initialize sets up all sections, gathers
 * the loot holders of their enemies and chests, and activates the first section. After that a
 * cycle runs: the last enemy's fall opens the portal, entering it raises _currentSectionIndex, and
 * a routine moves the player and activates the next section. Past the last section
 * AllEnemiesDefeated is raised instead. _isFighting tells whether a defeat may still open the
 * portal. For dungeons it also keeps the power-up decks that the run draws from.
 */
#include "run/level/level_manager.h"

#include "combat/camera/camera_point_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "enemies/power_ups/power_up_pick_up.h"
#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/tilemap.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/helpers/value_extensions.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/player_save.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "run/hud/edge_arrow_controller.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/hud/screen_effects_controller.h"
#include "run/level/section_manager.h"
#include "run/loot/level_loot_manager.h"
#include "run/loot/loot_drop_behaviour.h"
#include "run/loot/loot_system.h"
#include "run/loot/static_loot_element.h"
#include "run/messages.h"
#include "run/portal/portal_controller.h"
#include "run/portal/portal_track.h"
#include "run/scene_instance.h"
#include "shell/tutorials/tutorial_controller.h"

namespace {

// How many of `count` units pass the row's chance.
template <class Row>
int RollUnits(const Row& row, int count) {
    // A chance above 1 gives the full count without rolling. Otherwise each unit rolls by itself,
    // so a count of 5 can end anywhere from 0 to 5.
    if (row.DropChance() > 1) return count;
    int passed = 0;
    for (int i = 0; i < count; ++i) passed += row.ShouldDrop();
    return passed;
}

void FillEndChest(LootDropBehaviour& chest, const StaticLootElement& loot) {
    const LootDropBehaviour::CurrencySlots currencies = LootDropBehaviour::RollCurrencies(loot);
    for (int slot = 0; slot < std::ssize(currencies); ++slot) chest.SetCurrency(slot, currencies[slot]);
    for (const DropIngredientData& row : loot.Ingredients()) {
        chest.AddItemToDrop(row.Ingredient(), RollUnits(row, row.Count()));
    }
    for (const WeaponDrop& row : loot.Weapons()) {
        // The random extra is added before the rolls: a quantity of 2 with an extra of 1 makes
        // three units, and each must still pass the chance.
        const int count = row.Quantity() + ToInt(Vector2Extensions::RandomValue(row.Range()));
        chest.AddWeaponToDrop(row.Weapon(), RollUnits(row, count));
    }
    if (loot.Quorin()) chest.AddQuorin(loot.Quorin());
}

}  // namespace

REGISTER_TYPE(LevelManager) {
    FIELD(_mainCanvasGroup);
    FIELD(_camera);
    FIELD(_lootSystem);
    FIELD(_portalModel);
    FIELD(EnemyDefeated);
    METHOD(HideUI);
    METHOD(ShowUI);
}

Ref<LevelManager> LevelManager::Instance() { return SceneInstance<LevelManager>(); }

// Needs the stage that Initialize takes, so it cannot be asked earlier.
bool LevelManager::IsQuorinDungeon() const { return _stageData->GameMode() == EGameMode::quorinDungeon; }

void LevelManager::Initialize(Ref<SceneObject> player, std::vector<Ref<SectionManager>> sections) {
    _player = player;
    _playerData = player->GetComponent<CharacterDataController>();
    _edgeArrowController = FindComponent<EdgeArrowController>();
    _stageData = GlobalStatsManager::SelectedStage();
    _sectionManagers = std::move(sections);
    AddHandler(Bind(this, [this](MessageTypes::PlayerEnteredPortal) { OnPlayerEnterPortal(); }));
    _levelLootManager = GetComponent<LevelLootManager>();
    _levelLootManager->Initialize(player);
    GetComponent<ScreenEffectsController>()->Initialize(player);

    InitializeSections();
    Time::SetScale(1);
    InstantiatePortal();
    // Needs the lists that InitializeSections fills, which cover the enemies and chests of the
    // whole stage, not just the first section.
    _lootSystem->CalculateDrops(_stageData, _allEnemies, _allChests);
    // Other modes leave the tiers empty, and RemovePowerUp relies on that.
    if (IsQuorinDungeon()) _runtimePowerUpTiers = PowerUpDataCollection::Collection()->PowerUps();

    _portalTrack = FindComponent<PortalTrack>();
    _portalTrack->SetPortal(_instantiatedPortal->Owner());
    _portalTrack->Hide();
    if (_camera) _camera->SetBounds(CurrentSection()->Bounds());
    // Comes last: on the first dungeon floor it points the track at a pick-up and shows it, which
    // the Hide() above would undo.
    ActivateCurrentSection();
}

void LevelManager::InitializeSections() {
    if (IsQuorinDungeon()) {
        InitializeDungeonFloors();
    } else {
        for (const auto& section : _sectionManagers) section->Initialize();
    }
    for (const auto& section : _sectionManagers) {
        for (const auto& enemy : section->Enemies()) _allEnemies.push_back(enemy->GetComponent<LootDropBehaviour>());
        for (const auto& chest : section->Chests()) _allChests.push_back(chest->GetComponent<LootDropBehaviour>());
    }
    _levelLootManager->SetLevelTotalEnemies(static_cast<int>(_allEnemies.size()));
    _levelLootManager->SetLevelTotalChests(static_cast<int>(_allChests.size()));
}

// Health grows a little with each floor, counted from the second, and jumps with each tier.
void LevelManager::InitializeDungeonFloors() {
    const QuorinDungeonData& dungeon = *GlobalStatsManager::SelectedQuorinDungeon();
    // Turns a multiplier into a step per floor: 1.1 becomes 0.1.
    const float growth = DifficultyData::Instance()->GetDifficulty().QuorinDungeonBonusMultiplier() - 1;
    int tier = 0;
    int tierStart = 0;
    float spikes = 1 + dungeon.Tiers().at(0).SpikeMultiplier();
    for (int floor = 0; floor < SectionCount(); ++floor) {
        // With tiers of 3 and 4 sections, floors 0 to 2 belong to tier 0, and floor 3 moves
        // tierStart to 3 and the tier to 1. The tiers must cover all floors, or at() throws.
        if (const int size = dungeon.Tiers().at(tier).SectionCount(); floor >= tierStart + size) {
            tierStart += size;
            spikes += dungeon.Tiers().at(++tier).SpikeMultiplier();
        }
        // With spikes at 1.5, growth at 0.1 and a base of 2, floor 0 gets 2.7, floor 1 gets 3 and
        // floor 2 gets 3.3. A new tier raises spikes for all floors after it as well.
        const float health = spikes * (1 + growth * (floor - 1)) * dungeon.BaseDifficulty();
        // The section gets its place within the tier, not in the dungeon: floor 4 in a tier that
        // starts at 3 is passed as 1.
        _sectionManagers[floor]->Initialize(floor - tierStart, tier, health);
    }
}

Ref<SectionManager> LevelManager::CurrentSection() const {
    if (_sectionManagers.empty()) return {};
    // After the last portal the index equals the section count. The clamp keeps the last section
    // current then: index 3 of 3 sections gives element 2.
    return _sectionManagers[std::min(_currentSectionIndex, SectionCount() - 1)];
}

const std::vector<Ref<SceneObject>>& LevelManager::AliveEnemies() const { return CurrentSection()->AliveEnemies(); }

Ref<Tile> LevelManager::GetTileNameAtPosition(Vec3 position) const {
    // Where tilemaps overlap, the first in the section's order that has a tile there wins.
    for (const auto& ground : CurrentSection()->GroundTilemaps()) {
        if (const auto tile = ground->TileAt(ToVec2(position))) return tile;
    }
    return {};
}

void LevelManager::ActivateCurrentSection() {
    // Later floors get this arrow in PortalTransition, while the player is still blocked.
    if (IsQuorinDungeon() && _currentSectionIndex == 0) SetArrowToPowerUpPickup();
    if (IsQuorinDungeon() && _currentSectionIndex == 1 &&
        TutorialController::Instance().CanPlayTutorial(ETutorialKey::quorinDungeonFloors)) {
        TutorialController::Instance().PlayTutorial(ETutorialKey::quorinDungeonFloors, true, false, true,
                                                    fmt::format("{}", SectionCount()));
    }
    // Set before the section wakes, because OnEnemyDefeated opens no portal while it is false.
    _isFighting = true;
    CurrentSection()->ActivateSection();
    _edgeArrowController->SetEnemies(CurrentSection()->Enemies());
    _edgeArrowController->Initialize();
}

void LevelManager::OnEnemyDefeated(Ref<SceneObject> enemy) {
    // Listeners hear of every defeat, including those that the check below ignores. Boss stages
    // stop at that check and get their portal from ActivatePortalForBossDefeated.
    EnemyDefeated.Invoke(enemy);
    // Enemies who fall together all find the list empty, and one may report after the player has moved on.
    if (!_isFighting || !AliveEnemies().empty() || _stageData->GameMode() == EGameMode::boss) return;
    _isFighting = false;

    const int next = _currentSectionIndex + 1;
    const bool isLast = next == SectionCount();
    RaiseMessage(MessageTypes::CurrentStageEnemiesDefeated{});
    // The test for the last section guards the lookup: with three sections and index 2, next is 3
    // and there is no such element.
    _instantiatedPortal->SetAnimatorController(!isLast && _sectionManagers[next]->IsChallenge());
    OpenPortal();
    _portalTrack->Show();
    // The chest appears where the last enemy fell, or at the portal's spot when no enemy was
    // passed.
    if (isLast) StartRoutine(CompleteLevel(enemy ? enemy->Position() : CurrentSection()->PortalSpawnPosition()));
}

Routine LevelManager::CompleteLevel(Vec3 chestPosition) {
    co_await Seconds(0.2f);
    // The chest goes first, so that GivesEndChest is asked before LevelCompleted changes the
    // progress.
    CreateEndGameChest(chestPosition);
    GlobalStatsManager::LevelCompleted();
}

void LevelManager::CreateEndGameChest(Vec3 lastEnemyPosition) {
    if (!GlobalStatsManager::GivesEndChest(*_stageData)) return;
    const Ref<SceneObject> chest = Instantiate(_stageData->EndLevelChest(), lastEnemyPosition);
    FillEndChest(*chest->GetComponent<LootDropBehaviour>(), *_stageData->EndChestLoot());
}

// One portal serves the whole stage. It is created inactive, and OpenPortal moves it to the
// current section each time.
void LevelManager::InstantiatePortal() {
    const Ref<SceneObject> portal =
        Instantiate(_portalModel, CurrentSection()->PortalSpawnPosition(), Quat(1, 0, 0, 0), Owner());
    _instantiatedPortal = portal->GetComponent<PortalController>();
    portal->SetActive(false);
}

void LevelManager::ActivatePortalForBossDefeated() {
    if (_stageData->GameMode() == EGameMode::boss) OpenPortal();
}

namespace {
// What the open portal takes on the screen.
constexpr Vec2 PortalSize(1.7f, 1.4f);
}  // namespace

void LevelManager::OpenPortal() {
    _instantiatedPortal->SetCurrentSection(CurrentSection());
    CurrentSection()->SubcribeCutsceneTriggerToEnterPortalEvent(_instantiatedPortal->GetComponent<InteractionBehaviour>());
    // Moved while still inactive, so that it does not show up at the previous section's spot. The
    // animation is reset once the object is active.
    _instantiatedPortal->Owner().SetPosition(CurrentSection()->PortalSpawnPosition());
    _instantiatedPortal->Owner().SetActive(true);
    _instantiatedPortal->ResetAnimation();
    if (_camera) _camera->KeepInView(_instantiatedPortal->Owner(), PortalSize);
}

void LevelManager::OnPlayerEnterPortal() {
    _portalTrack->Hide();
    // The block is tied to this object, and PortalTransition releases it with the same key. After
    // the last portal that routine does not run, so the block stays on.
    _playerData->BlockCharacter(this);
    _isFighting = false;
    // From here on CurrentSection() means the next section. After the last one the index equals
    // the section count, and the message below carries that value too.
    ++_currentSectionIndex;
    RaiseMessage(MessageTypes::ChangedSectionIndex{_currentSectionIndex});
    if (IsQuorinDungeon()) {
        // The deepest floor of the day only grows: a shallower run after a deeper one would otherwise take back a
        // floor quest that was already announced as done, and leave it unclaimable.
        IntState& deepest = GlobalStatsManager::GetPlayerSave().GetDailyQuestStats().MaxQuorinDungeonFloorReached();
        deepest.SetValue(std::max(deepest.Value(), _currentSectionIndex));
    }
    if (_currentSectionIndex < SectionCount()) {
        StartRoutine(PortalTransition());
    } else {
        RaiseMessage(MessageTypes::AllEnemiesDefeated{});
    }
}

Routine LevelManager::PortalTransition() {
    co_await Seconds(0.5f);
    // The index was raised before this routine started, so this is already the new section's
    // start.
    _player->SetPosition(CurrentSection()->PlayerStartPosition());
    _playerData->Movement()->SetMovementDirection({0, 0});
    // The new bounds come before the jump, so that the camera is not teleported while still held
    // to the section just left.
    _camera->SetBounds(CurrentSection()->Bounds());
    _camera->TeleportToTarget();
    _instantiatedPortal->Owner().SetActive(false);
    RaiseMessage(MessageTypes::OnFinishedSectionCameraTransition{});
    if (IsQuorinDungeon()) SetArrowToPowerUpPickup();

    co_await Seconds(0.5f);
    _playerData->WeaponGraphics()->ShowWeapon.Release("Teleport");
    _playerData->ReleaseCharacter(this);

    co_await Seconds(0.3f);
    // Runs 1.3 seconds after the portal was entered. The player has been free to move for the last
    // 0.3 of them, before the enemies are activated.
    ActivateCurrentSection();
}

void LevelManager::SetArrowToTarget(Ref<SceneObject> target) {
    _portalTrack->SetPortal(target);
    _portalTrack->Show();
}

void LevelManager::SetArrowToPortal() {
    if (_instantiatedPortal) SetArrowToTarget(_instantiatedPortal->Owner());
}

void LevelManager::SetArrowToPowerUpPickup() {
    // Searches from the section's parent, so a pick-up may sit beside the SectionManager and need
    // not be below it.
    const auto pickUp = CurrentSection()->Owner().Parent()->GetComponentInChildren<PowerUpPickUp>();
    if (pickUp) SetArrowToTarget(pickUp->Owner());
}

void LevelManager::RandomizePowerUps() {
    for (PowerUpTier& tier : _runtimePowerUpTiers) {
        auto& deck = tier.PowerUps();
        const int count = static_cast<int>(deck.size());
        if (count < 2) continue;
        // Shuffles in place with two random swaps per entry, so a deck of 5 gets 10. Both picks
        // may hit the same entry, which changes nothing.
        for (int swaps = 2 * count; swaps > 0; --swaps) {
            const int first = Random::Range(0, count);
            std::swap(deck[first], deck[Random::Range(0, count)]);
        }
    }
}

Ref<PowerUpData> LevelManager::GetRandomPowerUp(int tier) {
    auto& deck = _runtimePowerUpTiers.at(tier).PowerUps();
    if (deck.empty()) return {};
    // Moves the front entry to the back and returns it: A B C becomes B C A and gives A. While the
    // deck is unchanged, each entry comes up once before one repeats.
    std::ranges::rotate(deck, deck.begin() + 1);
    return deck.back();
}

void LevelManager::SelectPowerUp(Ref<PowerUpData> powerUp) {
    // Stackable power-ups stay in the deck and can be drawn again; the others leave it for the
    // rest of the run.
    if (!powerUp->Stackable()) RemovePowerUp(powerUp);
}

void LevelManager::RemovePowerUp(Ref<PowerUpData> powerUp) {
    // Outside a dungeon there are no decks, yet a character may come with a power-up.
    if (_runtimePowerUpTiers.empty()) return;
    // Removes all equal entries, so a power-up listed twice in its tier goes completely.
    std::erase(_runtimePowerUpTiers.at(powerUp->GetTier()).PowerUps(), powerUp);
}

void LevelManager::HideUI(bool animate) { FadeUI(false, animate); }

void LevelManager::ShowUI(bool animate) { FadeUI(true, animate); }

void LevelManager::FadeUI(bool shown, bool animate) {
    constexpr float FadeSeconds = 0.33f;
    const float alpha = shown ? 1 : 0;
    // Input switches at once, even when the fade still has a third of a second to run: a UI that
    // is fading out no longer takes taps.
    _mainCanvasGroup->SetInteractable(shown);
    _mainCanvasGroup->SetCatchesTaps(shown);
    // Stops a fade that is still running, which would otherwise pull the alpha towards its own
    // target when hiding and showing follow closely.
    KillTweens(_mainCanvasGroup);
    if (animate) {
        TweenAlpha(_mainCanvasGroup, alpha, FadeSeconds);
    } else {
        _mainCanvasGroup->SetAlpha(alpha);
    }
}
