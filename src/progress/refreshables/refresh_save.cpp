/*
 * Keeps, for each refreshable id, the date its period began, its seed, what was drawn, what was
 * bought and how often it was refreshed by hand. The methods that take a refreshable's id reach
 * its entry through Find, which adds one when there is none, so even a question can change the
 * save. A timed reset and a manual refresh share UpdateRefreshable and differ in what they do to
 * the date and the count. OnLoad tidies the list after loading.
 */
#include "progress/refreshables/refresh_save.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"
#include "progress/helpers/saturating.h"

REGISTER_TYPE(RefreshableData) {
    FIELD(ID);
    FIELD(IsHard);
    FIELD(Prefix);
    FIELD(Suffix);
}

REGISTER_TYPE(RefreshableSave) {
    FIELD(Id);
    FIELD(DateNumber);
    FIELD(Seed);
    FIELD(DrawnIds);
    FIELD(BoughtIds);
    FIELD(RefreshCount);
}

REGISTER_TYPE(RefreshSave) { FIELD(Refreshables); }

void RefreshableSave::IncrementRefreshCount() { RefreshCount = SaturatingAdd(RefreshCount, 1); }

void RefreshableSave::AddBoughtId(const std::string& itemId) {
    InitializeBoughtIds();
    BoughtIds->push_back(itemId);
}

// Not const, because asking creates the list when the save has none.
bool RefreshableSave::HasAlreadyBought(const std::string& itemId) {
    InitializeBoughtIds();
    return ListSearch::Contains(*BoughtIds, itemId);
}

void RefreshableSave::InitializeBoughtIds() {
    if (!BoughtIds) BoughtIds.emplace();
}

// Each id becomes a record whose other fields keep their defaults: not hard, prefix and suffix 0.
// Two calls with one id each leave two records, unless ClearDrawnIds runs between them.
void RefreshableSave::SetDrawnIds(const std::vector<std::string>& ids) {
    InitializeDrawIds();
    for (const std::string& id : ids) DrawnIds->push_back({.ID = id});
}

void RefreshableSave::InitializeDrawIds() {
    if (!DrawnIds) DrawnIds.emplace();
}

void RefreshSave::OnLoad() {
    // The nulls must go first, since the loop below dereferences each entry. A count of -3 becomes
    // 0.
    std::erase(Refreshables, nullptr);
    for (const auto& entry : Refreshables) entry->RefreshCount = std::max(entry->RefreshCount, 0);
}

std::shared_ptr<RefreshableSave> RefreshSave::Find(const std::string& id) {
    if (auto found = ListSearch::FirstWhere(Refreshables, [&](const RefreshableSave& entry) { return entry.Id == id; }))
        return found;
    // The caller gets a shared pointer, which stays good when a later id makes the vector grow.
    // That growth does invalidate iterators, so Find must not be called with a new id while
    // looping over Refreshables.
    const auto& entry = Refreshables.emplace_back(std::make_shared<RefreshableSave>());
    entry->Id = id;
    entry->DateNumber = DateTime::Now().ToOleDays();
    entry->Seed = GetRandomSeed();
    return entry;
}

void RefreshSave::UpdateRefreshable(const std::string& id) {
    ClearDrawnIds(id);
    ClearBoughtIds(id);
    UpdateRandomSeed(id);
}

// The order of the two calls is free, because UpdateRefreshable touches neither the count nor the
// date.
void RefreshSave::IncrementRefreshCount(const std::string& id) {
    Find(id)->IncrementRefreshCount();
    UpdateRefreshable(id);
}

void RefreshSave::ResetRefreshable(const std::string& id) {
    UpdateRefreshable(id);
    UpdateDate(id, DateTime::Now());
    ClearRefreshCount(id);
}

int RefreshSave::GetRefreshCount(const std::string& id) { return Find(id)->RefreshCount; }

void RefreshSave::ClearRefreshCount(const std::string& id) { Find(id)->ClearRefreshCount(); }

DateTime RefreshSave::GetLastSavedTimeOf(const std::string& id) { return DateTime::FromOleDays(Find(id)->DateNumber); }

void RefreshSave::UpdateDate(const std::string& id, DateTime date) { Find(id)->DateNumber = date.ToOleDays(); }

void RefreshSave::UpdateRandomSeed(const std::string& id) { Find(id)->Seed = GetRandomSeed(); }

int RefreshSave::GetRandomSeed() { return Random::Range(0, std::numeric_limits<int>::max()); }

void RefreshSave::AddBoughtId(const std::string& refreshableId, const std::string& itemId) {
    Find(refreshableId)->AddBoughtId(itemId);
}

bool RefreshSave::HasAlreadyBought(const std::string& refreshableId, const std::string& itemId) {
    return Find(refreshableId)->HasAlreadyBought(itemId);
}

void RefreshSave::ClearBoughtIds(const std::string& id) { Find(id)->ClearBoughtIds(); }

void RefreshSave::SetDrawnIds(const std::string& id, const std::vector<std::string>& ids) {
    Find(id)->SetDrawnIds(ids);
}

void RefreshSave::SetDrawnIds(const std::string& id, std::vector<RefreshableData> drawn) {
    Find(id)->SetDrawnIds(std::move(drawn));
}

std::vector<std::string> RefreshSave::GetDrawnIds(const std::string& id) {
    std::vector<std::string> ids;
    if (const auto& drawn = GetDrawnData(id)) {
        for (const RefreshableData& entry : *drawn) ids.push_back(entry.ID);
    }
    return ids;
}

// The reference points into the entry that Refreshables owns, so a later set or clear changes what
// the caller sees. A cleared draw is an empty list, not a missing value.
const std::optional<std::vector<RefreshableData>>& RefreshSave::GetDrawnData(const std::string& id) {
    return Find(id)->DrawnIds;
}

void RefreshSave::ClearDrawnIds(const std::string& id) { Find(id)->ClearDrawnIds(); }
