/*
 * Draws a panel of debugging actions with ImGui and carries them out on the running game. Update
 * handles the keys, while OnGui draws the toggle button and, when the panel is open, a row of tabs
 * and the chosen tab. The tab buttons call the class's public methods, which reach the player
 * through PlayerData or search the scene for enemies, interactions and drops. Toggles and the time
 * scale are remembered here, since the labels and the next step are worked out from them.
 */
#include "platform/developer/cheats.h"

#include <imgui.h>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/stats_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "platform/developer/cheat_panel.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/chest_controller.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/loot/drops/drop_attractor.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loading/global_configuration.h"
#include "run/portal/portal_controller.h"

namespace {

constexpr float MostTimescale = 1000;
constexpr float KillDamage = 10000000;
constexpr float DamageStep = 2000;
const char* const Tabs[] = {"Player", "Enemies", "Spawn", "Loot", "Level"};

std::string OnOff(const char* label, bool value) { return std::string(label) + " (" + (value ? "True" : "False") + ")"; }

}  // namespace

REGISTER_TYPE(Cheats) {
    FIELD(_damagePerSecond);
    FIELD(_enemyList);
}

void Cheats::OnStart() {}

void Cheats::SetTimescale(float scale) {
    // The steps multiply this copy, not the engine's value, so a scale set elsewhere is
    // overwritten by the next step.
    _timescale = scale;
    Time::SetScale(scale);
}

// Halves the scale, while SpeedUp adds a tenth, so one step down undoes about seven steps up.
void Cheats::SlowDown() { SetTimescale(std::clamp(_timescale * 0.5f, 0.f, MostTimescale)); }

void Cheats::Update() {
    // Read before the early return, or P could not open the panel again.
    if (Input::GetKeyDown(EKey::P)) _usingCheats = !_usingCheats;
    if (!_usingCheats) return;
    if (Input::GetKeyDown(EKey::PageUp)) {
        SpeedUp();
    } else if (Input::GetKeyDown(EKey::PageDown)) {
        SlowDown();
    }
    if (Input::GetKeyDown(EKey::Home)) SetTimescale(1);
}

CharacterDataController& Cheats::PlayerData() {
    // Looked up on first use and again whenever the reference is empty. Nothing here checks for a
    // missing initializer or player, so the player cheats need a run in progress.
    if (!_playerData) _playerData = GameplaySceneInitializer::Instance()->Player()->GetComponent<CharacterDataController>();
    return *_playerData;
}

// The player

void Cheats::ToggleImmortal() {
    _isImmortal = !_isImmortal;
    // The same key is passed for on and off. The ammo toggle uses it too, but on UseAmmo, so the
    // two do not meet.
    PlayerData().CanTakeDamage.Interact(ImmortalKey, _isImmortal);
}

void Cheats::Cure() { PlayerData().Stats()->RecoverHealth(100); }

void Cheats::DoDamage() {
    const DamageInfo damage(100, 1, false, false, 1, 0, 0, false, EElement::Air, 0, 0);
    PlayerData().Stats()->TakeDamage(damage, {0, 0}, {0, 0});
}

void Cheats::ToggleInfiniteAmmo() {
    _infiniteAmmo = !_infiniteAmmo;
    PlayerData().UseAmmo.Interact(ImmortalKey, _infiniteAmmo);
}

void Cheats::GetAmmo() {
    for (const auto type : {EAmmoType::heavy, EAmmoType::light, EAmmoType::medium}) PlayerData().Weapons()->GetAmmo(100, type);
}

void Cheats::GoToPortal() {
    const auto level = LevelManager::Instance();
    // Without a level or a portal the button does nothing.
    if (!level || !level->Portal()) return;
    PlayerData().Owner().SetPosition(level->Portal()->Owner().Position());
}

// Enemies

void Cheats::DamageEveryEnemy(float damage) {
    // Ordinary enemies and bosses are found by different components, hence two searches. Those
    // without a StatsController are skipped.
    for (const auto& enemy : FindComponents<AIEntity>()) {
        if (const auto stats = enemy->GetComponent<StatsController>()) stats->TakeDamageSpecial(damage);
    }
    for (const auto& boss : FindComponents<BossAI>()) {
        if (const auto stats = boss->GetComponent<StatsController>()) stats->TakeDamageSpecial(damage);
    }
}

// Nothing is killed directly: the enemies take one very large hit by the same route as DealDamage.
void Cheats::KillAll() { DamageEveryEnemy(KillDamage); }

void Cheats::DealDamage(float seconds) { DamageEveryEnemy(_damagePerSecond * seconds); }

void Cheats::ChangeDamagePerSecond(float amount) {
    _damagePerSecond += amount;
    // Only lowering is bounded, so that a long hold on ">" keeps adding.
    if (amount < 0) _damagePerSecond = std::clamp(_damagePerSecond, 0.f, 1000000.f);
}

void Cheats::Spawn(const Ref<CharacterSheet>& sheet) {
    // Two units along x from the player, so that the newcomer does not start on the same spot.
    const Vec3 position = LevelManager::Instance()->Player()->Position() + Vec3{2, 0, 0};
    const auto enemy = Instantiate(sheet->Template(), position);
    // The template must carry a CharacterDataController, which receives the sheet once the object
    // exists.
    enemy->GetComponent<CharacterDataController>()->LoadCharacter(sheet);
}

// Loot

void Cheats::OpenChests() {
    for (const auto& interaction : FindComponents<InteractionBehaviour>()) {
        const auto parent = interaction->Owner().Parent();
        // A chest's interaction sits on a child of the chest, so the parent is what tells it from
        // other interactions. One without a parent is passed over.
        if (parent && parent->GetComponent<ChestController>()) interaction->TriggerInteraction();
    }
}

void Cheats::PickAll() {
    const auto attractor = PlayerData().Owner().GetComponentInChildren<DropAttractor>();
    if (!attractor) return;
    // Each drop found goes straight to the attractor, with no check of distance here.
    for (const auto& drop : FindComponents<DropBehaviour>()) attractor->GetItem(drop);
}

// The panel

void Cheats::OnGui() {
    // Leaves before the window is begun, so no End is owed.
    if (!GlobalConfiguration::GlobalConfig()->ShowCheats()) return;
    const float width = Screen::Width(), height = Screen::Height();
    BeginCheatPanel("Cheats", 35.f / 26, 0.2f, 0.1f, _usingCheats);
    if (_usingCheats) {
        // Worked out anew on each draw, so the layout follows the screen size. The tabs read these
        // fields, so they must be set first.
        buttonHeight = static_cast<int>(height / 10);
        buttonWidth = static_cast<int>(width / 5);
        ImGui::SetCursorPos({0, 0});
        for (int tab = 0; tab < 5; ++tab) {
            if (tab > 0) ImGui::SameLine();
            // Five tabs share the width, each 10 pixels short to leave room for the gaps: at 1000
            // wide, a tab is 190.
            if (ImGui::Button(Tabs[tab], {static_cast<float>(buttonWidth) - 10, static_cast<float>(buttonHeight)})) toolbarInt = tab;
        }
        switch (toolbarInt) {
            case 0: DrawPlayerTab(); break;
            case 1: DrawEnemiesTab(); break;
            case 2: DrawSpawnTab(); break;
            case 3: DrawLootTab(); break;
            default: DrawLevelTab(); break;
        }
    }
    // Stands outside the condition because the window was begun even if the panel is closed, and
    // ImGui needs an End for each Begin.
    ImGui::End();
}

void Cheats::DrawPlayerTab() {
    const ImVec2 size(static_cast<float>(buttonWidth), static_cast<float>(buttonHeight));
    if (ImGui::Button(OnOff("IMMORTAL", _isImmortal).c_str(), size)) ToggleImmortal();
    if (ImGui::Button("CURE", size)) Cure();
    if (ImGui::Button("DO DAMAGE", size)) DoDamage();
    if (ImGui::Button(OnOff("INFINITE AMMO", _infiniteAmmo).c_str(), size)) ToggleInfiniteAmmo();
    if (ImGui::Button("GET AMMO", size)) GetAmmo();
    if (ImGui::Button("GO TO PORTAL", size)) GoToPortal();
}

void Cheats::DrawEnemiesTab() {
    const ImVec2 size(static_cast<float>(buttonWidth), static_cast<float>(buttonHeight));
    const ImVec2 tall(static_cast<float>(buttonWidth), 2.f * buttonHeight);
    if (ImGui::Button("KILL ALL", size)) KillAll();
    // The click result is ignored, as the button works while held. ImGui takes a button's identity
    // from its label, and dealing damage leaves the number in it unchanged, so the hold is not
    // broken.
    ImGui::Button(("DEAL DAMAGE: " + std::to_string(static_cast<int>(_damagePerSecond))).c_str(), tall);
    // Runs on each frame of the hold: at 2000 per second, a frame of 0.02 seconds deals 40.
    if (ImGui::IsItemActive()) DealDamage(Time::Delta());
    ImGui::Button("<", {tall.y, tall.y});
    // A frame of 0.02 seconds takes off 40, so 2000 falls to zero in about a second. The number is
    // drawn as separate text, which keeps this button's label, and with it the hold, steady.
    if (ImGui::IsItemActive()) ChangeDamagePerSecond(-DamageStep * Time::Delta());
    ImGui::SameLine();
    ImGui::Text("%d", static_cast<int>(_damagePerSecond));
    ImGui::SameLine();
    ImGui::Button(">", {tall.y, tall.y});
    if (ImGui::IsItemActive()) ChangeDamagePerSecond(DamageStep * Time::Delta());
    if (ImGui::Button("GO TO PORTAL", size)) GoToPortal();
}

void Cheats::DrawSpawnTab() {
    // The child window fills the height below the tabs and scrolls by itself, so a long enemy list
    // stays within reach.
    ImGui::BeginChild("Spawn", {static_cast<float>(buttonWidth), static_cast<float>(Screen::Height() - buttonHeight)});
    for (const auto& sheet : _enemyList) {
        // Empty entries are skipped before their name is read.
        if (sheet && ImGui::Button(sheet->Name().c_str(), {0.9f * buttonWidth, static_cast<float>(buttonHeight)})) Spawn(sheet);
    }
    ImGui::EndChild();
}

void Cheats::DrawLootTab() {
    const ImVec2 size(static_cast<float>(buttonWidth), static_cast<float>(buttonHeight));
    if (ImGui::Button("OPEN CHESTS", size)) OpenChests();
    if (ImGui::Button("PICK ALL", size)) PickAll();
}

void Cheats::DrawLevelTab() {
    const ImVec2 size(static_cast<float>(buttonWidth), static_cast<float>(buttonHeight));
    ImGui::Text("Time scale %.3f", _timescale);
    if (ImGui::Button("RESET", size)) SetTimescale(1);
    if (ImGui::Button("+", size)) SpeedUp();
    if (ImGui::Button("-", size)) SlowDown();
    for (const int rate : {120, 60, 30, 15, 5}) {
        if (ImGui::Button(("FPS " + std::to_string(rate)).c_str(), size)) Application::SetTargetFrameRate(rate);
    }
}
