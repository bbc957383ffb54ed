/*
 * Looks up refreshables by id and prices the next manual refresh. The free uses left are the
 * configured allowance less the refresh count in the player save, so asking for them needs a save
 * and makes an entry for an id it has not met.
 */
#include "progress/refreshables/refreshables_configuration.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(Refreshable) {
    FIELD(Id);
    FIELD(RefreshsPerDay);
    FIELD(FreeUsesPerDay);
    FIELD(RefreshLocalizationId);
}

REGISTER_TYPE(ManualRefreshCost) {
    FIELD(IsBlocked);
    FIELD(IsAd);
    FIELD(Value);
    FIELD(Currency);
}

REGISTER_TYPE(RefreshablesConfiguration) {
    FIELD(RefreshCost);
    FIELD(Refreshables);
    FIELD(AdRewardPrize);
}

Ref<RefreshablesConfiguration> RefreshablesConfiguration::Instance() {
    return CachedAsset<RefreshablesConfiguration>("Collections/Refreshables Configuration");
}

bool RefreshablesConfiguration::Exists(std::string_view id) const { return Get(id).Exists(); }

Refreshable RefreshablesConfiguration::Get(std::string_view id) const {
    const auto found = std::ranges::find(Refreshables.rbegin(), Refreshables.rend(), id, &Refreshable::Id);
    // An empty id is turned away even if a listed record has an empty Id. The caller gets a copy.
    return id.empty() || found == Refreshables.rend() ? Refreshable() : *found;
}

bool RefreshablesConfiguration::HasFreeUses(const std::string& id) const { return GetCurrentAvailableFreeUses(id) > 0; }

int RefreshablesConfiguration::GetCurrentAvailableFreeUses(const std::string& id) const {
    // Held at 0 from below: an allowance of 2 with 3 refreshes counted gives 0, not -1.
    return std::max(0, Get(id).FreeUsesPerDay - GlobalStatsManager::GetPlayerSave().Refreshables().GetRefreshCount(id));
}

// With three prices, a paidCount of 0 to 2 picks one and 3 is blocked, while a negative one makes
// at() throw. A free refresh is not blocked, whatever the paidCount.
ManualRefreshCost RefreshablesConfiguration::GetCost(int paidCount, bool isFree) const {
    if (isFree) return {.Currency = ECurrencyType::HardCurrency};
    if (paidCount >= std::ssize(RefreshCost)) return {.IsBlocked = true};
    return RefreshCost.at(paidCount);
}
