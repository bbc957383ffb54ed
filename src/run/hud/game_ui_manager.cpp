/*
 * Connects input and run messages to the widgets of the HUD. OnCreate subscribes to the messages,
 * OnStart gives the widgets their first state, and SetPlayer ties the controls to a character.
 * Each frame, Update compares the input in use with what is shown, and then refreshes the
 * evasion's cooldown. What is visible follows from a few flags: a method that changes one then
 * calls the method that applies it, so a new condition belongs in the applying method and not at
 * its callers.
 */
#include "run/hud/game_ui_manager.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/animation/tweens.h"
#include "engine/core/message_router.h"
#include "run/messages.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/input/keyboard_layout.h"
#include "engine/scene/newly_shown.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/pointer/pointer_trigger.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "run/controls/actions_input.h"
#include "run/controls/dynamic_virtual_analog_stick.h"
#include "run/controls/fixed_virtual_analog_stick.h"
#include "run/hud/gameplay_debug_window_controller.h"
#include "run/hud/health_display.h"
#include "run/interaction/interactables_manager.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(GameUIManager) {
    FIELD(_interactionManager);
    FIELD(_debugWindow);
    FIELD(_dynamicVirtualAnalogStick);
    FIELD(_fixedVirtualAnalogStick);
    FIELD(_shotButton);
    FIELD(_interactButtonB);
    FIELD(_changeWeaponbutton);
    FIELD(_evasionButton);
    FIELD(_interactButtonA);
    FIELD(_mainGroup);
    FIELD(_healthDisplay);
    FIELD(_evasionCooldownIndicator);
    FIELD(_evasionSprite);
    FIELD(_evasionActiveSprite);
    FIELD(_evasionCooldownSprite);
    FIELD(toggleInteractionMode);
    FIELD(displayInteractionA);
    FIELD(_difficultyBG);
    FIELD(_difficultyIcon);
    FIELD(_dangerText);
    FIELD(_floorCountBG);
    FIELD(_floorCountPanel);
    FIELD(_floorCountText);
    FIELD(_touchControls);
    FIELD(_keysPanel);
    FIELD(_keysSwap);
    FIELD(_keysEvasionCooldown);
    FIELD(_evadeKey);
    FIELD(_swapKey);
    METHOD(Hide);
    METHOD(Show);
    METHOD(DisplayInteractionButton);
    METHOD(HideInteractionButton);
    METHOD(ChangeDisplayMode);
    METHOD(PressEvasion);
}

using namespace MessageTypes;

namespace {

bool IsQuorinDungeon() { return GlobalStatsManager::SelectedStage()->GameMode() == EGameMode::quorinDungeon; }

// By how many levels the enemies are ahead of the player. Patrols and dungeons are made to match.
int DangerLevel() {
    const auto stage = GlobalStatsManager::SelectedStage();
    if (stage->GameMode() == EGameMode::patrols || IsQuorinDungeon()) return 0;
    const StageConfig* config = GlobalStatsManager::SelectedArea()->GetStage(stage);
    // The rank is raised by one before it is compared. Enemies of level 7 against rank 4 give 7 -
    // 5 = 2; enemies of level 3 would give -2, which becomes 0. A stage its area has no config for
    // also gives 0.
    return config ? std::max(0, config->EnemyLevel() - (GlobalStatsManager::VelmarRank() + 1)) : 0;
}

}  // namespace

void GameUIManager::OnCreate() {
    AddHandler(Bind(this, [this](ObjectReadyToInteract) { DisplayInteractionButton(); }));
    AddHandler(Bind(this, [this](ObjectUnreadyToInteract) { HideInteractionButton(); }));
    AddHandler(Bind(this, [this](OnGameEnd) { Owner().SetActive(false); }));
    AddHandler(Bind(this, [this](OnGameRevive) { UpdateChangeWeaponButton(); }));
    // The kind of stick can change during the run, so the choice is read from the save again each
    // time.
    AddHandler(Bind(this, [this](OnJoystickChange) { ChangeVirtualAnalogStickMode(); }));
    AddHandler(Bind(this, [this](ChangedSectionIndex message) { AnimateFloorCount(message.currentIndex); }));
    _debugWindow->Owner().SetActive(false);
}

void GameUIManager::OnStart() {
    // A run begun from a phone shows its controls from the start; one begun with a mouse or keys waits for a touch.
    _showsTouchControls = Input::LastDevice() == EInputDevice::Finger;
    // The strip names its keys before the first key is pressed: a run begun from a click shows it at once.
    ShowKeys();
    // Called directly, not through ShowTouchControls, which does nothing when the flag keeps its
    // value: the flag set above may equal its initial false, and the objects would then stay as
    // the template left them.
    ShowControlsInUse();
    UpdateInteractionButtons();
    ChangeVirtualAnalogStickMode();
    UpdateDangerLabel();
    _floorCountPanel->SetActive(IsQuorinDungeon());
    // Written without the animation; later floors arrive through ChangedSectionIndex.
    if (IsQuorinDungeon()) ShowFloor(0);
    if (toggleInteractionMode) toggleInteractionMode->OnClick().AddListener(Bind(this, &GameUIManager::ChangeDisplayMode));
}

void GameUIManager::Update() {
    FitToInput();
    if (_evasionController) {
        // One number picks the sprite and fills the indicators: 0.3 gives the cooldown sprite and
        // a fill of 0.3, and 0 gives the active sprite and an empty fill.
        const float cooldown = _evasionController->Cooldown();
        _evasionSprite->SetSprite(cooldown > 0 ? _evasionCooldownSprite : _evasionActiveSprite);
        _evasionCooldownIndicator->SetFillAmount(cooldown);
        if (_keysEvasionCooldown) _keysEvasionCooldown->SetFillAmount(cooldown);
    }
    // The language can only change during a pause.
    if (Time::Scale() == 0) UpdateDangerLabel();
}

// Call it once for each character: every call adds listeners, and nothing here removes them.
void GameUIManager::SetPlayer(Ref<SceneObject> player) {
    BindControls(*player);
    // The binding stands before this check so that later characters get the controls too. What
    // follows belongs to the first character alone, so the cooldown and the health shown stay the
    // player's.
    if (_isInitialized) return;

    _evasionController = player->GetComponent<EvasionController>();
    _healthDisplay->SetPlayer(player->GetComponent<CharacterDataController>());
    // Bound once for the HUD and not for each character; otherwise one press would reach the
    // manager once per character.
    if (_interactionManager)
        _interactButtonB->OnDown().AddListener(Bind(_interactionManager, &InteractablesManager::OnInteractionPressed));
    UpdateChangeWeaponButton();
    ChangeVirtualAnalogStickMode();
    _isInitialized = true;
}

void GameUIManager::BindControls(SceneObject& character) {
    const auto actions = character.GetComponent<ActionsInput>();
    _evasionButton->OnDown().AddListener(Bind(actions, &ActionsInput::PressEvasion));
    // Fire is held, so it needs both the press and the release. Evasion and the weapon swap act on
    // the press alone.
    _shotButton->OnDown().AddListener(Bind(actions, &ActionsInput::PressShot));
    _shotButton->OnUp().AddListener(Bind(actions, &ActionsInput::ReleaseShot));

    const auto hub = character.GetComponent<CharacterDataController>();
    _changeWeaponbutton->OnDown().AddListener(Bind(hub->Weapons(), &WeaponsController::SwapWeapon));

    // Both sticks are bound whatever the save asks for, so a change of stick during the run needs
    // no new binding.
    const auto steer = Bind(hub->Movement(), &CharacterMovementController::SetMovementDirection);
    _fixedVirtualAnalogStick->OnMoveStick.AddListener(steer);
    _dynamicVirtualAnalogStick->OnMoveStick.AddListener(steer);
}

void GameUIManager::FitToInput() {
    const EInputDevice device = Input::LastDevice();
    // Keys or a gamepad hide the touch controls at once. With any other device they come back only
    // after a press in the field.
    if (IsKeysOrPad(device)) {
        ShowTouchControls(false);
        // The exchange stores the new device and returns the old one, so the labels are rewritten
        // only when keyboard and gamepad take turns, not every frame.
        if (std::exchange(_keysShownFor, device) != device) ShowKeys();
    } else if (IsFieldPressed()) {
        ShowTouchControls(true);
    }
}

// A press on the pause button, or on a panel or a menu over the run, is no sign of a touch player.
bool GameUIManager::IsFieldPressed() const {
    if (Time::Scale() == 0) return false;
    for (const Pointer& pointer : Input::Pointers()) {
        if (!pointer.pressed) continue;
        const Ref<Graphic> graphic = PointerRouter::GraphicAt(pointer.position);
        // No graphic under the pointer means the field itself was hit. The dynamic stick stays
        // active while the other touch controls are hidden, so a press on it counts as well. A
        // pointer on any other graphic is passed over, and the next one is still tried.
        if (!graphic || PointerRouter::HandlerOf(graphic->Owner()).Get() == &_dynamicVirtualAnalogStick->Owner())
            return true;
    }
    return false;
}

void GameUIManager::ShowTouchControls(bool shown) {
    // FitToInput calls this every frame; the objects are switched only when the value changes.
    if (std::exchange(_showsTouchControls, shown) != shown) ShowControlsInUse();
}

void GameUIManager::ShowControlsInUse() {
    for (const auto& control : _touchControls) {
        control->SetActive(_showsTouchControls);
        // The touch that brought them up is the player's own: the other thumb may press fire at once.
        if (_showsTouchControls) NewlyShown::Forget(*control);
    }
    if (_keysPanel) _keysPanel->SetActive(!_showsTouchControls);
    // The fixed stick depends on the same flag, so it has to be set again here.
    ChangeVirtualAnalogStickMode();
}

// The keys as the keyboard's layout prints them, or the gamepad's face buttons by their usual letters.
void GameUIManager::ShowKeys() {
    // Everything but a gamepad gets the keyboard's names, including None, which is the value when
    // OnStart calls this.
    const bool isPad = _keysShownFor == EInputDevice::Gamepad;
    // This label is translated text on a keyboard, which is why Relocalize calls this method too.
    if (_evadeKey) _evadeKey->SetText(isPad ? "B" : RosettaStone::GetText("hud_key_evade"));
    if (_swapKey) _swapKey->SetText(isPad ? "X" : KeyboardLayouts::Current().NameOf(EKey::Q));
}

// Only the alpha changes: the objects stay active and Update goes on. At the run's end the whole
// object is switched off instead.
void GameUIManager::Hide() { _mainGroup->SetAlpha(0); }

void GameUIManager::Show() { _mainGroup->SetAlpha(1); }

void GameUIManager::DisplayInteractionButton() {
    _displayingInteraction = true;
    UpdateInteractionButtons();
}

void GameUIManager::HideInteractionButton() {
    _displayingInteraction = false;
    UpdateInteractionButtons();
}

void GameUIManager::ChangeDisplayMode() {
    displayInteractionA = !displayInteractionA;
    UpdateInteractionButtons();
}

void GameUIManager::ChangeVirtualAnalogStickMode() {
    const bool isDynamic = GlobalStatsManager::GetPlayerSave().SelectedJoystickType() == EJoystickType::Dynamic;
    // The dynamic stick draws nothing until a thumb lands, and that thumb brings the other controls back.
    _dynamicVirtualAnalogStick->Owner().SetActive(isDynamic);
    // The two sticks are never active together. With the fixed one chosen and keys in use neither
    // is, and a press in the field is then known by hitting no graphic.
    _fixedVirtualAnalogStick->Owner().SetActive(!isDynamic && _showsTouchControls);
    if (_showsTouchControls) NewlyShown::Forget(_fixedVirtualAnalogStick->Owner());
}

void GameUIManager::PressEvasion() {
    // Goes straight to the player's controller, while the evasion button goes through
    // ActionsInput. Before SetPlayer it does nothing.
    if (_evasionController) _evasionController->PerformEvasion();
}

void GameUIManager::UpdateInteractionButtons() {
    // Without an interaction only fire shows. With one, either A takes fire's place or B appears
    // while fire stays, so fire and A are never active together.
    const bool replacesShot = _displayingInteraction && displayInteractionA;
    _shotButton->Owner().SetActive(!replacesShot);
    _interactButtonA->SetActive(replacesShot);
    _interactButtonB->Owner().SetActive(_displayingInteraction && !displayInteractionA);
}

void GameUIManager::UpdateChangeWeaponButton() {
    const auto isWeapon = [](const Ref<WeaponSheet>& slot) { return static_cast<bool>(slot); };
    // An empty slot is a null entry, so the filled slots are counted and not the list's size: one
    // weapon and one empty slot give 1, and there is nothing to swap to.
    const auto count = std::ranges::count_if(GlobalStatsManager::PlayerStats().EquipedWeapons, isWeapon);
    _changeWeaponbutton->Owner().SetActive(count > 1);
    if (_keysSwap) _keysSwap->SetActive(count > 1);
}

void GameUIManager::UpdateDangerLabel() {
    const auto difficulties = DifficultyData::Instance();
    const DifficultySettings& difficulty = difficulties->GetBaseDifficulty();
    // A difficulty above the first is enough by itself, so the label can show a level of 0, as it
    // does in patrols on a harder difficulty.
    const bool isDangerous = !IsQuorinDungeon() && (difficulties->GetDifficultyIndex(difficulty) > 0 || GlobalStatsManager::IsWeakerThanLevel());
    _difficultyBG->Owner().SetActive(isDangerous);
    if (isDangerous) _difficultyIcon->SetSprite(difficulty.Icon());
    _dangerText->SetText(Format("<color=white>{0}</color> <b>{1} {2}</b>", RosettaStone::GetText("DifficultyDanger"), RosettaStone::GetText("DifficultyLvl"), DangerLevel()));
}

void GameUIManager::ShowFloor(int sectionIndex) {
    // The last portal takes the index past the last floor.
    const int floors = static_cast<int>(GlobalStatsManager::SelectedStage()->GetLevelSections().size());
    // With three floors, index 0 shows 1 and index 2 shows 3; index 3, from the last portal, would
    // show 4 and is held at 3.
    _floorCountText->SetTextCode(Format("dungeon_floor&<{0}>", std::min(sectionIndex + 1, floors)));
}

void GameUIManager::AnimateFloorCount(int sectionIndex) {
    if (!IsQuorinDungeon()) return;
    // The number changes only after the wait and the three tweens, 0.7 + 0.1 + 0.05 + 0.1 = 0.95
    // seconds in all. The index is captured by value, since this call has long returned by then.
    Sequence::Create(this)
        .AppendInterval(0.7f)
        .Append(TweenScale(_floorCountBG, Vec3(1.2f, 0.5f, 1), 0.1f))
        .Append(TweenScale(_floorCountBG, Vec3(0.8f, 1.2f, 1), 0.05f))
        .Append(TweenScale(_floorCountBG, 1, 0.1f))
        .AppendCallback(Bind(this, [this, sectionIndex] { ShowFloor(sectionIndex); }));
}
