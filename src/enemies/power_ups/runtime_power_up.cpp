/*
 * Builds a power-up's localized name and description from the text code in its data. The
 * description has its own text under the same code with a suffix, and the power-up's type decides
 * which figures are put into it.
 */
#include "enemies/power_ups/runtime_power_up.h"

#include "enemies/power_ups/power_up_data.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "engine/text/local_numbers.h"
#include "utils/localization/rosetta_stone.h"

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
            // The figure comes from the first amount of the first weapon trait, not from the
            // power-up's own amount. It is stored as a fraction: 0.25 is shown as 25 percent.
            return Format(text, LocalNumbers::Percent(data.WeaponTraits().at(0).Amount.at(0) * 100));
        case PowerUpType::Health:
        case PowerUpType::CoolDown:
        case PowerUpType::HealthRecover:
            return Format(text, LocalNumbers::Percent(data.Amount() * 100));
        case PowerUpType::Shields:
            // Shields with a duration fill in two figures, amount and then duration; at a duration
            // of 0 the text gets the amount alone.
            return data.Duration() > 0 ? Format(text, LocalNumbers::Number(data.Amount()), LocalNumbers::Number(data.Duration()))
                                       : Format(text, LocalNumbers::Number(data.Amount()));
        case PowerUpType::BigShot:
            return Format(text, data.GetProjectileVisualByFireMode(EWeaponFireMode::Automatic).ShotCount());
        default:
            return text;
    }
}
