#pragma once

#include <map>

#include "events/validators/object_life_state.h"

// One value per key, where an entry goes by itself when its value's life ends. Value is a shared pointer or a handle to
// an IObjectLifeState.
template <class Key, class Value>
class CatalogedUniqueStock final : public Watchable {
public:
    IEventRegister<>& OnEntriesChanged() const { return _onEntriesChanged; }

    // Replaces the key's entry. A value that is dead already is removed again at once.
    void AddEntry(Key key, Value value) {
        const IBoolStateObserver& life = value->IsValid();
        _dict.insert_or_assign(key, value);
        const Listener<> changed = _onEntriesChanged.AsListener();
        // The value is told by its life state: holding the value itself here would keep it alive through its own event.
        RegisterOnFalse(life, Bind(this, [this, key, watched = Watch(life)] {
                            if (Holds(key, watched.lock().get())) RemoveEntry(key);
                        }));
        changed->Trigger();
    }

    // Fires OnEntriesChanged whether the key was there or not.
    void RemoveEntry(const Key& key) {
        _dict.erase(key);
        _onEntriesChanged.Trigger();
    }

    bool ContainsKey(const Key& key) const { return _dict.contains(key); }
    // Throws for a missing key.
    Value GetEntry(const Key& key) const { return _dict.at(key); }
    bool TryGetValue(const Key& key, Value& value) const {
        const auto found = _dict.find(key);
        value = found == _dict.end() ? Value() : found->second;
        return found != _dict.end();
    }

    std::string ToString() const override {
        const auto describe = [](const auto& entry) {
            return "(" + TextOf(entry.first) + " => " + TextOf(entry.second) + ")";
        };
        return "[ " + JoinTexts(_dict, ", ", describe) + " ]";
    }

private:
    bool Holds(const Key& key, const IBoolStateObserver* life) const {
        Value held;
        return TryGetValue(key, held) && (!held || &held->IsValid() == life);
    }

    std::map<Key, Value> _dict;
    mutable EventSlot<> _onEntriesChanged;
};
