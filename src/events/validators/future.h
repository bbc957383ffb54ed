#pragma once

#include "events/event_slot.h"

class IFutureBase {
public:
    virtual ~IFutureBase() = default;
    virtual bool IsComplete() const = 0;
};

template <class... Result>
class IFutureObserver : public IFutureBase {
public:
    virtual IEventRegister<Result...>& OnCompletion() const = 0;
};

template <class... Result>
class IFuture : public IFutureObserver<Result...> {
public:
    virtual void ForceComplete(const Result&... result) = 0;
};

// A completion that fires once, with a result or without. The result is not kept: who registers too late hears nothing.
template <class... Result>
class Future final : public IFuture<Result...> {
public:
    bool IsComplete() const override { return _isComplete; }
    IEventRegister<Result...>& OnCompletion() const override { return _completion; }
    void ForceComplete(const Result&... result) override {
        if (!std::exchange(_isComplete, true)) _completion.Trigger(result...);
    }

private:
    bool _isComplete = false;
    mutable EventSlot<Result...> _completion;
};
