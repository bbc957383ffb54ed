#pragma once

#include <cstddef>
#include <tuple>

#include "events/action_event_capsule.h"

template <class... A>
class IEventRegister;

namespace detail {

// What a register really implements. IEventRegister has checked the listener's types; only their count is left to tell.
class UntypedRegister {
public:
    virtual ~UntypedRegister() = default;

protected:
    virtual void Add(size_t arity, std::shared_ptr<IListener> listener) = 0;
    virtual bool Remove(size_t arity, const IListener* listener) = 0;
};

template <class Arguments, size_t... I>
std::type_identity<IEventRegister<std::tuple_element_t<I, Arguments>...>> RegisterOf(std::index_sequence<I...>);

// The register of one argument fewer.
template <class... A>
struct ShorterRegister : decltype(RegisterOf<std::tuple<A...>>(std::make_index_sequence<sizeof...(A) - 1>())) {};
template <>
struct ShorterRegister<> : std::type_identity<UntypedRegister> {};

}  // namespace detail

// The subscriber's view of an event. It takes handlers of all the event's arguments, or of any number of the leading
// ones: an IEventRegister<Hit, float> is also an IEventRegister<Hit> and an IEventRegister<>.
template <class... A>
class IEventRegister : public detail::ShorterRegister<A...>::type {
public:
    // A handler registered twice runs twice. An empty listener is ignored.
    template <Handler H>
    void Register(H handler) {
        auto listener = ToListener(std::move(handler));
        const size_t arity = ArityOf(listener.get());
        this->Add(arity, std::move(listener));
    }

    // Removes the first equal listener, if there is one. Bound methods and functions are equal by value, and so are
    // Validated ones of one generation; a lambda needs the very callback or listener that was registered.
    template <Handler H>
    bool Unregister(H handler) {
        const auto listener = ToListener(std::move(handler));
        return this->Remove(ArityOf(listener.get()), listener.get());
    }

private:
    template <class... B>
    static constexpr size_t ArityOf(const IEventTrigger<B...>*) {
        static_assert(std::is_base_of_v<IEventRegister<B...>, IEventRegister>,
                      "A handler takes the event's arguments, or the leading ones");
        return sizeof...(B);
    }
};

// An event seen from both sides.
template <class... A>
class IEvent : public IEventRegister<A...>, public IEventTrigger<A...> {};

inline namespace EventExtensions {

// Registers one listener on each of a range of pointers to registers.
template <class Registers, Handler H>
void Register(const Registers& registers, H handler) {
    const auto listener = ToListener(std::move(handler));
    for (const auto& each : registers) each->Register(listener);
}

}  // namespace EventExtensions
