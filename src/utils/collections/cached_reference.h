#pragma once

#include "events/conditional_events_collection.h"
#include "events/references/reference_holder.h"

template <class T>
class IReferenceSetter {
public:
    virtual ~IReferenceSetter() = default;
    virtual void ChangeReference(T value) = 0;
    virtual void Clear() = 0;
};

template <class T>
class ICachedReference : public IReferenceHolder<T>, public IReferenceSetter<T> {};

// Holds one value and announces the one that leaves and the one that arrives. Each arrival comes with a validator that
// the next change voids, so subscriptions made for one value end by themselves when it is replaced.
template <class T>
class CachedReference final : public ICachedReference<T>, public Watchable {
public:
    explicit CachedReference(T startData = {}) : _current(std::move(startData)) {}
    CachedReference(const CachedReference&) = delete;
    CachedReference& operator=(const CachedReference&) = delete;

    T CurrentReference() const override { return _current; }
    void SetCurrentReference(T value) { ChangeReference(std::move(value)); }
    IEventRegister<T, IEventValidator&>& OnReferenceSet() const override { return _onReferenceSet; }
    IEventRegister<T>& OnReferenceRemove() const override { return _onReferenceRemove; }
    IEventValidator& Validator() const override { return *_validator; }
    bool IsNull() const override { return IsNullReference(_current); }

    void ChangeReference(T newReference) override {
        if (ValuesEqual(_current, newReference)) return;
        // A listener may destroy the holder; the validator has to outlast the listeners it is handed to.
        const auto self = Watch(*this);
        const auto validator = _validator;
        _onReferenceRemove.Trigger(_current);
        validator->Void();
        if (self.expired()) return;
        _current = newReference;
        _onReferenceSet.Trigger(newReference, *validator);
    }
    void Clear() override { ChangeReference(T()); }

private:
    T _current;
    mutable EventSlot<T, IEventValidator&> _onReferenceSet;
    mutable EventSlot<T> _onReferenceRemove;
    std::shared_ptr<ConditionalEventsCollection> _validator = std::make_shared<ConditionalEventsCollection>();
};
