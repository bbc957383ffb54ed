/*
 * Draws the cheat panel with ImGui and carries out what its buttons ask. Update flips _usingCheats
 * on P, and OnGui builds the panel anew on each call, running an action as soon as its button
 * reports a press. The actions work on the player save, partly through GlobalStatsManager and
 * partly through the save's own lists, so the panel closes itself when no save is loaded. Those
 * that open stages or characters, or hand out allegiance, end by forcing a check for tutorials.
 */
#include "platform/developer/menu_cheats.h"

#include <imgui.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "platform/cloud/cloud_save.h"
#include "platform/developer/cheat_panel.h"
#include "progress/characters/character_types.h"
#include "progress/economy/economy_types.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/save/save_fixer.h"
#include "progress/stages/stage_types.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loading/global_configuration.h"

namespace {

// One more than four areas of StagesPerArea add up to, 4 * 11 = 44, so OPEN ALL reaches one stage
// further than OPEN AREA 4.
constexpr int AllStages = 45;
constexpr int StagesPerArea = 11;
// Inclusive: the character loops run from 1 to 5 and leave out 0.
constexpr int LastCharacter = 5;
constexpr ECurrencyType Currencies[] = {ECurrencyType::SoftCurrency, ECurrencyType::HardCurrency,
                                        ECurrencyType::KeyCurrency};

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

// Sets the just-unlocked flag even on a Quorin that was unlocked before, so each press marks it as
// new again.
void Unlock(RuntimeQuorin& quorin) {
    quorin.Unlock();
    quorin.SetJustUnlocked(true);
}

}  // namespace

REGISTER_TYPE(MenuCheats) {}

void MenuCheats::UnlockAll(int stageCount, bool skipAnimations) {
    GlobalStatsManager::UnlockStages(stageCount);
    // The skip covers every area up to and including voidArea, however small stageCount is.
    if (skipAnimations) {
        AreaUnlockSaveList& areas = Save().GetAreaUnlockSaveList();
        for (int area = 0; area <= static_cast<int>(EArea::voidArea); ++area) {
            areas.UnlockArea(static_cast<EArea>(area));
            // The list of areas can be unset or shorter than the enum, so both are checked before
            // the entry is used.
            if (areas.Areas && area < std::ssize(*areas.Areas)) (*areas.Areas)[area]->SetWillSkip(true);
        }
        for (const auto& character : Save().GetCharacterSaveList().CharacterSaves()) character->PlayAnimation();
    }
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

void MenuCheats::GetIngredients(int amount) {
    for (const auto& ingredient : IngredientSheetCollection::Collection()->Ingredients()) {
        GlobalStatsManager::ReceiveIngredient(ingredient->Id(), amount);
    }
    // The currencies do not follow the amount, except for one: 1 gives 1 of each, while 1000
    // ingredients come with 10000 of each.
    const int currencies = amount == 1 ? 1 : 10000;
    for (const auto currency : Currencies) GlobalStatsManager::ReceiveCurrency(currency, currencies);
}

void MenuCheats::GetAllRecipes() {
    for (const auto& weapon : Save().RuntimeWeapons()) weapon->AddRecipes(1000);
}

void MenuCheats::GetAllegiance() {
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::Allegiance, 100000);
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

void MenuCheats::RefreshAll() { RefreshablesService::Instance()->RefreshAll(); }

void MenuCheats::UnlockAllQuorins() {
    for (const auto& quorin : Save().RuntimeQuorins()) Unlock(*quorin);
}

// The index is a position in the save's list of Quorins, not an id. The XP given is the whole
// threshold that the Quorin reports, with nothing taken off for XP it already has.
void MenuCheats::GetQuorinXp(int index) {
    RuntimeQuorin& quorin = *Save().RuntimeQuorins().at(index);
    Unlock(quorin);
    quorin.GainXp(quorin.XpThresholdByLevel());
}

void MenuCheats::UnlockCharacters(bool skipAnimations) {
    for (int character = 1; character <= LastCharacter; ++character) {
        const auto entry = Save().GetCharacterSaveList().GetCharacter(character);
        entry->UnlockNow();
        if (skipAnimations) entry->PlayAnimation();
    }
    // Runs once after the loop, so the check sees all the characters unlocked.
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

void MenuCheats::UnlockCharacter(int character) {
    Save().GetCharacterSaveList().GetCharacter(character)->UnlockNow();
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

// The save comes before the popup, so it includes whatever the cheats have changed up to now.
void MenuCheats::FixSave() {
    GlobalStatsManager::SaveGame();
    SaveFixer::OpenFixSavePopup();
}

void MenuCheats::Update() {
    // Only flips the flag; whether anything is drawn is decided in OnGui.
    if (Input::GetKeyDown(EKey::P)) _usingCheats = !_usingCheats;
}

void MenuCheats::OnGui() {
    if (!GlobalConfiguration::GlobalConfig()->ShowCheats()) return;
    const float width = Screen::Width(), height = Screen::Height();
    BeginCheatPanel("MenuCheats", height / 30 / 26, 3.f / 7, 1.f / 7, _usingCheats);
    // The columns below read Save(), so without a loaded save the panel is closed before any of
    // them is built.
    if (_usingCheats && !GlobalStatsManager::LoadedSave()) _usingCheats = false;
    if (_usingCheats) {
        ImGui::SetCursorPos({0, 0});
        // Dark enough to read over the hub.
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.08f, 0.06f, 0.16f, 0.92f));
        ImGui::BeginChild("Panel", {width, 0.7f * height}, true, ImGuiWindowFlags_HorizontalScrollbar);
        // What is left of the panel under the headings and buttons: on a screen 1000 high the
        // panel takes 700 and each list 400.
        const float listHeight = 0.7f * height - 0.3f * height;

        // Each group is one column. SameLine puts the next group to the right of the last, and the
        // panel scrolls sideways when they do not all fit.
        ImGui::BeginGroup();
        ImGui::Text("LEVELS");
        if (ImGui::Button("OPEN ALL")) UnlockAll(AllStages, false);
        if (ImGui::Button("OPEN ALL (No Anim)")) UnlockAll(AllStages, true);
        for (int area = 1; area <= 4; ++area) {
            // The count runs from the first stage, so OPEN AREA 2 opens 22 stages, those of area 1
            // among them.
            if (ImGui::Button(("OPEN AREA " + std::to_string(area)).c_str())) UnlockAll(area * StagesPerArea, false);
        }
        if (ImGui::Button("DELETE REMOTE SAVE SLOT")) CloudSave::Instance()->DeleteRemoteSaveSlot();
        ImGui::EndGroup();

        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::Text("INVENTORY");
        if (ImGui::Button("GET INGREDIENTS", {250, 0})) GetIngredients(1000);
        if (ImGui::Button("GET ONE INGREDIENT", {250, 0})) GetIngredients(1);
        for (const auto currency : Currencies) {
            // Each row has buttons labelled 5, 10 and 15. ImGui tells widgets apart by ID, which
            // comes from the label, so without an ID per row the buttons of different rows would
            // clash.
            ImGui::PushID(static_cast<int>(currency));
            ImGui::Text("%s", EnumName(currency).c_str());
            for (const int amount : {5, 10, 15}) {
                ImGui::SameLine();
                if (ImGui::Button(std::to_string(amount).c_str())) GlobalStatsManager::ReceiveCurrency(currency, amount);
            }
            ImGui::PopID();
        }
        ImGui::BeginChild("Ingredients", {250, listHeight});
        for (const auto& ingredient : IngredientSheetCollection::Collection()->Ingredients()) {
            // The ingredient's own id keeps its three buttons apart from those of the other rows.
            ImGui::PushID(ingredient->Id());
            ImGui::Text("%s", ingredient->Name().c_str());
            for (const int amount : {5, 10, 15}) {
                ImGui::SameLine();
                if (ImGui::Button(std::to_string(amount).c_str())) GlobalStatsManager::ReceiveIngredient(ingredient->Id(), amount);
            }
            ImGui::PopID();
        }
        ImGui::EndChild();
        ImGui::EndGroup();

        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::Text("WEAPONS");
        if (ImGui::Button("Get all recipes")) GetAllRecipes();
        ImGui::BeginChild("Weapons", {300, listHeight});
        for (const auto& weapon : Save().RuntimeWeapons()) {
            // A weapon without a sheet has no name for a label and gets no button here;
            // GetAllRecipes still reaches it.
            if (weapon->Sheet() && ImGui::Button(weapon->Sheet()->Name().c_str())) weapon->AddRecipes(1000);
        }
        ImGui::EndChild();
        ImGui::EndGroup();

        ImGui::SameLine();
        ImGui::BeginGroup();
        if (ImGui::Button("Get Allegiance")) GetAllegiance();
        if (ImGui::Button("Refresh All")) RefreshAll();
        ImGui::EndGroup();

        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::Text("QUORINS");
        if (ImGui::Button("Unlock All Quorins")) UnlockAllQuorins();
        ImGui::BeginChild("Quorins", {450, listHeight});
        const auto& quorins = Save().RuntimeQuorins();
        for (int i = 0; i < std::ssize(quorins); ++i) {
            // The position does two jobs: it keeps the repeated Get XP buttons apart, and it is
            // the index that GetQuorinXp expects.
            ImGui::PushID(i);
            ImGui::Text("%s", quorins[i]->Data() ? quorins[i]->Data()->QuorinName().c_str() : "?");
            ImGui::SameLine();
            if (ImGui::Button("Get XP")) GetQuorinXp(i);
            ImGui::PopID();
        }
        ImGui::EndChild();
        ImGui::EndGroup();

        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::Text("CHARACTERS");
        if (ImGui::Button("UNLOCK ALL")) UnlockCharacters(false);
        if (ImGui::Button("UNLOCK ALL (No Anim)")) UnlockCharacters(true);
        for (int character = 1; character <= LastCharacter; ++character) {
            const std::string label = "Unlock " + EnumName(static_cast<ECharacter>(character));
            if (ImGui::Button(label.c_str())) UnlockCharacter(character);
        }
        ImGui::EndGroup();

        ImGui::SameLine();
        if (ImGui::Button("FIX SAVE")) FixSave();
        ImGui::EndChild();
        // Matches the push before the panel; a colour left on the stack would carry over into what
        // is drawn next.
        ImGui::PopStyleColor();
    }
    // Stands outside the block because BeginCheatPanel is called whether the panel is open or
    // closed, and ImGui wants an End for each window begun.
    ImGui::End();
}
