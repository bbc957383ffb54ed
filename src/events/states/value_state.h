#pragma once

#include "events/event_slot.h"
#include "events/states/state_interfaces.h"
#include "events/text_of.h"
#include "events/value_equality.h"

template <class T>
class TypeInfo;

// What all stored states share: one value, and a change event that is silent for a value that counts as the same.
// States are plain value members. They are saved as {"_value": ...}; loading and assigning one state to another fire
// nothing, and a copy has no listeners.
template <class T, class Stored = T>
class BasicValueState : public virtual IValueState<T> {
public:
    explicit BasicValueState(T initialValue) : _value{std::move(initialValue)} {}

    T Value() const final { return _value; }
    IEventRegister<T>& OnChange() const final { return _onChange; }
    void Setter(T value) override {
        if (Same(_value, value)) return;
        static_cast<T&>(_value) = value;
        _onChange.Trigger(value);
    }

protected:
    virtual bool Same(const T& stored, const T& value) const = 0;

    // T itself, or a record derived from it that decides how it is saved.
    Stored _value;
    mutable EventSlot<T> _onChange;
};

// An observable value of any type that has an equality.
template <class T>
class ValueState : public BasicValueState<T> {
public:
    static void Describe(TypeInfo<ValueState>& type) { type.Field("_value", &ValueState::_value); }
    explicit ValueState(T initialValue = {}) : BasicValueState<T>(std::move(initialValue)) {}

    std::string ToString() const override { return "VS<" + TypeName(typeid(T)) + ">(" + TextOf(this->_value) + ")"; }

private:
    bool Same(const T& stored, const T& value) const final { return ValuesEqual(stored, value); }
};
