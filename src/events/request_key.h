#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

// Who holds a block or a request. It converts from a text, compared by content, or from an object, compared by
// identity: `this`, a Ref or a shared_ptr. The object is not kept alive, and no later object is mistaken for it. An
// empty pointer or Ref is the null key.
class RequestKey {
public:
    RequestKey(std::nullptr_t = nullptr) {}
    RequestKey(std::string text) : _text(std::move(text)), _isText(true) {}
    RequestKey(std::string_view text) : RequestKey(std::string(text)) {}
    RequestKey(const char* text) : RequestKey(std::string(text)) {}

    template <class T>
    RequestKey(const Ref<T>& object) : _id(object.Id()) {}

    // An Object, a Watchable, or a record that derives from std::enable_shared_from_this.
    template <class T>
    requires std::is_base_of_v<Object, T> || requires(const T& object) { object.weak_from_this(); }
    RequestKey(const T* object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _id = static_cast<const Object*>(object)->Id();
        } else {
            Identify(object->weak_from_this().lock(), object);
        }
    }

    template <class T>
    RequestKey(const std::shared_ptr<T>& record) {
        if constexpr (requires { record->weak_from_this(); }) {
            *this = RequestKey(record.get());
        } else if (record) {
            Identify(record, record.get());
        }
    }

    bool IsNull() const { return !_isText && _id.IsEmpty() && !_describe; }
    bool operator==(const RequestKey& other) const;
    // The text, or the object's own. Empty for the null key.
    std::string ToString() const;

private:
    template <class T>
    void Identify(const std::shared_ptr<const void>& identity, const T* record) {
        _record = std::shared_ptr<const void>(identity, record);
        _describe = [](const void* erased) {
            if constexpr (requires(const T& object) { object.ToString(); }) {
                return static_cast<const T*>(erased)->ToString();
            } else {
                return NameOf(typeid(T));
            }
        };
    }
    static std::string NameOf(const std::type_info& type);

    std::string _text;
    bool _isText = false;
    ObjectId _id;
    // Holding the weak pointer keeps its control block, and so the identity, from being reused.
    std::weak_ptr<const void> _record;
    std::string (*_describe)(const void*) = nullptr;
};
