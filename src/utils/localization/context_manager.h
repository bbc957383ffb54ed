#pragma once

#include <map>
#include <vector>

#include "events/event_slot.h"
#include "events/semaphores/state_requester.h"

// Counts who needs each context: a context is requested while at least one key holds it.
template <class T>
class IContextRequester {
public:
    virtual ~IContextRequester() = default;

    // True while the context is requested.
    virtual const IBoolStateObserver& GetStateObserver(const T& context) = 0;
    // True when this key did not hold the context before.
    virtual bool Request(const T& context, const RequestKey& key, bool increaseRequest = true) = 0;
    virtual void RemoveRequest(const T& context, const RequestKey& key) = 0;

    // The requested contexts, in the order they became so.
    virtual int CurrentRequestedCount() const = 0;
    virtual T GetRequested(int index) const = 0;
    virtual bool IsRequested(const T& context) const = 0;

    // A context has got its first request, or lost its last.
    virtual IEventRegister<T>& OnRequest() = 0;
    virtual IEventRegister<T>& OnIgnore() = 0;
};

template <class T>
class ContextManager final : public IContextRequester<T> {
public:
    ContextManager() = default;
    ContextManager(const ContextManager&) = delete;

    const IBoolStateObserver& GetStateObserver(const T& context) override { return GetState(context); }
    bool Request(const T& context, const RequestKey& key, bool increaseRequest = true) override {
        return GetState(context).Request(key, increaseRequest);
    }
    void RemoveRequest(const T& context, const RequestKey& key) override { GetState(context).RemoveRequest(key); }
    // Drops every request.
    void Clear() {
        for (auto& [context, state] : _states) state.Clear();
    }

    int CurrentRequestedCount() const override { return static_cast<int>(_requesteds.size()); }
    T GetRequested(int index) const override { return _requesteds.at(index); }
    bool IsRequested(const T& context) const override { return std::ranges::count(_requesteds, context) > 0; }

    IEventRegister<T>& OnRequest() override { return _onRequest; }
    IEventRegister<T>& OnIgnore() override { return _onIgnore; }

private:
    StateRequester& GetState(const T& context) {
        const auto [entry, isNew] = _states.try_emplace(context);
        StateRequester& state = entry->second;
        if (isNew) {
            state.OnRequest().Register([this, context] {
                _requesteds.push_back(context);
                _onRequest.Trigger(context);
            });
            state.OnIgnore().Register([this, context] {
                std::erase(_requesteds, context);
                _onIgnore.Trigger(context);
            });
        }
        return state;
    }

    std::map<T, StateRequester> _states;
    std::vector<T> _requesteds;
    EventSlot<T> _onRequest;
    EventSlot<T> _onIgnore;
};
