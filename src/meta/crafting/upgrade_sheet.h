#pragma once

#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

class Label;

NAMED_ENUM(EUpgradeCodes, dmg, crit, nerf, ammo, buff);

// An upgrade written as a code and a value, such as "crit_0.05".
class UpgradeSheet {
public:
    static void Describe(TypeInfo<UpgradeSheet>& type);

    UpgradeSheet() = default;
    // Throws std::invalid_argument for a text that is not a code, an underscore and a number.
    explicit UpgradeSheet(std::string_view raw);

    EUpgradeCodes UpgradeCode() const { return _upgradeCode; }
    void SetUpgradeCode(EUpgradeCodes value) { _upgradeCode = value; }
    float UpgradeValue() const { return _upgradeValue; }
    void SetUpgradeValue(float value) { _upgradeValue = value; }

private:
    EUpgradeCodes _upgradeCode = EUpgradeCodes::dmg;
    float _upgradeValue = 0;
};

// The labels of an older upgrade panel. They keep what the template gives them.
class UpgradeStatsPanelController : public Component {
public:
    static void Describe(TypeInfo<UpgradeStatsPanelController>& type);

    void UpdateValuesDisplay(int, int) {}

private:
    Ref<Label> _damageText;
    Ref<Label> _criticalChanceText;
    Ref<Label> _elementalBuffText;
    Ref<Label> _totalAmmoText;
};
