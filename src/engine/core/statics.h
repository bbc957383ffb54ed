#pragma once

namespace detail {
template <class T>
inline T* staticInstance = nullptr;

void AddStatic(void (*destroy)());
// Destroys every static, the youngest first. Only the Application calls it.
void DestroyStatics();
}  // namespace detail

// The game-wide instance of T: made on first use, destroyed with the Application, so that each test starts afresh.
// This is the only kind of mutable static in the project.
//
// Set-up that may come back for the same instance belongs in a public `void Initialize()`, which runs once, right
// after the constructor.
template <class T>
T& Static() {
    T*& instance = detail::staticInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AddStatic([] {
            T* dying = detail::staticInstance<T>;
            delete dying;
            detail::staticInstance<T> = nullptr;
        });
        if constexpr (requires { instance->Initialize(); }) instance->Initialize();
    }
    return *instance;
}

// The instance if something has made it already, else null.
template <class T>
T* StaticIfMade() {
    return detail::staticInstance<T>;
}
