#pragma once

#include <memory>
#include <string>

// A plain object that others can refer to without owning it, wherever it is stored: a member, a local, an element.
// Watch gives a weak pointer that expires when the object is destroyed, a Bind to it is skipped from then on, and it
// can be a semaphore key. Copies and moves are other objects: watchers stay with the original.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) noexcept {}
    Watchable& operator=(const Watchable&) noexcept { return *this; }
    virtual ~Watchable() = default;

    // For debug texts. The type's name, unless overridden.
    virtual std::string ToString() const;

    // Spelled as in std::enable_shared_from_this, which is what callbacks and keys look for.
    std::weak_ptr<const void> weak_from_this() const;

private:
    mutable std::shared_ptr<void> _lifeline;
};

// Locking the result does not keep the object alive, so it is locked for one call and never stored.
template <class T>
std::weak_ptr<T> Watch(T& object) {
    return std::shared_ptr<T>(object.weak_from_this().lock(), &object);
}
