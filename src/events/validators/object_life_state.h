#pragma once

#include "events/states/bool_state.h"

// Something whose end can be listened for.
class IObjectLifeState {
public:
    virtual ~IObjectLifeState() = default;
    virtual const IBoolStateObserver& IsValid() const = 0;
};

class IVoidableObjectLifeState : public IObjectLifeState {
public:
    virtual void Expire() = 0;
};

// Alive until it is expired.
class VoidableObjectLifeState : public IVoidableObjectLifeState {
public:
    const IBoolStateObserver& IsValid() const override { return _isValid; }
    void Expire() override { SetFalse(_isValid); }

private:
    BoolState _isValid{true};
};
