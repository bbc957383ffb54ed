#pragma once

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/wired_event.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"

// A described field of a component, private or not. Asking for one that it lacks is a fault of the rule, and throws.
template <class T>
const T& FieldOf(const Component& component, std::string_view name) {
    const FieldInfo* field = component.GetType().FindField(name);
    if (!field || *field->type->id != typeid(T)) {
        throw std::logic_error(fmt::format("{} has no such field: {}", component.GetType().name, name));
    }
    return *static_cast<const T*>(field->In(AddressOf(component)));
}

// Whether content has wired the event to that method of that component.
inline bool IsWired(const WiredEventBase& event, const Component& target, std::string_view method) {
    const auto& calls = event.WiredCalls();
    return calls && std::ranges::any_of(*calls, [&](const WiredCall& call) {
               return call.target == target.Id() && call.method->name == method;
           });
}

// Logs, for one place in the content, each demand that is not met.
class Inspection {
public:
    explicit Inspection(std::string where) : _where(std::move(where)) {}

    Inspection At(std::string_view part) const { return Inspection(fmt::format("{}: {}", _where, part)); }
    const std::string& Where() const { return _where; }

    template <class Condition>
    bool Demand(const Condition& condition, std::string_view rule) const {
        const bool holds = static_cast<bool>(condition);
        if (!holds) Log::Error("{}: {}", _where, rule);
        return holds;
    }

private:
    std::string _where;
};
