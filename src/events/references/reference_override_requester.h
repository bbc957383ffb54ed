#pragma once

#include <vector>

#include "events/request_key.h"
#include "events/text_of.h"
#include "utils/collections/cached_reference.h"

template <class T>
class IReferenceRequester {
public:
    virtual ~IReferenceRequester() = default;
    virtual void ClearOverrides() = 0;
    virtual void RemoveRequest(const RequestKey& key) = 0;
    virtual void RequestOverride(T value, RequestKey key) = 0;
    virtual void ChangeDefault(T value) = 0;
};

// A value with a default that anyone may override under a key of their own. The newest request wins; withdrawing it
// brings back the one before, and at last the default. Observers hear only real changes. Null is a key like any other.
template <class T>
class ReferenceOverrideRequester final : public IReferenceHolder<T>, public IReferenceRequester<T> {
public:
    explicit ReferenceOverrideRequester(T defaultValue = {}) : _default(defaultValue), _current(defaultValue) {}

    T CurrentReference() const override { return _current.CurrentReference(); }
    IEventRegister<T, IEventValidator&>& OnReferenceSet() const override { return _current.OnReferenceSet(); }
    IEventRegister<T>& OnReferenceRemove() const override { return _current.OnReferenceRemove(); }
    IEventValidator& Validator() const override { return _current.Validator(); }
    bool IsNull() const override { return _current.IsNull(); }

    // A key that asks again replaces its request, which becomes the newest.
    void RequestOverride(T value, RequestKey key) override {
        Erase(key);
        _requests.push_back({std::move(key), std::move(value)});
        Apply();
    }
    void RemoveRequest(const RequestKey& key) override {
        Erase(key);
        Apply();
    }
    void ClearOverrides() override {
        _requests.clear();
        Apply();
    }
    void ChangeDefault(T value) override {
        _default = std::move(value);
        Apply();
    }

    std::string ToString() const {
        const auto describe = [](const Request& each) {
            return "[ " + each.Key.ToString() + ": " + TextOf(each.Value) + " ]";
        };
        return "{ " + JoinTexts(_requests, ", ", describe) + " }";
    }

private:
    struct Request {
        RequestKey Key;
        T Value;
    };

    void Erase(const RequestKey& key) {
        std::erase_if(_requests, [&](const Request& request) { return request.Key == key; });
    }
    void Apply() { _current.ChangeReference(_requests.empty() ? _default : _requests.back().Value); }

    T _default;
    CachedReference<T> _current;
    std::vector<Request> _requests;
};
