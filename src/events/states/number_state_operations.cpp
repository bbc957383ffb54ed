/*
 * Compares two operands, each a constant or a linked number state, and keeps the outcome in the
 * bool state of BoolStateView. The base constructor follows the linked operands and compares once;
 * a later change compares again from current values, and listeners hear of it only when the
 * outcome flips. The concrete relations differ just in the sign and the two functions they pass to
 * the base.
 */
#include "events/states/number_state_operations.h"

#include <fmt/format.h>

#include "engine/core/math.h"

namespace NumberStateOperations {
namespace {

template <class Number>
Number Read(const Operand& operand) {
    return std::visit(
        []<class T>(const T& source) {
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<Number>(source);
            } else {
                return static_cast<Number>(source.Value());
            }
        },
        operand);
}

bool IsInteger(const Operand& operand) {
    return std::holds_alternative<int>(operand) || std::holds_alternative<IntLink>(operand);
}

// A constant gives a null link here, since get_if finds another type; it is skipped, as is an
// empty link.
template <class Link, class OnChange>
void Follow(const Link* link, const IEventValidator& validator, OnChange onChange) {
    if (link && link->Get()) link->Get()->OnChange().Register(Validated(validator, onChange));
}

// Being generic and without captures, one lambda converts to both function pointers of a Relation.
constexpr auto IsGreater = [](auto a, auto b) { return a > b; };
constexpr auto IsLess = [](auto a, auto b) { return a < b; };

}  // namespace

NumberBinaryComparerState::NumberBinaryComparerState(Operand a, Operand b, Relation relation)
    : _refA(std::move(a)), _refB(std::move(b)), _relation(relation) {
    for (const Operand* operand : {&_refA, &_refB}) {
        Follow(std::get_if<IntLink>(operand), _events, [this](int) { Compare(); });
        Follow(std::get_if<FloatLink>(operand), _events, [this](float) { Compare(); });
    }
    // Needed even without links: Greater(5, 3) follows no events, so without this call it would
    // stay at its initial false.
    Compare();
}

NumberBinaryComparerState::~NumberBinaryComparerState() { _events.Void(); }

void NumberBinaryComparerState::Compare() {
    // Integers are not sent through float, which can't hold every int: 16777217 and 16777216 would
    // become equal. One float operand moves both sides to float.
    _state->Setter(IsInteger(_refA) && IsInteger(_refB) ? _relation.ofIntegers(Read<int>(_refA), Read<int>(_refB))
                                                        : _relation.ofFloats(Read<float>(_refA), Read<float>(_refB)));
}

std::string NumberBinaryComparerState::ToString() const {
    const auto text = [](const auto& source) { return TextOf(source); };
    return fmt::format("( {} => ( {} {} {} ) )", TextOf(Value()), std::visit(text, _refA), _relation.sign,
                       std::visit(text, _refB));
}

Greater::Greater(Operand a, Operand b)
    : NumberBinaryComparerState(std::move(a), std::move(b), {">", IsGreater, IsGreater}) {}

Less::Less(Operand a, Operand b) : NumberBinaryComparerState(std::move(a), std::move(b), {"<", IsLess, IsLess}) {}

Equals::Equals(Operand a, Operand b)
    : NumberBinaryComparerState(
          std::move(a), std::move(b),
          {"==", [](int x, int y) { return x == y; }, [](float x, float y) { return Approximately(x, y); }}) {}

Diff::Diff(Operand a, Operand b)
    : NumberBinaryComparerState(
          std::move(a), std::move(b),
          {"!=", [](int x, int y) { return x != y; }, [](float x, float y) { return !Approximately(x, y); }}) {}

}  // namespace NumberStateOperations
