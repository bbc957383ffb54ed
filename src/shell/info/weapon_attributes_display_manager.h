#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class RuntimeWeapon;
class StatUpgradeButton;

// The trait rows of a weapon, for panels that show them.
class WeaponAttributesDisplayManager : public Component {
public:
    static void Describe(TypeInfo<WeaponAttributesDisplayManager>& type);

    void UpdateAttributesDisplay(std::shared_ptr<RuntimeWeapon> weapon, int upgradeIndex);
    void UpdateAttributeTexts();

private:
    std::vector<Ref<StatUpgradeButton>> _stats;
    std::shared_ptr<RuntimeWeapon> _currentWeapon;
    bool _displayUpgrade = false;
};
