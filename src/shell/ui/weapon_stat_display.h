#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "progress/weapons/weapon_types.h"

class Label;
class RuntimeWeapon;
class Slider;
class TextMeshLocalizer;

// One trait of a weapon as a line of a menu: its name, its value and, if wanted, a bar (the template
// pregame/weapon_stat).
class WeaponStatDisplay : public Component {
public:
    static void Describe(TypeInfo<WeaponStatDisplay>& type);

    EWeaponTrait Stat() const { return _stat; }
    // Without a weapon the value is "???".
    void UpdateValue(const std::shared_ptr<RuntimeWeapon>& weapon);

private:
    void OnCreate() override;

    EWeaponTrait _stat = EWeaponTrait::BaseDamage;
    Ref<TextMeshLocalizer> _statName;
    Ref<Label> _statValue;
    Ref<Slider> _bar;  // May be absent. Its `max` is the value that fills it.
};
