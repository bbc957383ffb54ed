#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

namespace ListExtensions {

// The element at `id`, or the last one when the list is shorter. Throws for an empty list or a negative index.
template <class List>
decltype(auto) GetClamped(List& list, int id) {
    return list.at(static_cast<size_t>(std::min(id, static_cast<int>(list.size()) - 1)));
}

template <class List>
typename List::value_type GetClampedOrDefault(const List& list, int id) {
    return list.empty() ? typename List::value_type() : GetClamped(list, id);
}

// Cuts the list to `size`, or fills it up with what `onCreate` makes, called once for each new element.
template <class T, std::invocable Create>
void Resize(std::vector<T>& list, int size, Create onCreate) {
    const auto wanted = static_cast<size_t>(size);
    list.reserve(wanted);
    while (list.size() > wanted) list.pop_back();
    while (list.size() < wanted) list.push_back(onCreate());
}

template <class T>
void Resize(std::vector<T>& list, int size, const std::type_identity_t<T>& value) {
    list.resize(static_cast<size_t>(size), value);
}

template <class T>
void Resize(std::vector<T>& list, int size) {
    list.resize(static_cast<size_t>(size));
}

// In a list of shared records, each new element is a record of its own.
template <class T>
void Resize(std::vector<std::shared_ptr<T>>& list, int size) {
    Resize(list, size, [] { return std::make_shared<T>(); });
}

}  // namespace ListExtensions
