#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/economy_types.h"

// Something that renews on a daily timetable: the patrol offers, the market's stock, the daily quests.
struct Refreshable {
    static void Describe(TypeInfo<Refreshable>& type);

    // False for the empty record that stands for an unknown id.
    bool Exists() const { return !Id.empty(); }

    std::string Id;
    int RefreshsPerDay = 0;             // Spread over the day from 06:00. Fewer than 1 counts as 1.
    int FreeUsesPerDay = 0;             // Manual refreshes that cost nothing.
    std::string RefreshLocalizationId;  // The label of its timer, with {0} for the time left.
};

// The price of refreshing ahead of time.
struct ManualRefreshCost {
    static void Describe(TypeInfo<ManualRefreshCost>& type);

    bool IsBlocked = false;  // No further refresh is to be had.
    bool IsAd = false;
    int Value = 0;
    ECurrencyType Currency = ECurrencyType::SoftCurrency;
};

// Every refreshable, and what refreshing by hand costs.
class RefreshablesConfiguration : public Asset {
public:
    static void Describe(TypeInfo<RefreshablesConfiguration>& type);

    static Ref<RefreshablesConfiguration> Instance();

    bool Exists(std::string_view id) const;
    // An empty record for an unknown id. Of two with one id, the later counts.
    Refreshable Get(std::string_view id) const;
    bool HasFreeUses(const std::string& id) const;
    int GetCurrentAvailableFreeUses(const std::string& id) const;
    // `paidCount` is the number of refreshes already paid for in this period.
    ManualRefreshCost GetCost(int paidCount, bool isFree) const;

    std::vector<ManualRefreshCost> RefreshCost;  // Of the first, second... paid refresh of a period.
    std::vector<Refreshable> Refreshables;
    int AdRewardPrize = 0;
};
