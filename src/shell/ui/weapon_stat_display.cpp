/*
 * Shows one stat of a weapon: the text changes at once, while the optional bar slides to its new
 * value by a tween.
 */
#include "shell/ui/weapon_stat_display.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "progress/weapons/runtime_weapon.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(WeaponStatDisplay) {
    FIELD(_stat);
    FIELD(_statName);
    FIELD(_statValue);
    FIELD(_bar);
}

void WeaponStatDisplay::OnCreate() {
    if (_bar) _bar->SetValueSilently(0);
}

void WeaponStatDisplay::UpdateValue(const std::shared_ptr<RuntimeWeapon>& weapon) {
    if (!weapon) {
        _statValue->SetText("???");
        if (_bar) {
            KillTweens(_bar);
            TweenValue(_bar, _bar->MinValue(), 0.2f);
        }
        return;
    }
    // Percentages as such, other values to a decimal at most.
    _statValue->SetText(weapon->GetStat(_stat).GetStatDisplayAtCurrentLevel());
    if (_bar) {
        // An earlier tween still running would pull the bar towards its old value.
        KillTweens(_bar);
        // A stat of 120 on a bar that ends at 100 stops at 100, while the text is not capped.
        TweenValue(_bar, std::min(weapon->GetStatValue(_stat), _bar->MaxValue()), 0.25f);
    }
}
