#pragma once

#include <variant>

#include "events/conditional_events_collection.h"
#include "events/states/bool_state_view.h"
#include "events/states/state_link.h"

// Bool states that compare a number state with a constant or with another, and follow their changes. Two integers
// compare exactly; with a float on either side the comparison is in floats, and equality is approximate.
namespace NumberStateOperations {

using IntLink = StateLink<IValueStateObserver<int>>;
using FloatLink = StateLink<IValueStateObserver<float>>;
using Operand = std::variant<int, float, IntLink, FloatLink>;

class NumberBinaryComparerState : public BoolStateView {
public:
    ~NumberBinaryComparerState() override;
    std::string ToString() const final;

protected:
    struct Relation {
        std::string_view sign;
        bool (*ofIntegers)(int, int);
        bool (*ofFloats)(float, float);
    };

    NumberBinaryComparerState(Operand a, Operand b, Relation relation);

private:
    void Compare();

    Operand _refA;
    Operand _refB;
    Relation _relation;
    ConditionalEventsCollection _events;
};

class Greater : public NumberBinaryComparerState {
public:
    Greater(Operand a, Operand b);
};

class Less : public NumberBinaryComparerState {
public:
    Less(Operand a, Operand b);
};

class Equals : public NumberBinaryComparerState {
public:
    Equals(Operand a, Operand b);
};

class Diff : public NumberBinaryComparerState {
public:
    Diff(Operand a, Operand b);
};

template <class Comparer>
class AgainstZero final : public Comparer {
public:
    explicit AgainstZero(Operand variable) : Comparer(std::move(variable), 0) {}
};

using GreaterThanZero = AgainstZero<Greater>;
using LessThanZero = AgainstZero<Less>;
using IsZero = AgainstZero<Equals>;
using NotZero = AgainstZero<Diff>;

}  // namespace NumberStateOperations
