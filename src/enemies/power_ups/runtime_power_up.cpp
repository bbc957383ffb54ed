#include "enemies/power_ups/runtime_power_up.h"

#include "enemies/power_ups/power_up_data.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// A figure as the current culture writes it: "1.5" in English, "1,5" in French.
std::string Figure(float value) {
    std::string text = FormatNumber(value);
    if (const size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, RosettaStone::GetText("decimal_separator"));
    }
    return text;
}

}  // namespace

std::string RuntimePowerUp::Name() const { return RosettaStone::GetText(_data->PowerUpTextCode()); }

std::string RuntimePowerUp::Description() const {
    const PowerUpData& data = *_data;
    const std::string text = RosettaStone::GetText(data.PowerUpTextCode() + "_description");
    Log::Info("Get Power Up Description {} {}", data.Name(), EnumName(data.GetType()));
    switch (data.GetType()) {
        case PowerUpType::ImproveWeaponTrait:
        case PowerUpType::AmmoRegen:
        case PowerUpType::SlowEnemyBullets:
        case PowerUpType::SkillTriggeredWeaponTrait:
            return Format(text, Figure(data.WeaponTraits().at(0).Amount.at(0) * 100));
        case PowerUpType::Health:
        case PowerUpType::CoolDown:
        case PowerUpType::HealthRecover:
            return Format(text, Figure(data.Amount() * 100));
        case PowerUpType::Shields:
            return data.Duration() > 0 ? Format(text, Figure(data.Amount()), Figure(data.Duration()))
                                       : Format(text, Figure(data.Amount()));
        case PowerUpType::BigShot:
            return Format(text, data.GetProjectileVisualByFireMode(EWeaponFireMode::Automatic).ShotCount());
        default:
            return text;
    }
}
