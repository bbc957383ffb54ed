/*
 * Holds a flag whose setter ignores a write of the value already stored. Otherwise it lets the
 * base class take the value and then triggers the event of the side reached.
 */
#pragma once

#include "events/states/value_state.h"

// An observable flag. A change fires OnChange, then OnTrueState or OnFalseState.
class BoolState : public BasicValueState<bool>, public IBoolState {
public:
    static constexpr std::string_view SET_METHOD_NAME = "Setter";
    static constexpr std::string_view ON_CHANGE_PROP_NAME = "OnChange";

    static void Describe(TypeInfo<BoolState>& type);
    explicit BoolState(bool initialValue = false);

    void Setter(bool value) final;
    IEventRegister<>& OnTrueState() const final { return _onTrue; }
    IEventRegister<>& OnFalseState() const final { return _onFalse; }
    explicit operator bool() const { return _value; }
    std::string ToString() const override;

private:
    // Also called by Setter before anything is written, so setting true on a true flag fires
    // nothing.
    bool Same(const bool& stored, const bool& value) const final { return stored == value; }

    mutable EventSlot<> _onTrue;
    mutable EventSlot<> _onFalse;
};
