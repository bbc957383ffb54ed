/*
 * Implements the number states once as a template and instantiates it for each type the header
 * declares. Increments end in Setter, like direct writes.
 */
#include "events/states/number_states.h"

#include "engine/core/math.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(IntState) { FIELD(_value); }
REGISTER_TYPE(UIntState) { FIELD(_value); }
REGISTER_TYPE(LongState) { FIELD(_value); }
REGISTER_TYPE(ByteState) { FIELD(_value); }
REGISTER_TYPE(FloatState) { FIELD(_value); }
REGISTER_TYPE(DoubleState) { FIELD(_value); }

template <class T>
NumberState<T>::NumberState(T initialValue) : BasicValueState<T>(initialValue) {}

template <class T>
void NumberState<T>::Increment(T amount) {
    // For float this also skips an amount that Approximately takes for 0.
    if (Same(amount, 0)) return;
    if constexpr (std::is_integral_v<T>) {
        using Wrapping = std::make_unsigned_t<T>;
        // Added as unsigned because signed overflow is undefined. A byte at 250 plus 10 makes 260,
        // stored as 4; the highest int plus 1 becomes the lowest.
        this->Setter(static_cast<T>(static_cast<Wrapping>(this->_value) + static_cast<Wrapping>(amount)));
    } else {
        this->Setter(this->_value + amount);
    }
}

template <class T>
bool NumberState<T>::Same(const T& stored, const T& value) const {
    // Only float is compared approximately; double uses exact equality.
    if constexpr (std::is_same_v<T, float>) {
        return Approximately(stored, value);
    } else {
        return stored == value;
    }
}

template <class T>
std::string NumberState<T>::ToString() const {
    const char* prefix = std::is_floating_point_v<T> ? "FS(" : sizeof(T) == 1 ? "BS(" : sizeof(T) == 8 ? "LS(" : "IS(";
    return prefix + TextOf(this->_value) + ")";
}

// The template's bodies are visible only here, so a further number type needs its own line.
template class NumberState<int>;
template class NumberState<uint32_t>;
template class NumberState<int64_t>;
template class NumberState<uint8_t>;
template class NumberState<float>;
template class NumberState<double>;
