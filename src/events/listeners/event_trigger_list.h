#pragma once

#include <vector>

#include "events/event_trigger.h"

// One listener that fires a fixed list of others, in order, whether they are valid or not.
template <class... A>
class EventTriggerList final : public IEventTrigger<A...> {
public:
    explicit EventTriggerList(std::vector<Listener<A...>> triggers) : _triggers(std::move(triggers)) {}

    bool IsValid() const override { return true; }
    void Trigger(const A&... arguments) override {
        for (const auto& trigger : _triggers) {
            if (trigger) trigger->Trigger(arguments...);
        }
    }

private:
    const std::vector<Listener<A...>> _triggers;
};
