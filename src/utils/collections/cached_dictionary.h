#pragma once

#include <algorithm>
#include <map>

#include "events/states/bool_state.h"
#include "events/states/number_states.h"
#include "utils/collections/cached_collection_interfaces.h"

template <class K, class T>
class ICachedDictionaryObserver : public ICachedCollectionObserverEnumerable<T> {
public:
    // Gives the default value, and false, for an absent key.
    virtual bool GetFirst(const K& key, T& value) const = 0;
    // The key's live list, or null for an absent key.
    virtual std::shared_ptr<const std::vector<T>> TryGetValues(const K& key) const = 0;
    virtual const IBoolStateObserver& GetEventDrivenContains(const K& key) const = 0;
};

// Lists of values by key, announcing every change. Whether a key is present, and how many values it has, are states
// that can be watched before the key is first added and after it has gone.
template <class K, class T>
class CachedDictionary final : public ICachedDictionaryObserver<K, T> {
public:
    CachedDictionary() = default;
    CachedDictionary(const CachedDictionary&) = delete;
    CachedDictionary& operator=(const CachedDictionary&) = delete;

    IEventRegister<>& OnChange() const override { return _signals->onChange; }
    IEventRegister<T>& OnElementAdded() const override { return _signals->onElementAdded; }
    IEventRegister<T>& OnElementRemoved() const override { return _signals->onElementRemoved; }
    const IBoolStateObserver& GetEventDrivenContains(const K& key) const override { return _signals->contains[key]; }
    const IValueStateObserver<int>& GetEventDrivenCount(const K& key) const { return _signals->count[key]; }

    bool ContainsKey(const K& key) const { return _dictionary->contains(key); }
    int KeyCount() const { return static_cast<int>(_dictionary->size()); }
    int Count(const K& key) const {
        const auto values = TryGetValues(key);
        return values ? static_cast<int>(values->size()) : 0;
    }
    std::vector<K> GetKeys() const {
        std::vector<K> keys;
        for (const auto& [key, values] : *_dictionary) keys.push_back(key);
        return keys;
    }
    std::vector<T> ToList() const override {
        std::vector<T> all;
        for (const auto& [key, values] : *_dictionary) all.insert(all.end(), values->begin(), values->end());
        return all;
    }
    std::shared_ptr<const std::vector<T>> TryGetValues(const K& key) const override { return ValuesOf(key); }
    bool GetFirst(const K& key, T& value) const override {
        const bool present = Count(key) > 0;
        value = present ? ValuesOf(key)->front() : T();
        return present;
    }

    void Add(K key, T value) {
        const auto signals = _signals;
        auto values = ValuesOf(key);
        if (!values) {
            values = (*_dictionary)[key] = std::make_shared<std::vector<T>>();
            SetTrue(signals->contains[key]);
        }
        values->push_back(value);
        signals->count[key].Setter(static_cast<int>(values->size()));
        signals->onElementAdded.Trigger(value);
        signals->onChange.Trigger();
    }

    // Removes the first equal value, and with the last value the key.
    void Remove(K key, T value) {
        const auto signals = _signals;
        const auto dictionary = _dictionary;
        const auto values = ValuesOf(key);
        if (!values) return;
        const auto found = std::ranges::find_if(*values, [&](const T& each) { return ValuesEqual(each, value); });
        if (found == values->end()) return;
        values->erase(found);
        signals->count[key].Setter(static_cast<int>(values->size()));
        if (values->empty()) {
            dictionary->erase(key);
            SetFalse(signals->contains[key]);
        }
        signals->onElementRemoved.Trigger(value);
        signals->onChange.Trigger();
    }

    // Removes the key, announcing its values from the last to the first.
    bool Remove(K key) {
        const auto signals = _signals;
        const auto values = ValuesOf(key);
        if (!values) return false;
        _dictionary->erase(key);
        for (size_t index = values->size(); index-- > 0;) signals->onElementRemoved.Trigger((*values)[index]);
        values->clear();
        SetFalse(signals->contains[key]);
        signals->count[key].Setter(0);
        signals->onChange.Trigger();
        return true;
    }

private:
    using Values = std::shared_ptr<std::vector<T>>;

    struct Signals {
        std::map<K, BoolState> contains;
        std::map<K, IntState> count;
        EventSlot<> onChange;
        EventSlot<T> onElementAdded;
        EventSlot<T> onElementRemoved;
    };

    Values ValuesOf(const K& key) const {
        const auto found = _dictionary->find(key);
        return found == _dictionary->end() ? nullptr : found->second;
    }

    // Shared so that a change can run to its end even when a listener destroys the dictionary.
    std::shared_ptr<std::map<K, Values>> _dictionary = std::make_shared<std::map<K, Values>>();
    std::shared_ptr<Signals> _signals = std::make_shared<Signals>();
};
