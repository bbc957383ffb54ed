#pragma once

#include <vector>

#include "events/conditional_events_collection.h"
#include "events/states/bool_state.h"
#include "events/states/state_link.h"

// Bool states computed from others and kept current by their events. Destroying one ends its subscriptions.
//
//     And canFire({hasAmmo, std::make_shared<Not>(reloading)});
namespace BoolStateOperations {

// A stored result over a list of operands. A value written from outside stands until the next recomputation.
class BoolStateOperation : public BoolState {
public:
    BoolStateOperation(const BoolStateOperation&) = delete;
    BoolStateOperation& operator=(const BoolStateOperation&) = delete;
    ~BoolStateOperation() override;

    std::string ToString() const final;

protected:
    explicit BoolStateOperation(std::vector<BoolLink> variables);

    virtual bool CalculateValue() const = 0;
    virtual std::string_view Sign() const = 0;

    // A subclass's constructor ends with one of these two. Only an operand turning to the opposite of the result can
    // change a conjunction or a disjunction; a count may change with any operand.
    void FollowOpposingOperands();
    void FollowAllOperands();
    int CountTrue() const;

    const std::vector<BoolLink> _variables;

private:
    void OnValueChange(bool value);
    Listener<> Recalculation();

    ConditionalEventsCollection _events;
};

// True when every operand is, also when there are none.
class And final : public BoolStateOperation {
public:
    explicit And(std::vector<BoolLink> variables);

private:
    bool CalculateValue() const override;
    std::string_view Sign() const override { return "&&"; }
};

class Or final : public BoolStateOperation {
public:
    explicit Or(std::vector<BoolLink> variables);

private:
    bool CalculateValue() const override;
    std::string_view Sign() const override { return "||"; }
};

// True when an odd number of operands is.
class Xor final : public BoolStateOperation {
public:
    explicit Xor(std::vector<BoolLink> variables);

private:
    bool CalculateValue() const override { return CountTrue() % 2 == 1; }
    std::string_view Sign() const override { return "^"; }
};

// True when exactly one operand is.
class OneHot final : public BoolStateOperation {
public:
    explicit OneHot(std::vector<BoolLink> variables);

private:
    bool CalculateValue() const override { return CountTrue() == 1; }
    std::string_view Sign() const override { return "ô"; }
};

// Reads its operand live. Its true and false events are the operand's own, swapped.
class Not final : public IBoolStateObserver {
public:
    explicit Not(BoolLink variable);
    Not(const Not&) = delete;
    Not& operator=(const Not&) = delete;
    ~Not() override;

    bool Value() const override { return !_variable.Value(); }
    IEventRegister<bool>& OnChange() const override { return _onChange; }
    IEventRegister<>& OnTrueState() const override;
    IEventRegister<>& OnFalseState() const override;
    std::string ToString() const override;

private:
    BoolLink _variable;
    ConditionalEventsCollection _events;
    mutable EventSlot<bool> _onChange;
};

}  // namespace BoolStateOperations
