#pragma once

#include <ranges>
#include <vector>

#include "utils/math/qev_random.h"

namespace QevEngineExtensions {

// A copy of the collection in a random order.
template <class Collection>
auto Scrambled(const Collection& collection) {
    std::vector<std::ranges::range_value_t<Collection>> rest(std::ranges::begin(collection), std::ranges::end(collection));
    decltype(rest) result;
    result.reserve(rest.size());
    while (!rest.empty()) {
        const auto drawn = rest.begin() + QevRandom::Less(static_cast<int>(rest.size()));
        result.push_back(std::move(*drawn));
        rest.erase(drawn);
    }
    return result;
}

}  // namespace QevEngineExtensions
