#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

// What every Callback holds, whatever its signature.
class CallbackBase {
public:
    // True when there is something to call: false when empty, and once the owner is gone.
    explicit operator bool() const {
        if (!_invoke) return false;
        return _watchesRecord ? !_record.expired() : _owner.IsEmpty() || Object::Exists(_owner);
    }
    bool IsEmpty() const { return !_invoke; }
    size_t Hash() const { return reinterpret_cast<size_t>(_target) * 31 + _code[0]; }

protected:
    bool Equals(const CallbackBase& other) const {
        return _target == other._target && _code == other._code && _owner == other._owner;
    }

    template <class Code>
    void StoreCode(Code code) {
        static_assert(sizeof code <= sizeof _code);
        std::memcpy(_code.data(), &code, sizeof code);
    }
    template <class Code>
    Code LoadCode() const {
        Code code;
        std::memcpy(static_cast<void*>(&code), _code.data(), sizeof code);
        return code;
    }

    template <class Owner>
    void Watch(Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>) {
            _owner = static_cast<const Object*>(owner)->Id();
        } else if constexpr (requires { owner->weak_from_this(); }) {
            _record = owner->weak_from_this();
            _watchesRecord = !_record.expired();
        } else if constexpr (std::is_polymorphic_v<Owner>) {
            if (auto* object = dynamic_cast<const Object*>(owner)) _owner = object->Id();
        }
    }

    void (*_invoke)() = nullptr;
    void* _target = nullptr;
    std::array<size_t, 2> _code{};
    ObjectId _owner;
    std::shared_ptr<void> _closure;
    std::weak_ptr<const void> _record;
    bool _watchesRecord = false;
};

// How a callback or an event hands on an argument of type T.
template <class T>
using Param = std::conditional_t<std::is_reference_v<T>, T, const T&>;

template <class Signature>
class Callback;

// The one callback type. It is a method with its owner, a free function or a shared closure, and it has equality:
// two made from the same owner and method are equal, while a closure equals only its own copies.
//
// A call is skipped once the owner is gone, if the owner is an Object or is held by a shared_ptr (through
// enable_shared_from_this). Any other owner must outlive the callback.
template <class R, class... A>
class Callback<R(A...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_base_of_v<CallbackBase, F> && std::is_invocable_r_v<R, F&, Param<A>...>) Callback(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (!function) return;
            StoreCode(function);
            SetInvoker([](const Callback& self, Param<A>... args) { return R(self.LoadCode<F>()(args...)); });
        } else {
            _closure = std::make_shared<F>(std::move(function));
            _target = _closure.get();
            SetInvoker([](const Callback& self, Param<A>... args) {
                const auto keep = self._closure;  // The call may overwrite the callback that it came through.
                return R((*static_cast<F*>(keep.get()))(args...));
            });
        }
    }

    template <class Owner, class Class, class Method>
    Callback(Owner* owner, Method Class::*method) {
        _target = const_cast<Class*>(static_cast<const Class*>(owner));
        StoreCode(method);
        Watch(owner);
        SetInvoker([](const Callback& self, Param<A>... args) {
            return R((static_cast<Class*>(self._target)->*self.LoadCode<Method Class::*>())(args...));
        });
    }

    // A closure that is skipped once `owner` is gone: the safe way to capture `this`.
    template <class Owner, class F>
    requires std::is_class_v<F> Callback(Owner* owner, F function) : Callback(std::move(function)) { Watch(owner); }

    // Does nothing, and gives a default result, when there is nothing to call.
    R operator()(Param<A>... args) const {
        if (!*this) return R();
        const auto keep = _watchesRecord ? _record.lock() : nullptr;
        return reinterpret_cast<Invoker>(_invoke)(*this, args...);
    }

    bool operator==(const Callback& other) const { return Equals(other); }

private:
    using Invoker = R (*)(const Callback&, Param<A>...);
    void SetInvoker(Invoker invoker) { _invoke = reinterpret_cast<void (*)()>(invoker); }
};

template <class... A>
using Action = Callback<void(A...)>;

namespace detail {
template <class T>
using Argument = std::conditional_t<std::is_const_v<std::remove_reference_t<T>>, std::remove_cvref_t<T>, T>;

template <class F>
struct CallbackFor : CallbackFor<decltype(&F::operator())> {};
template <class R, class... A, bool NoThrow>
struct CallbackFor<R (*)(A...) noexcept(NoThrow)> {
    using Type = Callback<R(Argument<A>...)>;
};
template <class R, class C, class... A, bool NoThrow>
struct CallbackFor<R (C::*)(A...) noexcept(NoThrow)> : CallbackFor<R (*)(A...)> {};
template <class R, class C, class... A, bool NoThrow>
struct CallbackFor<R (C::*)(A...) const noexcept(NoThrow)> : CallbackFor<R (*)(A...)> {};
}  // namespace detail

// Makes the Callback that fits a method or a lambda; a parameter `const T&` counts as `T`.
//     Bind(this, &Hud::OnLoot)        Bind(this, [this](int coins) { Show(coins); })
template <class Owner, class F>
typename detail::CallbackFor<F>::Type Bind(Owner* owner, F function) {
    return {owner, std::move(function)};
}

// The same for an owner given as a Ref or a shared_ptr. The callback does not keep the owner alive.
template <class Handle, class F>
requires requires(const Handle& handle) { handle.operator->(); }
auto Bind(const Handle& owner, F function) { return Bind(owner.operator->(), std::move(function)); }

// The same for a free function, or a lambda that has no owner.
template <class F>
typename detail::CallbackFor<F>::Type Bind(F function) {
    return {std::move(function)};
}
