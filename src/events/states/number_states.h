/*
 * Provides observable numbers as concrete types over one shared template. The template adds to
 * BasicValueState an increment and the test of whether two values count as the same, while the
 * concrete types add registration and small helpers.
 */
#pragma once

#include <cstdint>

#include "events/states/value_state.h"

// An observable number. Integers wrap round at their width; floats ignore a change within rounding error.
template <class T>
class NumberState : public BasicValueState<T>, public INumericValueState<T> {
public:
    explicit NumberState(T initialValue = 0);
    void Increment(T amount) final;
    std::string ToString() const final;

private:
    bool Same(const T& stored, const T& value) const final;
};

// Keeps including files from instantiating the template themselves; the source file does it once.
extern template class NumberState<int>;
extern template class NumberState<uint32_t>;
extern template class NumberState<int64_t>;
extern template class NumberState<uint8_t>;
extern template class NumberState<float>;
extern template class NumberState<double>;

class IntState final : public NumberState<int> {
public:
    static void Describe(TypeInfo<IntState>& type);
    using NumberState::NumberState;
    void PlusOne() { Increment(1); }
    // At the lowest int this wraps to the highest.
    void MinusOne() { Increment(-1); }
};

// Increment takes an unsigned amount, yet -1 converts to 4294967295 and, by wrapping, still steps
// 5 down to 4.
class UIntState final : public NumberState<uint32_t> {
public:
    static void Describe(TypeInfo<UIntState>& type);
    using NumberState::NumberState;
};

class LongState final : public NumberState<int64_t> {
public:
    static void Describe(TypeInfo<LongState>& type);
    using NumberState::NumberState;
};

class ByteState final : public NumberState<uint8_t> {
public:
    static void Describe(TypeInfo<ByteState>& type);
    using NumberState::NumberState;
};

class FloatState final : public NumberState<float> {
public:
    static void Describe(TypeInfo<FloatState>& type);
    using NumberState::NumberState;
    // Large ints may be rounded: 16777217 is stored as 16777216.
    void SetInt(int value) { Setter(static_cast<float>(value)); }
};

class DoubleState final : public NumberState<double> {
public:
    static void Describe(TypeInfo<DoubleState>& type);
    using NumberState::NumberState;
    void SetInt(int value) { Setter(value); }
};
