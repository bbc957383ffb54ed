#pragma once

#include <algorithm>
#include <stdexcept>

#include "events/event_slot.h"
#include "events/text_of.h"
#include "events/watchable.h"
#include "utils/collections/cached_collection_interfaces.h"

// A list that announces its changes: the element's own event first, then OnChange. An index out of range throws and
// changes nothing.
template <class T>
class CachedCollection : public ICachedCollection<T>, public Watchable {
public:
    IEventRegister<>& OnChange() const final { return _onChange; }
    IEventRegister<T>& OnElementAdded() const final { return _onElementAdded; }
    IEventRegister<T>& OnElementRemoved() const final { return _onElementRemoved; }
    IEventRegister<T>& OnNotNullElementRemoved() const final { return _onNotNullElementRemoved; }

    int Count() const override { return static_cast<int>(_list.size()); }
    T At(int index) const final { return _list.at(index); }
    std::vector<T> ToList() const final { return _list; }
    auto begin() const { return _list.cbegin(); }
    auto end() const { return _list.cend(); }
    bool Contains(const T& element) const final { return Position(element) != end(); }

    // The first element that matches, or the default value.
    template <class Predicate>
    T Find(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? T() : *found;
    }

    void Add(T element) final { Insert(static_cast<int>(_list.size()), std::move(element)); }

    template <class Range>
    void AddRange(const Range& elements) {
        for (const auto& element : elements) Add(element);
    }

    void Insert(int index, T element) {
        if (static_cast<size_t>(index) > _list.size()) throw std::out_of_range("CachedCollection::Insert");
        _list.insert(begin() + index, element);
        const Listener<> change = _onChange.AsListener();
        _onElementAdded.Trigger(element);
        change->Trigger();
    }

    // Announces the old element's removal, OnChange included, while the list still holds it; then stores and announces
    // the new one.
    void SetAt(int index, T element) {
        const auto self = Watch(*this);
        AnnounceRemoval(At(index));
        if (self.expired()) return;
        _list.at(index) = element;
        _onElementAdded.Trigger(element);
    }

    bool Remove(T element) final {
        const auto found = Position(element);
        if (found == end()) return false;
        _list.erase(found);
        AnnounceRemoval(element);
        return true;
    }

    void RemoveAt(int index) final {
        const T element = At(index);
        _list.erase(begin() + index);
        AnnounceRemoval(element);
    }

    // Fires OnChange only.
    void Clear() {
        _list.clear();
        _onChange.Trigger();
    }

    std::string ToString() const override {
        const std::string elements = JoinTexts(_list, ", ", [](const T& element) { return TextOf(element); });
        return "[CachedCollection<" + TypeName(typeid(T)) + ">[" + elements + "]]";
    }

protected:
    // Mutable for CachedConsistentCollection, which tidies up when it is counted.
    mutable std::vector<T> _list;

private:
    auto Position(const T& element) const {
        return std::find_if(begin(), end(), [&](const T& each) { return ValuesEqual(each, element); });
    }

    void AnnounceRemoval(const T& element) {
        const Listener<T> notNullRemoved = _onNotNullElementRemoved.AsListener();
        const Listener<> change = _onChange.AsListener();
        _onElementRemoved.Trigger(element);
        if (!IsNullReference(element)) notNullRemoved->Trigger(element);
        change->Trigger();
    }

    mutable EventSlot<> _onChange;
    mutable EventSlot<T> _onElementAdded;
    mutable EventSlot<T> _onElementRemoved;
    mutable EventSlot<T> _onNotNullElementRemoved;
};

// A collection that silently drops its null elements whenever it is counted.
template <class T>
class CachedConsistentCollection final : public CachedCollection<T> {
public:
    int Count() const override {
        std::erase_if(this->_list, IsNullReference<T>);
        return CachedCollection<T>::Count();
    }
};
