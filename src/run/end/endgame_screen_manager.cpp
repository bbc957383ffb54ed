/*
 * Gathers what a run or a reward has earned, lays it out, and handles the buttons of the screen.
 * There are two ways in: OnCreate reads the loot of the run, unless IsReward is set, and
 * InitializeFromRewards takes a reward from its caller. Both fill the same counters and item rows
 * through the tally methods, then meet in Initialize, which builds the icons and starts
 * AnimateRewards. Those counters stay in use afterwards, as DoubleRewards grants them a second
 * time.
 */
#include "run/end/endgame_screen_manager.h"

#include <unordered_map>
#include <utility>

#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/allegiance/allegiance_bar_tooltip.h"
#include "meta/market/double_rewards_widget.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "platform/error_handler.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/reward.h"
#include "progress/helpers/saturating.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/end/end_game_scene_manager.h"
#include "run/level/level_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/loot/display/loot_display.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_items.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {

// Empty in any other run, and in the menu.
Ref<LevelManager> RunningDungeon() {
    const auto level = LevelManager::Instance();
    return level && level->IsQuorinDungeon() ? level : nullptr;
}

// The balance at the moment of the call. Whether it includes the gain on display depends on
// whether that gain has been granted yet, so each caller has to allow for it.
int SavedAllegiance() { return GlobalStatsManager::GetPlayerSave().GetCurrencyValue(ECurrencyType::Allegiance); }

DisplayIngredientData RowOf(const IngredientSheet& ingredient, int count) {
    return {ingredient.Icon(), count, ingredient.NameTag(), ingredient.Rarity(), ELootType::Ingredient};
}

// A weapon in a list of rewards stands for its blueprint, hence the Recipe type, which decides its
// place in the order and its texts.
DisplayIngredientData RowOf(const WeaponSheet& weapon, int count) {
    return {weapon.GetWeaponData()->Icon(), count, weapon.NameTag(), weapon.Rarity(), ELootType::Recipe};
}

void LeaveRun() {
    const auto loading = GlobalLoadingManager::Instance();
    const auto cutscene = EndGameSceneManager::PlayerWon() ? GlobalStatsManager::CutsceneAfterGame() : ECutsceneAfterGame::none;
    // The first ending plays only at difficulty 0, while the true ending plays at any. A win
    // marked as `ending` at difficulty 1 therefore goes to the menu, as does every defeat.
    if (cutscene == ECutsceneAfterGame::ending && GlobalStatsManager::GetPlayerSave().Difficulty() == 0) {
        loading->GoToFakeEnding();
    } else if (cutscene == ECutsceneAfterGame::true_ending) {
        loading->GoToEpilogue2();
    } else {
        loading->GoToMenu();
    }
}

}  // namespace

REGISTER_TYPE(EndgameScreenManager) {
    FIELD(IsReward);
    FIELD(_title);
    FIELD(_subtitle);
    FIELD(_titleBackground);
    FIELD(_quorinsBackground);
    FIELD(_quorinDungeonColor);
    FIELD(_defaultColor);
    FIELD(_lootIconElement);
    FIELD(_lootIconsLayoutGrid);
    FIELD(_noLootNotice);
    FIELD(_victoryDecor);
    FIELD(_defeatDecor);
    FIELD(_softCurrencyText);
    FIELD(_hardCurrencyText);
    FIELD(_confirmationButton);
    FIELD(_doubleRewardsWidget);
    FIELD(_allegianceBar);
    FIELD(_allegianceEarnedText);
    FIELD(_allegianceLevelText);
    FIELD(_x2Allegiance);
    FIELD(_x2Soft);
    FIELD(_quorinLoadouts);
    FIELD(_quorinsGO);
}

// Splits a total into a level and the progress within it. If level 2 begins at 300 and needs 200
// more, a total of 350 gives a progression of 50, a target of 200 and a fraction of 0.25. The
// level counts from zero, so the labels add one.
AllegianceData EndgameScreenManager::GetAllegianceData(int allegiance) {
    const int level = GlobalStatsManager::GetPowerLevel(allegiance);
    const int progression = allegiance - GlobalStatsManager::GetTotalAllegianceAtLevel(level);
    const int target = GlobalStatsManager::GetAllegianceNeededToLevelUp(level);
    return {level, progression, target, static_cast<float>(progression) / static_cast<float>(target)};
}

void EndgameScreenManager::OnCreate() {
    // Before anything that can fail: the player must always be able to leave.
    _confirmationButton->OnClick().AddListener(Bind(this, &EndgameScreenManager::Confirm));
    if (_x2Allegiance) _x2Allegiance->SetActive(false);
    if (_x2Soft) _x2Soft->SetActive(false);
    // A reward screen stays unfilled until its owner calls InitializeFromRewards.
    if (!IsReward) InitializeFromRun();
}

void EndgameScreenManager::UpdateHeaderText(bool win) {
    const auto dungeon = RunningDungeon();
    _title->SetTextCode(!win ? "MissionFailed" : dungeon ? "DungeonCleared" : "AreaSecured");
    _victoryDecor->SetActive(win);
    _defeatDecor->SetActive(!win);
    _subtitle->Owner().SetActive(static_cast<bool>(dungeon));
    // Outside a dungeon the subtitle has just been hidden, and the floor below is read from the
    // dungeon.
    if (!dungeon) return;
    // The last portal counts the index up past the last floor.
    const int floor = std::min(dungeon->CurrentSectionIndex() + 1, dungeon->SectionCount());
    // With five floors, index 2 gives floor 3, and index 5, after the last portal, gives 5 and not
    // 6.
    _subtitle->SetTextCode(fmt::format("dungeon_floor&<{}", floor));
}

// The order matters. The tally comes first because Initialize draws from it, and Initialize takes
// the saved allegiance before OperateCurrentLoot settles the loot, so that the bar starts from the
// old balance. Each step has its own Watch and its own message, which tells the steps apart when
// one fails.
void EndgameScreenManager::InitializeFromRun() {
    ErrorHandler::Init();
    ErrorHandler::Watch([this] { GetGameplayLootData(); }, "Something went wrong at the GetGameplayLootData() method");
    ErrorHandler::Watch([this] { Initialize(SavedAllegiance()); }, "Something went wrong in the Initialize() method");
    ErrorHandler::Watch(GlobalLootManager::OperateCurrentLoot, "Something went wrong in the OperateCurrentLoot() method");
    // Doubling is offered only after a win in which the steps above went without error. The check
    // has to come before ErrorHandler::End.
    _mayDouble = ErrorHandler::IsSafe() && EndGameSceneManager::PlayerWon();
    if (_mayDouble && _doubleRewardsWidget)
        _doubleRewardsWidget->OnDoubleRewardsClicked().AddListener(Bind(this, &EndgameScreenManager::DoubleRewards));
    ErrorHandler::End();
}

void EndgameScreenManager::GetGameplayLootData() {
    for (const auto& loot : GlobalLootManager::CurrentCollectedLoot()) {
        if (loot) {
            Tally(*loot);
        } else {
            // A null entry is reported and passed over, and the loop goes on to count the rest of
            // the loot.
            ErrorHandler::AddError("CollectedLoot[i] is NULL", std::runtime_error("Null loot"));
        }
    }
}

// Sorts one pickup by its dynamic type: items become rows, currencies go on to TallyCurrency. A
// new kind of loot needs a branch here to appear on the screen.
void EndgameScreenManager::Tally(const LootBase& loot) {
    if (const auto* recipe = dynamic_cast<const LootRecipe*>(&loot)) {
        _ingredientsEarned.push_back(RowOf(*recipe->Weapon(), recipe->Count()));
    } else if (const auto* ingredient = dynamic_cast<const LootIngredient*>(&loot)) {
        _ingredientsEarned.push_back(RowOf(*ingredient->Sheet(), ingredient->Amount()));
    } else if (const auto* found = dynamic_cast<const LootQuorin*>(&loot)) {
        const QuorinData& quorin = *found->Quorin();
        // A Quorin carries no count or rarity of its own here, so its row is always a single epic
        // one.
        _ingredientsEarned.push_back({quorin.Icon(), 1, quorin.NameTag(), ERarity::epic, ELootType::Quorin});
    } else if (const auto* currency = dynamic_cast<const LootCurrency*>(&loot)) {
        TallyCurrency(currency->CurrencyType(), currency->Amount());
    }
}

// Bounty, allegiance and, where the screen shows them, runes have counters; keys are listed among the items.
void EndgameScreenManager::TallyCurrency(ECurrencyType currency, int amount) {
    if (currency == ECurrencyType::SoftCurrency) {
        // Pickups of one currency add up over the run; the sum stops at the limit of int instead
        // of overflowing.
        _softCurrencyEarned = SaturatingAdd(_softCurrencyEarned, amount);
    } else if (currency == ECurrencyType::HardCurrency && _hardCurrencyText) {
        _hardCurrencyEarned = SaturatingAdd(_hardCurrencyEarned, amount);
    } else if (currency == ECurrencyType::Allegiance) {
        _allegianceEarned = SaturatingAdd(_allegianceEarned, amount);
    } else if (amount > 0) {
        // Runes come here as well when the screen has no counter for them, and are then listed as
        // an item. The test for a positive amount keeps out empty cells, since
        // InitializeFromRewards passes every currency, even those that the reward lacks.
        const auto sheet = CollectionsCache::GetCurrencySheetCollection()->GetItem(currency);
        _ingredientsEarned.push_back({sheet->Icon(), amount, EnumName(currency), ERarity::epic, sheet->LootType()});
    }
}

void EndgameScreenManager::InitializeFromRewards(const Reward& reward, ERewardMode mode) {
    CancelAnimations();
    _mode = mode;
    _skip = false;
    _submit.Reset();
    // The tally methods only add, so on a screen that is used again the previous reward would be
    // counted in without this reset.
    _softCurrencyEarned = _hardCurrencyEarned = _allegianceEarned = 0;
    _ingredientsEarned.clear();

    for (const DropIngredientData& row : reward.Ingredients) _ingredientsEarned.push_back(RowOf(*row.Ingredient(), row.Count()));
    for (const WeaponDrop& row : reward.Weapons) _ingredientsEarned.push_back(RowOf(*row.Weapon(), row.Quantity()));
    TallyCurrency(ECurrencyType::Allegiance, reward.AllegianceDrop.Value());
    TallyCurrency(ECurrencyType::SoftCurrency, reward.SoftCurrencyDrop.Value());
    TallyCurrency(ECurrencyType::KeyCurrency, reward.KeyCurrencyDrop.Value());
    TallyCurrency(ECurrencyType::HardCurrency, reward.HardCurrencyDrop.Value());
    // The caller has granted it already.
    Initialize(SaturatingAdd(SavedAllegiance(), -int64_t{_allegianceEarned}));
}

// Takes the allegiance without the gain on display, because the animation adds the gain itself.
void EndgameScreenManager::Initialize(int allegianceBefore) {
    Time::SetScale(1);
    const Color color = RunningDungeon() ? _quorinDungeonColor : _defaultColor;
    _titleBackground->SetColor(color);
    _quorinsBackground->SetColor(color);
    // The icons must exist before the routine starts, as it reads their list to decide whether
    // there is loot to show.
    CreateLootIcons();
    StartRoutine(AnimateRewards(allegianceBefore));
}

void EndgameScreenManager::CreateLootIcons() {
    // Icons of an earlier reward go first; the exchange empties the list, so it holds no destroyed
    // ones while the new icons are added.
    for (const auto& earlier : std::exchange(_lootUIElements, {})) Destroy(earlier->Owner());
    // Each pickup keeps its own cell, but equal ones sit together, where the first of them was found.
    std::unordered_map<std::string, size_t> firstFound;
    // try_emplace keeps the first index of each name and ignores later ones. Iron, wood, iron
    // gives iron 0 and wood 1; at equal priority the sort then yields iron, iron, wood.
    for (size_t i = 0; i < _ingredientsEarned.size(); ++i) firstFound.try_emplace(_ingredientsEarned[i].NameKey, i);
    std::ranges::stable_sort(_ingredientsEarned, {}, [&firstFound](const DisplayIngredientData& row) {
        return std::pair(row.Priority(), firstFound.at(row.NameKey));
    });
    _noLootNotice->SetActive(_ingredientsEarned.empty());

    // The template cell is active only while it is being copied, and hidden again after the loop
    // so that it does not show as an item.
    _lootIconElement->SetActive(true);
    for (const DisplayIngredientData& row : _ingredientsEarned) {
        const auto icon = Instantiate(_lootIconElement, _lootIconsLayoutGrid)->GetComponent<LootDisplay>();
        const bool isBlueprint = row.DropType == ELootType::Recipe;
        // A blueprint has the common title "Blueprint" and puts the weapon's name in the
        // description. Any other row uses its own key, and the same key with "_description" added.
        icon->SetIngredient(isBlueprint ? "Blueprint" : row.NameKey, isBlueprint ? row.NameKey : row.NameKey + "_description",
                            row.Rarity, row.Icon, row.DropType);
        icon->SetAmount(row.Count);
        if (!isBlueprint && row.DropType != ELootType::Quorin) icon->ShowBag();
        // Added in the order of the sorted rows, on which ShowLootRoutine relies.
        _lootUIElements.push_back(icon);
    }
    _lootIconElement->SetActive(false);
}

void EndgameScreenManager::PopulateQuorins(int addedExperience) {
    const auto& equipped = GlobalStatsManager::PlayerStats().EquipedQuorins;
    // Those of the last run stay equipped in the menu, but a reward gives them no experience.
    const bool anyShown = !IsReward && std::ranges::any_of(equipped, [](const auto& quorin) { return quorin != nullptr; });
    _quorinsGO->SetActive(anyShown);
    if (!anyShown) return;
    for (size_t slot = 0; slot < _quorinLoadouts.size(); ++slot) {
        // There may be more cells than equipped Quorins. The surplus cells get null, which hides
        // them and keeps the index within the list.
        const auto quorin = slot < equipped.size() ? equipped[slot] : nullptr;
        _quorinLoadouts[slot]->Owner().SetActive(quorin != nullptr);
        _quorinLoadouts[slot]->UpdateDisplay(quorin, false, true, addedExperience);
    }
}

// Grants the same allegiance and soft currency once more, which makes double with what the run has
// already given. Items and hard currency are not doubled.
void EndgameScreenManager::DoubleRewards() {
    if (!CanDoubleRewards()) return;
    _doubled = true;
    // The press that hurried the first sequence may have left this set, and the second count would
    // then jump straight to its end.
    _skip = false;
    for (const auto& cell : _quorinLoadouts) {
        if (cell->Quorin()) cell->Quorin()->GainXp(static_cast<float>(_allegianceEarned));
    }
    // The balance is read before the grant below. If a run raised it from 100 to 140, the display
    // starts from 140, and the grant of another 40 makes 180.
    StartRoutine(AnimateDouble(SavedAllegiance()));
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::Allegiance, _allegianceEarned);
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::SoftCurrency, _softCurrencyEarned);
    GlobalStatsManager::SaveGame();
}

void EndgameScreenManager::Confirm() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // A bundle is shown over a screen that stays, so only this panel closes. In any other mode the
    // button leaves through LeaveRun.
    if (_mode == ERewardMode::bundle) {
        Owner().SetActive(false);
    } else {
        LeaveRun();
    }
}
