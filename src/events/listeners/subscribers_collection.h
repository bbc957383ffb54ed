#pragma once

#include <algorithm>
#include <vector>

template <class T>
class ISubscribableEvent {
public:
    virtual ~ISubscribableEvent() = default;
    virtual void Subscribe(T listener) = 0;
    virtual bool Unsubscribe(const T& listener) = 0;
};

// Subscribers ordered by layer, the highest first, and within a layer the oldest first. One may subscribe many times.
template <class T>
class SubscribersCollection final : public ISubscribableEvent<T> {
public:
    void Subscribe(T listener) override { Subscribe(std::move(listener), 0); }
    void Subscribe(T listener, int layer) {
        const auto below =
            std::ranges::find_if(_entries, [&](const SubscribeEntry& each) { return each.Layer < layer; });
        _entries.insert(below, {std::move(listener), layer});
    }

    // Removes the listener's last entry.
    bool Unsubscribe(const T& listener) override {
        const auto found = std::find_if(_entries.rbegin(), _entries.rend(),
                                        [&](const SubscribeEntry& each) { return each.Listener == listener; });
        if (found == _entries.rend()) return false;
        _entries.erase(std::prev(found.base()));
        return true;
    }

    // A snapshot, so subscribers may come and go while it is walked.
    std::vector<T> Subscribers() const {
        std::vector<T> listeners;
        listeners.reserve(_entries.size());
        for (const SubscribeEntry& entry : _entries) listeners.push_back(entry.Listener);
        return listeners;
    }
    bool HasSubscribers() const { return !_entries.empty(); }

private:
    struct SubscribeEntry {
        T Listener;
        int Layer;
    };

    std::vector<SubscribeEntry> _entries;
};
