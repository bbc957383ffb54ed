/*
 * Turns a freshly read save, in which parts, lists and records may be null, into one with the
 * containers and lengths that indexing relies on. Fix runs the private steps in turn over the same
 * fields: containers first, then records checked against the game's collections, then loadouts
 * that refer to those records, and plain numbers last. Later steps dereference what earlier ones
 * created, without testing again. The small helpers at the top create, cut and pad, and hand their
 * lines to Say.
 */
#include "progress/save/player_save.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/character_save_list.h"
#include "progress/save/save_fixer.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"

// The repair of a save. Its steps depend on their order, and players quote the report's lines when they ask for help,
// so both stay as they are. Running it again changes nothing more, except that a difficulty which the first run had
// to add gets its first stage only from the second.

namespace {

// Fix may be given no report, and some parts are deliberately created with nullptr here, so this
// call has to accept null.
void Say(SaveReport* report, const std::string& line) { SaveFixer::SafeAppendToBuilder(report, line); }

// Hands back a reference to the part itself, which lets calls nest: the outer one can go straight
// on to a list inside a part that was created a moment ago. A part that exists is returned as it
// is, with its contents unchecked.
template <class Part>
Part& Ensure(std::shared_ptr<Part>& part, const std::string& name, SaveReport* report) {
    if (!part) {
        Say(report, name + " was null");
        part = std::make_shared<Part>();
    }
    return *part;
}

// The same for lists. An absent list becomes an empty one, not a filled one; its length is a
// matter for EnsureLength or for the calling step.
template <class T>
std::vector<T>& Ensure(std::optional<std::vector<T>>& list, const std::string& name, SaveReport* report) {
    if (!list) {
        Say(report, name + " was null");
        list.emplace();
    }
    return *list;
}

// Cuts or pads at the end, so the remaining entries keep their indexes, and the index is what
// gives them meaning. Three currencies become four with a 0 appended; six lose the last two.
template <class T>
void EnsureLength(std::vector<T>& list, size_t length, const std::string& name, SaveReport* report,
                  const T& padding = {}) {
    if (list.size() == length) return;
    SaveFixer::ReportCount(report, name, list.size(), length);
    list.resize(length, padding);
}

// An absent list is not reported as null but as a wrong count, 0 instead of 3. The report line has
// the same name for all characters and for both kinds of slot; the character's index goes to the
// log only. New slots are padded with EMPTY_SLOT, since the default padding of an int would be 0.
void FixSlots(std::optional<std::vector<int>>& slots, size_t character, SaveReport* report) {
    if (!slots) slots.emplace();
    if (slots->size() == PlayerSave::LOADOUT_COUNT) return;
    Log::Info("_loadout[{}].Count was wrong. It was {}, the correct is {}", character, slots->size(),
              PlayerSave::LOADOUT_COUNT);
    EnsureLength(*slots, PlayerSave::LOADOUT_COUNT, "_loadout[i]", report, Loadout::EMPTY_SLOT);
}

}  // namespace

void PlayerSave::Fix(SaveReport* report) {
    // The exchange empties the stored list, so a second Fix does not report the same read repairs
    // again.
    for (const std::string& line : std::exchange(_readRepairs, {})) Say(report, line);
    FixSmallParts(report);
    FixStages(report);
    FixMaterials(report);
    FixWeapons(report);
    FixQuorins(report);
    FixLoadouts(report);
    Ensure(_refreshables, "_refreshables", report);
    Ensure(_dailyQuestStats, "_dailyQuestStats", nullptr).Fix();
    Ensure(_mainQuestStats, "_mainQuestStats", report).Fix(report);
    // Dereferences the currencies and materials directly, so it has to come after FixSmallParts
    // and FixMaterials.
    FixAmounts(report);
    FixRanges(report);
}

void PlayerSave::FixSmallParts(SaveReport* report) {
    Ensure(Ensure(_cutscenes, "_cutscenes", report).Keys, "_cutscenes.Keys", report);
    Ensure(Ensure(_tutorials, "_tutorials", report).Keys, "_tutorials.Keys", report);
    Ensure(Ensure(_areaUnlockSaveList, "_areaUnlockSaveList", report).Areas, "_areaUnlockSaveList.Areas", report);
    // Null areas are dropped without a line in the report.
    std::erase(*_areaUnlockSaveList->Areas, nullptr);
    Ensure(_miscSaveInfo, "_miscSaveInfo", report);
    EnsureLength(Ensure(_areasUnlocked, "_areasUnlocked", report), AREA_COUNT, "_areasUnlocked", report);
    EnsureLength(Ensure(_currencies, "_currencies", report), CURRENCY_COUNT, "_currencies", report);
    // Has to exist before FixLoadouts, which may ask it which characters are unlocked.
    Ensure(_characterSaveList, "_characterSaveList", nullptr).Fix(report);
}

void PlayerSave::FixStages(SaveReport* report) {
    std::vector<StageUnlockData>& difficulties = Ensure(_stagesUnlocked, "_stagesUnlocked", report);
    for (auto& [flags] : difficulties) {
        // An absent or empty list has no first flag to look at, so it is left to the padding
        // below.
        if (!flags || flags->empty() || flags->front()) continue;
        Say(report, "start level locked");
        flags->front() = true;
    }
    EnsureLength(difficulties, DIFFICULTY_COUNT, "_stagesUnlocked", report);
    for (size_t i = 0; i < difficulties.size(); ++i) {
        const std::string name = fmt::format("_stagesUnlocked.StageUnlocks[{}]", i);
        // Flags go by stage index and are padded with false, so with 10 flags and 12 stages the
        // last two are added locked.
        EnsureLength(Ensure(difficulties[i].StageUnlocks, name, report), GlobalStatsManager::AllStages().size(), name,
                     report);
    }
}

void PlayerSave::FixMaterials(SaveReport* report) {
    std::vector<IngredientInventory>& materials = Ensure(_materials, "_materials", report);
    // Walks backwards, so that erasing an entry does not shift those still to be visited. The
    // index is signed: an empty list starts at -1 and the loop is skipped.
    for (auto i = std::ssize(materials) - 1; i >= 0; --i) {
        if (materials[i].Ingredient()) continue;
        Say(report,
            fmt::format("_materials have a null ingredient of id {}. Removing it", materials[i].IngredientId()));
        materials.erase(materials.begin() + i);
    }
    for (const Ref<IngredientSheet>& sheet : IngredientSheetCollection::Collection()->Ingredients()) {
        if (FindMaterial(sheet->Id())) continue;
        Say(report, fmt::format("_materials does not have this ingredient: {}. Adding it now", sheet->Id()));
        materials.emplace_back(sheet, 0);
    }
}

void PlayerSave::FixWeapons(SaveReport* report) {
    auto& weapons = Ensure(_runtimeWeapons, "_runtimeWeapons", report);
    for (auto i = std::ssize(weapons) - 1; i >= 0; --i) {
        if (weapons[i] && weapons[i]->Sheet()) {
            weapons[i]->FixSave(report);
            continue;
        }
        Say(report, weapons[i] ? fmt::format("_runtimeWeapons have a null sheet of id {}. Removing it",
                                             weapons[i]->SaveWeaponSheet())
                               : fmt::format("_runtimeWeapons[{}] is null. Removing it", i));
        weapons.erase(weapons.begin() + i);
    }
    // Runs after the removal, so the lookup meets no null records. Enemy weapons are never added
    // to the player's list.
    for (const Ref<WeaponSheet>& sheet : WeaponSheetCollection::Collection()->Weapons()) {
        if (sheet->EnemyWeapon() || FindWeapon(sheet->ID())) continue;
        Say(report, "_runtimeWeapons does not have this sheet: " + sheet->Name() + ". Adding it now");
        weapons.push_back(std::make_shared<RuntimeWeapon>(sheet, false));
    }
    // A separate pass, so that weapons added just above are covered too. One that needs 5 recipes
    // and has 2 is given 3.
    for (const auto& weapon : weapons) {
        const WeaponSheet& sheet = *weapon->Sheet();
        if (!sheet.InitialWeapon() || weapon->HaveRecipes()) continue;
        Say(report,
            "Weapon " + sheet.Name() + " is a Initial Weapon but has less recipes than needed. Adding them now.");
        weapon->AddRecipes(sheet.RecipesCountToUnlock() - weapon->RecipeCount());
    }
}

void PlayerSave::FixQuorins(SaveReport* report) {
    auto& quorins = Ensure(_runtimeQuorins, "_runtimeQuorins", report);
    for (auto i = std::ssize(quorins) - 1; i >= 0; --i) {
        if (quorins[i] && quorins[i]->Data()) continue;
        Say(report, quorins[i]
                        ? fmt::format("_runtimeQuorins have a null sheet of id {}. Removing it", quorins[i]->QuorinId())
                        : fmt::format("_runtimeQuorins[{}] is null. Removing it", i));
        quorins.erase(quorins.begin() + i);
    }

    // Both figures are counted afresh and then set, not added to, so repeated runs do not inflate
    // them. Locked Quorins count towards the best rank but not towards the number owned.
    int owned = 0;
    int bestRank = 0;
    for (const Ref<QuorinData>& data : QuorinDataCollection::Collection()->Quorins()) {
        const auto quorin = FindQuorin(data->Id());
        if (!quorin) {
            Say(report, "_runtimeQuorins does not have this sheet: " + data->Name() + ". Adding it now");
            quorins.push_back(std::make_shared<RuntimeQuorin>(data));
            continue;
        }
        if (quorin->IsUnlocked()) {
            quorin->PlayAnimation();
            ++owned;
        }
        bestRank = std::max(bestRank, quorin->Rank());
    }
    // Fix creates missing quest stats only after this step, so they may still be null here.
    if (_mainQuestStats) {
        _mainQuestStats->QuorinsOwned().SetValue(owned);
        _mainQuestStats->MaxQuorinRank().SetValue(bestRank);
    }
}

void PlayerSave::FixLoadouts(SaveReport* report) {
    if (!_characterLoadouts) {
        Say(report, "_loadout was null");
        _characterLoadouts.emplace(CharacterSaveList::CHARACTER_COUNT, Loadout::WithoutSlots());
    }
    std::vector<Loadout>& loadouts = *_characterLoadouts;
    // Only an empty list takes over the shared loadout of an old save. A null one was filled with
    // entries just above, so it does not get here.
    if (loadouts.empty()) {
        loadouts.assign(CharacterSaveList::CHARACTER_COUNT, Loadout::WithoutSlots());
        if (_loadout) AdoptSharedLoadout();
    }
    EnsureLength(loadouts, CharacterSaveList::CHARACTER_COUNT, "_loadout", report, Loadout::WithoutSlots());

    for (int character = 0; character < std::ssize(loadouts); ++character) {
        // The names bind by the order of Loadout's fields. Both lists have the same type, so a
        // swap would compile unnoticed.
        auto& [quorins, weapons] = loadouts[character];
        FixSlots(weapons, character, report);
        FixSlots(quorins, character, report);

        // What the game no longer has cannot be taken into a run, and nobody can go into one unarmed.
        std::ranges::replace_if(
            *quorins, [&](int id) { return !FindQuorin(id); }, Loadout::EMPTY_SLOT);
        // The ids are looked up among the player's own records, which is why FixWeapons and
        // FixQuorins come first. Replaced slots are not reported.
        std::ranges::replace_if(
            *weapons, [&](int id) { return !FindWeapon(id); }, Loadout::EMPTY_SLOT);
        // FixSlots has made the list exactly LOADOUT_COUNT long, so this count means that all
        // slots are empty.
        if (std::ranges::count(*weapons, Loadout::EMPTY_SLOT) == LOADOUT_COUNT) EquipInitialWeapons(character);
    }
}

// An old save has one loadout for everybody. Those characters who are unlocked keep it.
void PlayerSave::AdoptSharedLoadout() {
    // The initial sets come first because the copy below writes into weapon lists that must
    // already be there, and overwrites them.
    SetInitialWeapons();
    SetInitialQuorins();
    // Bounded on both sides: a shared list of 5 gives its first 3, and one of 2 replaces slots 0
    // and 1 and leaves slot 2 alone.
    const size_t slots = std::min<size_t>(_loadout->size(), LOADOUT_COUNT);
    for (int character = 0; character < CharacterSaveList::CHARACTER_COUNT; ++character) {
        if (!_characterSaveList->GetCharacter(character)->Unlocked) continue;
        std::copy_n(_loadout->begin(), slots, (*_characterLoadouts)[character].Weapons->begin());
    }
}

// What the player holds is never below nothing: a save that says so was damaged, or written by a game that let it
// happen.
void PlayerSave::FixAmounts(SaveReport* report) {
    for (size_t currency = 0; currency < _currencies->size(); ++currency) {
        int& amount = (*_currencies)[currency];
        if (amount >= 0) continue;
        Say(report, fmt::format("_currencies[{}] was negative. It was {}, the correct is 0", currency, amount));
        amount = 0;
    }
    for (IngredientInventory& material : *_materials) {
        if (material.Amount() >= 0) continue;
        Say(report, fmt::format("_materials amount of ingredient {} was negative. It was {}, the correct is 0",
                                material.IngredientId(), material.Amount()));
        // The amount passed is itself negative, so taking it away cancels it: -5 less -5 is 0.
        material.RemoveIngredient(material.Amount());
    }
}

// Numbers that the game uses as indexes, or could not write back.
void PlayerSave::FixRanges(SaveReport* report) {
    // The type for clamp is named explicitly, so that field and bounds are compared as the field's
    // own type. Both bounds are allowed values: a base difficulty of 7 becomes 3, and one of 3
    // stays without a line.
    const auto fit = [report](auto& value, auto min, auto max, std::string_view name) {
        const auto correct = std::clamp<std::remove_reference_t<decltype(value)>>(value, min, max);
        if (correct == value) return;
        Say(report, fmt::format("{} was wrong. It was {}, the correct is {}", name, value, correct));
        value = correct;
    };
    fit(_baseDifficulty, 0, DIFFICULTY_COUNT - 1, "_baseDifficulty");
    fit(_patrolsDifficulty, 0, 1, "_patrolsDifficulty");
    fit(_musicVolume, 0.0f, 1.0f, "_musicVolume");
    fit(_sfxVolume, 0.0f, 1.0f, "_sfxVolume");
}
