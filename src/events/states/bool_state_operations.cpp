/*
 * Computes logical operations over other bool states and keeps them current through listeners on
 * the operands. The list operations store a first result and then subscribe; when an operand
 * fires, the result is computed again from all operands and goes through Setter, which announces
 * it only if it differs. Not stores no result and just turns its operand's events round. Operand
 * listeners are tied to _events, so voiding that ends them.
 */
#include "events/states/bool_state_operations.h"

#include <fmt/format.h>

#include <algorithm>

#include "events/semaphores/fake_event.h"

namespace BoolStateOperations {

BoolStateOperation::BoolStateOperation(std::vector<BoolLink> variables) : _variables(std::move(variables)) {}

BoolStateOperation::~BoolStateOperation() { _events.Void(); }

void BoolStateOperation::FollowOpposingOperands() {
    Setter(CalculateValue());
    // The operation listens to its own result, because each flip changes which operand events
    // matter.
    Synchronize(*this, [this](bool value) { OnValueChange(value); });
}

void BoolStateOperation::FollowAllOperands() {
    Setter(CalculateValue());
    for (const BoolLink& variable : _variables) {
        // An empty link has no events to follow, though its Value still takes part in the result.
        if (const auto* operand = variable.Get()) operand->OnChange().Register(Recalculation());
    }
}

void BoolStateOperation::OnValueChange(bool value) {
    // Listeners chosen for the previous result must lapse first, or they would pile up with each
    // flip.
    _events.Void();
    for (const BoolLink& variable : _variables) {
        // A true result waits for operands turning false, a false one for operands turning true.
        // And over {true, false} is false; when the second turns true, it recomputes to true and
        // starts waiting for false.
        if (const auto* operand = variable.Get()) RegisterOn(*operand, !value, Recalculation(), false);
    }
}

Listener<> BoolStateOperation::Recalculation() {
    return Validated(_events, [this] { Setter(CalculateValue()); });
}

int BoolStateOperation::CountTrue() const {
    return static_cast<int>(std::ranges::count_if(_variables, &BoolLink::Value));
}

std::string BoolStateOperation::ToString() const {
    const std::string operands =
        JoinTexts(_variables, fmt::format(" {} ", Sign()), [](const BoolLink& each) { return each.ToString(); });
    return fmt::format("( {} => ( {} ) )", TextOf(Value()), operands);
}

And::And(std::vector<BoolLink> variables) : BoolStateOperation(std::move(variables)) { FollowOpposingOperands(); }

bool And::CalculateValue() const { return std::ranges::all_of(_variables, &BoolLink::Value); }

Or::Or(std::vector<BoolLink> variables) : BoolStateOperation(std::move(variables)) { FollowOpposingOperands(); }

bool Or::CalculateValue() const { return std::ranges::any_of(_variables, &BoolLink::Value); }

Xor::Xor(std::vector<BoolLink> variables) : BoolStateOperation(std::move(variables)) { FollowAllOperands(); }

OneHot::OneHot(std::vector<BoolLink> variables) : BoolStateOperation(std::move(variables)) { FollowAllOperands(); }

Not::Not(BoolLink variable) : _variable(std::move(variable)) {
    if (const auto* operand = _variable.Get()) {
        operand->OnChange().Register(Validated(_events, [this](bool value) { _onChange.Trigger(!value); }));
    }
}

Not::~Not() { _events.Void(); }

IEventRegister<>& Not::OnTrueState() const {
    return _variable.Get() ? _variable.Get()->OnFalseState() : FakeEvent<>::Instance();
}

IEventRegister<>& Not::OnFalseState() const {
    return _variable.Get() ? _variable.Get()->OnTrueState() : FakeEvent<>::Instance();
}

std::string Not::ToString() const {
    return fmt::format("( {} => !{} )", TextOf(Value()), _variable.Get() ? _variable.ToString() : "");
}

}  // namespace BoolStateOperations
