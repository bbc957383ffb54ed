#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "progress/helpers/wired_events.h"

class Button;
class ElementIcon;
class Image;
class Label;
class NotificatioController;
class RuntimeWeapon;
class StageData;
class TextMeshLocalizer;

// The cell of one weapon (the template pregame/weapon_cell): a slot of the loadout, a candidate for one, or an entry
// of the codex. Given a stage, it marks whether the weapon's element does well or badly there.
class LoadoutSelectionElement : public Component {
public:
    static void Describe(TypeInfo<LoadoutSelectionElement>& type);

    Ref<Button> GetButton() const { return _button; }
    const std::shared_ptr<RuntimeWeapon>& Weapon() const { return _weapon; }

    // A slot. Its badge tells of a weapon that is new, or that could fill it while it is empty.
    void UpdateDisplayOnPreGame(std::shared_ptr<RuntimeWeapon> weapon, int slot, Ref<StageData> stage, bool showSlot);
    // A candidate. Its badge tells that it is new.
    void UpdateDisplay(std::shared_ptr<RuntimeWeapon> weapon, Ref<StageData> stage, bool showSlot);
    // An entry, crafted or still a blueprint. Its badge tells that something can be made of it. No weapon, no cell.
    void UpdateDisplayOnGundex(std::shared_ptr<RuntimeWeapon> weapon);
    void ShowHighlight(bool show);
    // Shows an empty slot.
    void Hide();

    WiredEventRuntimeWeapon OnButtonPressed;

private:
    void OnCreate() override;
    void OnClick();
    void ShowWeapon();
    void ShowOnPreGame(std::shared_ptr<RuntimeWeapon> weapon, Ref<StageData> stage, bool showSlot);
    void ShowOnGundex();
    void UpdateNotificationPreGame(int slot, bool isEmpty);
    void ShowBadge(bool isOn, bool alwaysShowShine = false);
    void ShowCraftReady(bool ready);

    Ref<SceneObject> _slotIcon;
    Ref<ElementIcon> _elementIcon;
    Ref<Image> _weaponIcon;
    Ref<TextMeshLocalizer> _weaponName;
    Ref<Image> _weaponLevelIcon;
    Ref<NotificatioController> _notification;
    Ref<Image> _background;
    Ref<Image> _border;
    Ref<Button> _button;
    Ref<Label> _recipeDisplay;  // Its parent is the blueprint counter.
    Ref<SceneObject> _strongIcon;
    Ref<SceneObject> _weakIcon;
    Ref<SceneObject> _highlight;
    // In the codex, a blueprint whose weapon can be crafted now lights up behind its silhouette and tints its counter.
    Ref<SceneObject> _craftReady;
    Color _craftReadyColor = Color::White;
    Color _counterColor = Color::White;

    std::shared_ptr<RuntimeWeapon> _weapon;
    Ref<StageData> _stageData;
    bool _isGundex = false;
};
