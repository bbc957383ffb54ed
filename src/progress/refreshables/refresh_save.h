#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/date_time.h"

template <class T>
class TypeInfo;

// One thing that was drawn for the current period: a patrol offer or a market product.
struct RefreshableData {
    static void Describe(TypeInfo<RefreshableData>& type);

    std::string ID;
    // For patrols only.
    bool IsHard = false;
    int Prefix = 0;
    int Suffix = 0;
};

// The saved state of one refreshable: when its period began, what was drawn for it and what has been used up.
struct RefreshableSave {
    static void Describe(TypeInfo<RefreshableSave>& type);

    void ClearRefreshCount() { RefreshCount = 0; }
    void IncrementRefreshCount();

    void AddBoughtId(const std::string& itemId);
    bool HasAlreadyBought(const std::string& itemId);
    void ClearBoughtIds() { BoughtIds.emplace(); }
    void InitializeBoughtIds();

    // Plain ids are appended to the draw; whole records replace it.
    void SetDrawnIds(const std::vector<std::string>& ids);
    void SetDrawnIds(std::vector<RefreshableData> drawn) { DrawnIds = std::move(drawn); }
    void ClearDrawnIds() { DrawnIds.emplace(); }
    void InitializeDrawIds();

    std::string Id;
    double DateNumber = 0;  // Local time, in days since 1899-12-30.
    int Seed = 0;
    std::optional<std::vector<RefreshableData>> DrawnIds;
    std::optional<std::vector<std::string>> BoughtIds;
    int RefreshCount = 0;  // Manual refreshes in this period.
};

// The saved state of all refreshables. Asking about an id for the first time makes its entry, dated now.
struct RefreshSave {
    static void Describe(TypeInfo<RefreshSave>& type);

    // Drops what a damaged file holds in place of entries, and brings counts back into range.
    void OnLoad();
    std::shared_ptr<RefreshableSave> Find(const std::string& id);

    // Forgets what was drawn and bought, and takes a new seed.
    void UpdateRefreshable(const std::string& id);
    // A manual refresh: the same, and counted. The timetable stays as it is.
    void IncrementRefreshCount(const std::string& id);
    // A timed refresh: the same, and a new period begins now.
    void ResetRefreshable(const std::string& id);

    int GetRefreshCount(const std::string& id);
    void ClearRefreshCount(const std::string& id);
    DateTime GetLastSavedTimeOf(const std::string& id);
    void UpdateDate(const std::string& id, DateTime date);
    void UpdateRandomSeed(const std::string& id);
    static int GetRandomSeed();

    void AddBoughtId(const std::string& refreshableId, const std::string& itemId);
    bool HasAlreadyBought(const std::string& refreshableId, const std::string& itemId);
    void ClearBoughtIds(const std::string& id);

    // Plain ids are appended to the draw; whole records replace it.
    void SetDrawnIds(const std::string& id, const std::vector<std::string>& ids);
    void SetDrawnIds(const std::string& id, std::vector<RefreshableData> drawn);
    std::vector<std::string> GetDrawnIds(const std::string& id);
    const std::optional<std::vector<RefreshableData>>& GetDrawnData(const std::string& id);
    void ClearDrawnIds(const std::string& id);

    std::vector<std::shared_ptr<RefreshableSave>> Refreshables;
};
