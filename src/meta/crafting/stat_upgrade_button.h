#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "events/event_slot.h"
#include "progress/weapons/weapon_types.h"

class Button;
class Image;
class Label;
class NotificatioController;
class RuntimeWeapon;
class TextMeshLocalizer;
class TraitUpButton;
class WeaponInfoScreenManager;

// One trait row of the weapon info screen: the trait's icon, a bar of its ten levels and the plus that upgrades it.
class StatUpgradeButton : public Component {
public:
    static void Describe(TypeInfo<StatUpgradeButton>& type);

    void SetStat(EWeaponTrait stat);
    EWeaponTrait Stat() const { return _stat; }
    void UpdateValue(std::shared_ptr<RuntimeWeapon> weapon);
    void UpdateBar();
    // Opens the trait's upgrade.
    void Click();
    void OnTraitUpButtonClicked();
    bool ShowNotification() const { return _showNotification; }

    // A press on the plus while the weapon cannot take another upgrade.
    IEventRegister<>& OnClickOnTraitUpUnavailable() { return _onClickOnTraitUpUnavailable; }

private:
    void OnCreate() override;

    Ref<WeaponInfoScreenManager> _weaponScreen;
    EWeaponTrait _stat = EWeaponTrait::BaseDamage;
    Ref<TraitUpButton> _traitUpButton;
    Ref<Button> _traitButton;
    Ref<Image> _traitIcon;
    Ref<TextMeshLocalizer> _traitName;  // Optional.
    Ref<Image> _traitBar;
    Ref<Image> _traitBarBG;
    Ref<Image> _traitBarDivisions;
    Color _maxColor{1, 0.69f, 0.18f, 1};
    Ref<SceneObject> _plusSign;
    Ref<NotificatioController> _notification;
    Ref<Label> _maxText;
    std::shared_ptr<RuntimeWeapon> _weapon;
    bool _showNotification = false;
    EventSlot<> _onClickOnTraitUpUnavailable;
};
