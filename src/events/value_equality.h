#pragma once

#include <type_traits>

// A value's own equality, as observable values use it: unlike with ==, not-a-number equals itself.
template <class T>
bool ValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (a != a && b != b);
    } else {
        return a == b;
    }
}

// True for an empty pointer or handle. A handle to a destroyed object is not null, and a plain value never is.
template <class T>
bool IsNullReference(const T& value) {
    if constexpr (requires { value.operator->(); } || std::is_pointer_v<T>) {
        return value == T();
    } else {
        return false;
    }
}

// True unless the value is an empty pointer, or a handle that is empty or whose object was destroyed.
template <class T>
bool SafeNotDefault(const T& value) {
    if constexpr (requires { value.operator->(); } || std::is_pointer_v<T>) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}
