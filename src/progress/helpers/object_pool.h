#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

// Hands out objects that are costly to make, and takes them back for the next use. T is a handle that can be empty,
// such as a Ref. The pool only keeps the books: it neither activates nor destroys anything.
template <class T>
class ObjectPool {
public:
    // When the pool runs dry, it calls `poolExpansionFunction` `expansionFactor` times.
    ObjectPool(std::vector<T> initialObjects, Callback<T()> poolExpansionFunction, int expansionFactor = 2)
        : _available(std::make_move_iterator(initialObjects.begin()), std::make_move_iterator(initialObjects.end())),
          _poolExpansionFunction(std::move(poolExpansionFunction)),
          _expansionFactor(expansionFactor) {}

    // The object that has been resting longest.
    T GetObject() {
        if (_available.empty()) {
            for (int i = 0; i < _expansionFactor; ++i) _available.push_back(_poolExpansionFunction());
        }
        return TakeFirstAvailable();
    }

    // The one handed out last.
    T GetObjectInUse() {
        for (; !_turns.empty(); _turns.pop_back()) {
            if (IsCurrent(_turns.back())) return _turns.back().second;
        }
        Log::Warning("No Object In Use");
        return TakeFirstAvailable();
    }

    // Release an object once only: a second release puts it into the pool twice.
    void ReleaseObject(T pooledObject) {
        if (!pooledObject) {
            Log::Info("Trying to Remove a null Object");
            return;
        }
        _available.push_back(pooledObject);
        const auto found = _handedOut.find(pooledObject);
        if (found == _handedOut.end()) {
            Log::Info("Failed to remove an element from the _inUse list!");
            return;
        }
        _handedOut.erase(found);
    }

    const std::deque<T>& Available() const { return _available; }
    bool IsInUse(const T& pooledObject) const { return _handedOut.contains(pooledObject); }

private:
    T TakeFirstAvailable() {
        T taken = _available.at(0);
        _available.pop_front();
        // Handed out twice without a release, it counts as handed out last.
        const uint64_t turn = ++_lastTurn;
        _handedOut.insert_or_assign(taken, turn);
        if (_turns.size() > 2 * _handedOut.size() + 16) {
            std::erase_if(_turns, [&](const Turn& old) { return !IsCurrent(old); });
        }
        _turns.emplace_back(turn, taken);
        return taken;
    }

    using Turn = std::pair<uint64_t, T>;
    bool IsCurrent(const Turn& turn) const {
        const auto found = _handedOut.find(turn.second);
        return found != _handedOut.end() && found->second == turn.first;
    }

    std::deque<T> _available;
    // The turn in which each object in use was handed out, so that a release costs no search; and the turns in their
    // order, of which those released or handed out again since are dropped as they are met.
    std::unordered_map<T, uint64_t> _handedOut;
    std::vector<Turn> _turns;
    uint64_t _lastTurn = 0;
    Callback<T()> _poolExpansionFunction;
    int _expansionFactor;
};
