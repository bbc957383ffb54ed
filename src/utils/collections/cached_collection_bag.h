#pragma once

#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "events/event_slot.h"

template <class T>
class ICachedCollectionBagObserver {
public:
    virtual ~ICachedCollectionBagObserver() = default;
    virtual int Count() const = 0;
    // The elements' indices in the order of the last shuffle, and the place of the next pull among them.
    virtual std::vector<int> ShuffledOrder() const = 0;
    virtual int Index() const = 0;
    virtual IEventRegister<std::vector<int>>& OnBagShuffled() const = 0;
    virtual IEventRegister<T>& OnElementAdded() const = 0;
    virtual IEventRegister<T>& OnElementPulled() const = 0;
};

template <class T>
class ICachedCollectionBag : public ICachedCollectionBagObserver<T> {
public:
    virtual void Add(T element) = 0;
    virtual T Pull() = 0;
    virtual void ShuffleBag() = 0;
};

// Hands out each of its elements once, in a random order, and then shuffles again.
template <class T>
class CachedCollectionBag final : public ICachedCollectionBag<T> {
public:
    // A bag as it was saved: its next pull is data[order[index]].
    static CachedCollectionBag BuildPremadeBag(std::vector<T> data, std::vector<int> order, int index) {
        CachedCollectionBag bag;
        bag._data = std::move(data);
        bag._shuffledOrder = std::move(order);
        bag._index = index;
        return bag;
    }

    int Count() const override { return static_cast<int>(_data.size()); }
    std::vector<int> ShuffledOrder() const override { return _shuffledOrder; }
    int Index() const override { return _index; }
    IEventRegister<std::vector<int>>& OnBagShuffled() const override { return _onBagShuffled; }
    IEventRegister<T>& OnElementAdded() const override { return _onElementAdded; }
    IEventRegister<T>& OnElementPulled() const override { return _onElementPulled; }

    // The element takes part from the next shuffle on.
    void Add(T element) override {
        _data.push_back(element);
        _onElementAdded.Trigger(element);
    }

    // Throws when the bag is empty.
    T Pull() override {
        if (_data.empty()) throw std::out_of_range("Pull from an empty bag");
        if (_index >= std::ssize(_shuffledOrder)) ShuffleBag();
        T element = _data.at(_shuffledOrder.at(_index));
        ++_index;
        _onElementPulled.Trigger(element);
        return element;
    }

    void ShuffleBag() override {
        _index = 0;
        _shuffledOrder.resize(_data.size());
        std::iota(_shuffledOrder.begin(), _shuffledOrder.end(), 0);
        for (int place = 0; place < Count(); ++place) {
            std::swap(_shuffledOrder[place], _shuffledOrder[Random::Range(place, Count())]);
        }
        _onBagShuffled.Trigger(_shuffledOrder);
    }

private:
    std::vector<T> _data;
    std::vector<int> _shuffledOrder;
    int _index = 0;
    mutable EventSlot<std::vector<int>> _onBagShuffled;
    mutable EventSlot<T> _onElementAdded;
    mutable EventSlot<T> _onElementPulled;
};
