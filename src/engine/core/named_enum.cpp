/*
 * Splits the source text of an enumerator list into names and values, then searches them in either
 * direction.
 */
#include "engine/core/named_enum.h"

#include <algorithm>
#include <sstream>

EnumTable::EnumTable(std::string_view source) {
    std::string packed(source);
    std::erase(packed, ' ');
    std::istringstream list(packed);
    for (std::string entry; std::getline(list, entry, ',');) {
        const size_t equals = entry.find('=');
        // Counts on from the previous member as C++ does: `planet, comet, none = -1` gives 0, 1
        // and -1.
        const int next = _members.empty() ? 0 : _members.back().value + 1;
        const int value = equals == std::string::npos ? next : std::stoi(entry.substr(equals + 1), nullptr, 0);
        _members.push_back({entry.substr(0, equals), value});
    }
}

std::string EnumTable::NameOf(int value) const {
    // When members share a value, the first declared gives the name.
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member == _members.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? std::nullopt : std::optional(member->value);
}
