#pragma once

#include <memory>
#include <string>

// Anything that can say whether it is still worth calling.
class IValidatedObject {
public:
    virtual ~IValidatedObject() = default;
    virtual bool IsValid() const = 0;
};

// What a slot needs of a listener, whatever its arguments. A listener that is no longer valid is not called, and the
// slot forgets it.
class IListener : public IValidatedObject {
public:
    // Unregistering removes the first listener that equals the given one. Identity, unless overridden.
    virtual bool Equals(const IListener& other) const { return this == &other; }
    virtual std::string ToString() const;
};

// A listener of an event with the arguments A.
template <class... A>
class IEventTrigger : public IListener {
public:
    using TriggerType = IEventTrigger;
    virtual void Trigger(const A&... arguments) = 0;
};

// Listeners are shared between the slots they are registered on, the listeners that wrap them and their maker.
template <class... A>
using Listener = std::shared_ptr<IEventTrigger<A...>>;
