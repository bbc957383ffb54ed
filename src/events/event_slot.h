#pragma once

#include <array>

#include "events/event_register.h"
#include "events/listener_list.h"

// An event. Its owner keeps the slot private, and with it the right to trigger, and hands out the register view:
//
//     IEventRegister<int>& OnScore() { return _onScore; }
//     EventSlot<int> _onScore;
//
// A trigger calls the listeners of all its arguments in registration order, then those of one argument fewer, and so
// on. One registered during the pass waits for the next trigger; one unregistered during it is still called. Triggering
// the slot from one of its listeners ends the outer pass. A listener may destroy the slot.
//
// A slot nobody listens to costs no allocation. Listeners move with a slot; a copy starts without any.
template <class... A>
class EventSlot final : public IEvent<A...> {
public:
    EventSlot() = default;
    EventSlot(const EventSlot&) {}
    EventSlot(EventSlot&&) noexcept = default;
    EventSlot& operator=(EventSlot other) noexcept {
        _chain.swap(other._chain);
        return *this;
    }

    void Trigger(const A&... arguments) override {
        if (const auto chain = _chain) chain->Trigger(arguments...);
    }
    bool IsValid() const override { return true; }

    // A listener that triggers this slot, to register on another. It keeps the listeners alive by itself, so an owner
    // with several events to fire takes it first, in case a listener of an earlier one destroys the owner.
    Listener<A...> AsListener() {
        MakeChain();
        return _chain;
    }

    // The listeners of every form, lapsed ones included until a trigger has dropped them.
    int EventsCount() const {
        int count = 0;
        for (const ListenerList& form : Forms()) count += form.Count();
        return count;
    }
    std::string ToString() const override { return ListenerList::Describe({&typeid(A)...}, Forms()); }

private:
    struct Chain final : IEventTrigger<A...> {
        using Arguments = std::tuple<A...>;

        bool IsValid() const override { return true; }
        // The arguments are copied, since a listener may change or destroy what they refer to.
        void Trigger(const A&... arguments) override { Pass(Arguments(arguments...), std::index_sequence_for<A...>()); }

        template <size_t... I>
        void Pass(const Arguments& arguments, std::index_sequence<I...>) {
            const ListenerList::Call call = [](IListener& listener, [[maybe_unused]] const void* packed) {
                static_cast<IEventTrigger<std::tuple_element_t<I, Arguments>...>&>(listener).Trigger(
                    std::get<I>(*static_cast<const Arguments*>(packed))...);
            };
            forms[sizeof...(I)].Pass(call, &arguments);
            if constexpr (sizeof...(I) > 0) Pass(arguments, std::make_index_sequence<sizeof...(I) - 1>());
        }

        std::array<ListenerList, sizeof...(A) + 1> forms;
    };

    void Add(size_t arity, std::shared_ptr<IListener> listener) override {
        if (!listener) return;
        MakeChain();
        _chain->forms[arity].Add(std::move(listener));
    }
    bool Remove(size_t arity, const IListener* listener) override {
        return listener && _chain && _chain->forms[arity].Remove(*listener);
    }
    void MakeChain() {
        if (!_chain) _chain = std::make_shared<Chain>();
    }
    std::span<const ListenerList> Forms() const {
        return _chain ? std::span<const ListenerList>(_chain->forms) : std::span<const ListenerList>();
    }

    std::shared_ptr<Chain> _chain;
};

extern template class EventSlot<>;
extern template class EventSlot<bool>;
extern template class EventSlot<int>;
extern template class EventSlot<float>;
