#pragma once

#include "events/action_event_capsule.h"

// A listener of T that converts its argument and passes it on to a listener of K. Two filters round equal listeners are
// equal, whatever their functions.
template <class T, class K>
class EventFilter final : public IEventTrigger<T> {
public:
    EventFilter(Listener<K> refinedEvent, Callback<K(T)> filter)
        : _refinedEvent(std::move(refinedEvent)), _filterFunction(std::move(filter)) {}

    bool IsValid() const override { return _refinedEvent && _refinedEvent->IsValid(); }
    void Trigger(const T& argument) override { _refinedEvent->Trigger(_filterFunction(argument)); }
    bool Equals(const IListener& other) const override {
        const auto* filter = dynamic_cast<const EventFilter*>(&other);
        if (filter == this) return true;
        return filter && _refinedEvent && filter->_refinedEvent && _refinedEvent->Equals(*filter->_refinedEvent);
    }

private:
    Listener<K> _refinedEvent;
    Callback<K(T)> _filterFunction;
};

inline namespace EventExtensions {

//     onHit.Register(Filtered<Hit>(ToListener(showNumber), [](const Hit& hit) { return hit.damage; }));
template <class T, class K>
Listener<T> Filtered(Listener<K> listener, std::type_identity_t<Callback<K(T)>> filter) {
    return std::make_shared<EventFilter<T, K>>(std::move(listener), std::move(filter));
}

}  // namespace EventExtensions
