#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Image;
class IngredientValue;
class Label;
class LootDisplay;
class QuorinData;
class RuntimeQuorin;
class RuntimeWeapon;
class Slider;
class Sprite;
class TextMeshLocalizer;
class WeaponSheet;
class WeaponStatDisplay;

// Runes and Bounty that a stage promises, such as a patrol's reward, listed after its other loot.
struct PromisedCurrencies {
    int runes = 0;
    int bounty = 0;
};

// The side panel of the pregame screen. It lists what the stage can drop or, while a slot is being changed, describes
// the weapon or Quorin that was picked and offers to equip it.
class AreaInfoPanel : public Component {
public:
    static void Describe(TypeInfo<AreaInfoPanel>& type);

    // With `visualizeOnly` the rows stay as they were last built.
    void BuildPanel(const std::vector<IngredientValue>& ingredients, const std::vector<Ref<WeaponSheet>>& weapons,
                    Ref<QuorinData> quorin, bool visualizeOnly, PromisedCurrencies currencies = {});
    // Given nothing, these show placeholders.
    void SetWeaponInfo(std::shared_ptr<RuntimeWeapon> weapon);
    void SetQuorinInfo(std::shared_ptr<RuntimeQuorin> quorin);
    // The one shown is already in the slot: the equip button says so.
    void ShowAsEquipped(bool equipped);

private:
    void OnCreate() override;
    void OnEquip();
    void ShowCurrentInfo(bool isLoadout, bool isWeapon);
    void CreatePool(int count);
    void SetCurrentXp();
    void SetNextUpgradableLevel();

    Ref<SceneObject> _stageInfo;
    Ref<LootDisplay> _ingredientPrototype;  // Stays hidden; the rows are copies of it.
    Ref<Image> _difficulty;
    Ref<Sprite> _runesIcon;
    Ref<Sprite> _bountyIcon;
    Ref<SceneObject> _dungeonTitle;
    Ref<SceneObject> _defaultTitle;

    Ref<SceneObject> _loadoutInfo;
    Ref<TextMeshLocalizer> _loadoutName;
    Ref<Image> _loadoutIcon;
    Ref<Button> _equipButton;
    Ref<TextMeshLocalizer> _equipText;  // Optional.

    Ref<SceneObject> _weaponInfo;
    std::vector<Ref<WeaponStatDisplay>> _weaponStats;
    std::vector<Ref<Sprite>> _weaponFireModeIcons;  // By EWeaponFireMode.
    Ref<Image> _weaponElementIcon;
    Ref<TextMeshLocalizer> _weaponElementText;
    Ref<Image> _weaponFireModeIcon;
    Ref<TextMeshLocalizer> _weaponFireModeText;
    Ref<Image> _weaponAmmoIcon;
    Ref<Label> _weaponAmmoText;
    Ref<TextMeshLocalizer> _weaponAmmoTextLocalizer;

    Ref<SceneObject> _quorinInfo;
    Ref<Slider> _quorinXpSlider;
    Ref<TextMeshLocalizer> _quorinDescription;
    Ref<Label> _quorinStats;
    Ref<Image> _fillImage;
    Ref<Sprite> _fillUpgrade;
    Ref<Sprite> _fillMax;
    Ref<Label> _quorinMaxText;

    std::vector<Ref<LootDisplay>> _guis;  // The rows, which are used again and again.
    std::shared_ptr<RuntimeWeapon> _runtimeWeapon;
    std::shared_ptr<RuntimeQuorin> _runtimeQuorin;
};
