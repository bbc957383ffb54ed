#pragma once

#include "events/states/bool_state.h"
#include "utils/persistence/bits/serializable_guid.h"

class IGuidStateObserver : public virtual IValueStateObserver<Guid> {
public:
    virtual const IBoolStateObserver& IsEmpty() const = 0;
};

class IGuidState : public IGuidStateObserver, public IValueState<Guid> {
public:
    virtual void Clear() = 0;
    // Takes a new random GUID.
    virtual void Renew() = 0;
};

// An observable GUID, and whether it is the empty one. A change of emptiness is announced before the change itself.
class GuidState final : public IGuidState {
public:
    static void Describe(TypeInfo<GuidState>& type);
    explicit GuidState(Guid initialGuid = {}) : _value(initialGuid), _isEmpty(initialGuid.IsEmpty()) {}

    Guid Value() const override { return _value.Value(); }
    operator Guid() const { return Value(); }
    const IBoolStateObserver& IsEmpty() const override { return _isEmpty; }
    IEventRegister<Guid>& OnChange() const override { return _onChange; }

    void Setter(Guid value) override;
    void Clear() override { Setter({}); }
    void Renew() override { Setter(Guid::NewGuid()); }
    std::string ToString() const override { return _value.ToString(); }

private:
    SerializableGUID _value;
    BoolState _isEmpty;
    mutable EventSlot<Guid> _onChange;
};
