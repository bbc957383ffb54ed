#include "shell/ui/weapon_stat_display.h"

#include <cmath>

#include <fmt/format.h>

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

namespace {

// Whole numbers as they are, others to one decimal: 17, 320, 6.5.
std::string Written(float value) {
    const float rounded = std::round(value * 10) / 10;
    if (std::abs(rounded - std::round(rounded)) < 0.05f) return fmt::format("{}", static_cast<long>(std::round(rounded)));
    return fmt::format("{:.1f}", rounded);
}

}  // namespace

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
    const float value = weapon->GetStatValue(_stat);
    _statValue->SetText(Written(value));
    if (_bar) {
        KillTweens(_bar);
        TweenValue(_bar, std::min(value, _bar->MaxValue()), 0.25f);
    }
}
