/*
 * Parses an upgrade's text into its code and value, and registers the fields of the upgrade and of
 * the older panel.
 */
#include "meta/crafting/upgrade_sheet.h"

#include <stdexcept>
#include <string>

#include "engine/reflection/describe.h"
#include "engine/text/number_format.h"
#include "engine/ui/label.h"

REGISTER_TYPE(UpgradeSheet) {
    FIELD(_upgradeCode);
    FIELD(_upgradeValue);
}

UpgradeSheet::UpgradeSheet(std::string_view raw) {
    // Splits at the first underscore, so "crit_0.05" gives the code crit and the value 0.05.
    // Without an underscore both stay empty, and the one check below rejects that case along with
    // a bad code or number.
    const auto split = raw.find('_');
    const auto code = split == std::string_view::npos ? std::nullopt : ParseEnum<EUpgradeCodes>(raw.substr(0, split));
    const auto value = split == std::string_view::npos ? std::nullopt : ParseFloat(raw.substr(split + 1));
    if (!code || !value) throw std::invalid_argument("not an upgrade: " + std::string(raw));
    _upgradeCode = *code;
    _upgradeValue = *value;
}

REGISTER_TYPE(UpgradeStatsPanelController) {
    FIELD(_damageText);
    FIELD(_criticalChanceText);
    FIELD(_elementalBuffText);
    FIELD(_totalAmmoText);
}
