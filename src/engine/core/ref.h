#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/core/object.h"

[[noreturn]] void ThrowBrokenRef(bool wasDestroyed, const char* where);

// A handle to a scene object, component or asset, or to an interface of one. It tests false when it is empty or its
// object is destroyed, and throws when it is followed then. T may be forward-declared wherever it is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _id(IdOf(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _object(other.Get()), _id(other.Id()) {}

    explicit operator bool() const { return Object::Exists(_id); }
    bool IsEmpty() const { return _id.IsEmpty(); }
    bool IsDestroyed() const { return !IsEmpty() && !Object::Exists(_id); }
    ObjectId Id() const { return _id; }

    // Null when the handle is false. Do not keep the pointer beyond the call.
    T* Get() const { return Object::Exists(_id) ? _object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Object::Exists(_id)) [[unlikely]]
            ThrowBrokenRef(!IsEmpty(), __PRETTY_FUNCTION__);
        return _object;
    }

    // The same object as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static ObjectId IdOf(T* object) {
        if (!object) return {};
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<const Object*>(object)->Id();
        } else {
            return dynamic_cast<const Object&>(*object).Id();
        }
    }

    T* _object = nullptr;
    ObjectId _id;
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const noexcept { return ref.Id().Value(); }
};

// Destroys a scene object with its children, one component or an asset at the end of the frame, or of the frame in
// which `delay` scaled seconds have passed. Asking twice, or for something already gone, is harmless.
void Destroy(Ref<Object> object, float delay = 0);
