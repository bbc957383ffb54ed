#pragma once

#include "events/request_key.h"
#include "events/states/state_interfaces.h"

// The reading side of a semaphore. As a bool state it is true while free.
class ISemaphoreInfo : public IBoolStateObserver {
public:
    virtual bool Free() const = 0;
    // Free to blocked, and blocked to free. OnStateChange follows either, with the new Free.
    virtual IEventRegister<>& OnBlock() const = 0;
    virtual IEventRegister<>& OnRelease() const = 0;
    virtual IEventRegister<bool>& OnStateChange() const = 0;

    bool Value() const final { return Free(); }
    IEventRegister<>& OnFalseState() const final { return OnBlock(); }
    IEventRegister<>& OnTrueState() const final { return OnRelease(); }
    IEventRegister<bool>& OnChange() const final { return OnStateChange(); }
};

// The writing side. A null key is ignored.
class ISemaphoreInterection : public virtual Watchable {
public:
    // True when the key held no block before. A key that holds one already gains another only with `increaseBlock`.
    virtual bool Block(const RequestKey& key, bool increaseBlock = true) = 0;
    virtual bool BlockButDoNotIncrease(const RequestKey& key) = 0;
    // Takes back one of the key's blocks, if it holds any.
    virtual void Release(const RequestKey& key) = 0;
    // An uncounted block, or a release.
    virtual void Interact(const RequestKey& key, bool block) = 0;
};

class ISemaphore : public ISemaphoreInfo, public ISemaphoreInterection {};
