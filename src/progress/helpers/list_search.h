#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

// Ways to pick an element from a list.
namespace ListSearch {

// The first handle (a Ref or a shared_ptr) whose object matches, or an empty one. Empty handles are passed over.
template <class Handle, class Predicate>
Handle FirstWhere(const std::vector<Handle>& list, Predicate matches) {
    for (const Handle& item : list) {
        if (item && matches(*item)) return item;
    }
    return {};
}

// -1 when the value is not in the list.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

// A random element. Throws for an empty list.
template <class T>
const T& RandomOf(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

// The same, taken out of the list.
template <class T>
T TakeRandomOf(std::vector<T>& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    T taken = std::move(list.at(index));
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace ListSearch
