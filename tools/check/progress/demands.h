#pragma once

#include <set>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/log.h"

// What the rules of the progress data have in common. Each logs an error that names the asset and the field, and
// answers whether the demand was met.

inline std::string Where(const Asset& asset, std::string_view field) {
    return fmt::format("data/{}: {}", asset.DebugName(), field);
}

inline bool Demand(bool holds, const Asset& asset, std::string_view field, std::string_view rule) {
    if (!holds) Log::Error("{}: {}", Where(asset, field), rule);
    return holds;
}

template <class List>
bool DemandCount(const List& list, size_t count, const Asset& asset, std::string_view field) {
    return Demand(list.size() == count, asset, field, fmt::format("needs {} entries, but has {}", count, list.size()));
}

// `seen` gathers the values that have come up so far.
template <class T>
bool DemandUnique(std::set<T>& seen, const T& value, const Asset& asset, std::string_view field) {
    return Demand(seen.insert(value).second, asset, field, fmt::format("{} is taken by another entry", value));
}
