/*
 * Lets several parties ask for something to be on, and reports it as on while at least one request
 * stands. The interfaces keep reading apart from asking, and IStateRequester joins both with the
 * plain bool observer, so a requester can be used wherever a bool state is read. StateRequester
 * holds its requests in one semaphore and forwards calls to it with the sense turned round: Block
 * makes a request, Release takes one back, and Free means that nobody asks. The change event alone
 * has its own slot, because its argument has to be negated.
 */
#pragma once

#include "events/semaphores/semaphore.h"
#include "events/states/state_link.h"

class IStateRequesterInfo {
public:
    virtual ~IStateRequesterInfo() = default;
    virtual bool Requested() const = 0;
    // The first request has come, and the last has gone. OnStateChange follows either, with the new Requested.
    virtual IEventRegister<>& OnRequest() const = 0;
    virtual IEventRegister<>& OnIgnore() const = 0;
    virtual IEventRegister<bool>& OnStateChange() const = 0;
    virtual IEventRegister<>& OnInteraction() const = 0;
};

// Requests count per key, as a semaphore's blocks do. RequestOn is a semaphore's BlockOn, IgnoreOn its ReleaseOn.
class IStateRequesterInteraction {
public:
    virtual ~IStateRequesterInteraction() = default;
    virtual void Toggle(const RequestKey& key) = 0;
    virtual bool Request(const RequestKey& key, bool increaseRequest = true) = 0;
    virtual bool RequestButDoNotIncrease(const RequestKey& key) = 0;
    virtual void RemoveRequest(const RequestKey& key) = 0;
    virtual void RequestOn(const IBoolStateObserver& source) = 0;
    virtual void IgnoreOn(const IBoolStateObserver& source) = 0;
    virtual void RequestOn(const IBoolStateObserver& source, Check validation) = 0;
    virtual void RequestOn(Ref<SceneObject> object, BoolLink additionalCondition = {}) = 0;
    virtual void IgnoreOn(Ref<SceneObject> object, BoolLink additionalCondition = {}) = 0;
};

class IStateRequester : public IStateRequesterInfo, public IStateRequesterInteraction, public IBoolStateObserver {};

// A semaphore read the other way round: it is true while somebody asks for it.
class StateRequester final : public IStateRequester {
public:
    StateRequester();

    // Worked out from the semaphore at each call, so there is no second copy of the state to keep
    // in step.
    bool Requested() const override { return !_semaphore.Free(); }
    IEventRegister<>& OnRequest() const override { return _semaphore.OnBlock(); }
    IEventRegister<>& OnIgnore() const override { return _semaphore.OnRelease(); }
    // The semaphore's own change event carries Free, the opposite value, so it can't be handed out
    // directly as the other events are.
    IEventRegister<bool>& OnStateChange() const override { return _onStateChange; }
    IEventRegister<>& OnInteraction() const override { return _semaphore.OnInteraction(); }

    // The observer's names are aliases: a listener on OnTrueState sits in the same event as one on
    // OnRequest.
    bool Value() const override { return Requested(); }
    IEventRegister<>& OnTrueState() const override { return OnRequest(); }
    IEventRegister<>& OnFalseState() const override { return OnIgnore(); }
    IEventRegister<bool>& OnChange() const override { return OnStateChange(); }

    void Toggle(const RequestKey& key) override { _semaphore.Toggle(key); }
    bool Request(const RequestKey& key, bool increaseRequest = true) override {
        return _semaphore.Block(key, increaseRequest);
    }
    // The same as Request(key, false).
    bool RequestButDoNotIncrease(const RequestKey& key) override { return _semaphore.Block(key, false); }
    void RemoveRequest(const RequestKey& key) override { _semaphore.Release(key); }
    void Clear() { _semaphore.Clear(); }

    void RequestOn(const IBoolStateObserver& source) override { _semaphore.BlockOn(source); }
    void IgnoreOn(const IBoolStateObserver& source) override { _semaphore.ReleaseOn(source); }
    void RequestOn(const IBoolStateObserver& source, Check validation) override;
    void RequestOn(Ref<SceneObject> object, BoolLink additionalCondition = {}) override;
    void IgnoreOn(Ref<SceneObject> object, BoolLink additionalCondition = {}) override;

    std::string ToString() const override;

private:
    Semaphore _semaphore;
    // Triggered by the listener that the constructor puts on _semaphore. It is mutable because a
    // const accessor hands it out for registering.
    mutable EventSlot<bool> _onStateChange;
};
