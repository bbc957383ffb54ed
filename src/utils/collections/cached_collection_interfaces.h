/*
 * Splits a collection's contract into watching it and editing it, and ICachedCollection joins the
 * two. ConvertAll and Synchronize rest on the virtual reads and events alone, so they work with
 * any implementation.
 */
#pragma once

#include <vector>

#include "events/event_register.h"
#include "events/value_equality.h"

// A container that announces what is added to it and removed from it.
template <class T>
class ICachedCollectionObserverEnumerable {
public:
    virtual ~ICachedCollectionObserverEnumerable() = default;
    virtual IEventRegister<>& OnChange() const = 0;
    virtual IEventRegister<T>& OnElementAdded() const = 0;
    virtual IEventRegister<T>& OnElementRemoved() const = 0;
    // A snapshot of the elements.
    virtual std::vector<T> ToList() const = 0;
};

template <class T>
class ICachedCollectionObserver : public ICachedCollectionObserverEnumerable<T> {
public:
    virtual IEventRegister<T>& OnNotNullElementRemoved() const = 0;
    virtual int Count() const = 0;
    virtual T At(int index) const = 0;

    template <class Converter>
    auto ConvertAll(Converter converter) const {
        // The decay lets a converter return a reference or a const value: the result still holds
        // plain copies.
        std::vector<std::decay_t<std::invoke_result_t<Converter, const T&>>> converted;
        for (const T& element : this->ToList()) converted.push_back(converter(element));
        return converted;
    }
};

template <class T>
class ICachedCollectionInteration {
public:
    virtual ~ICachedCollectionInteration() = default;
    virtual void Add(T element) = 0;
    virtual bool Remove(T element) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual bool Contains(const T& element) const = 0;
};

template <class T>
class ICachedCollection : public ICachedCollectionObserver<T>, public ICachedCollectionInteration<T> {};

// Synchronize registers a handler for a container's additions, then calls it for each element already there. Without
// `evenDefault` that replay leaves out null and destroyed elements.
inline namespace CachedCollectionExtentions {

template <class T, Handler H>
void Synchronize(const ICachedCollectionObserverEnumerable<T>& collection, H handler, bool evenDefault = true) {
    const Listener<T> listener = ToListener(std::move(handler));
    // Registering comes before the snapshot is taken. An element that the handler itself adds
    // during the replay therefore arrives once, through the event, and is not in the list being
    // walked.
    collection.OnElementAdded().Register(listener);
    for (const T& element : collection.ToList()) {
        if (evenDefault || SafeNotDefault(element)) listener->Trigger(element);
    }
}

// Preferred over the overload above for collections with an index, as this interface is the more
// derived one. It reads elements one by one and needs no snapshot.
template <class T, Handler H>
void Synchronize(const ICachedCollectionObserver<T>& collection, H handler, bool evenDefault = true) {
    const Listener<T> listener = ToListener(std::move(handler));
    collection.OnElementAdded().Register(listener);
    // Count is read once, ahead of any At, because an implementation may drop elements while
    // counting. It also bounds the replay: if the handler appends a fourth element to three, the
    // loop still ends at index 2 and the event alone reports the new one.
    for (int index = 0, count = collection.Count(); index < count; ++index) {
        const T element = collection.At(index);
        if (evenDefault || SafeNotDefault(element)) listener->Trigger(element);
    }
}

}  // namespace CachedCollectionExtentions
