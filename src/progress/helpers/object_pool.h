#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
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
        if (!_inUse.empty()) return _inUse.rbegin()->second;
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
        _inUse.erase(found->second);
        _handedOut.erase(found);
    }

    const std::deque<T>& Available() const { return _available; }
    bool IsInUse(const T& pooledObject) const { return _handedOut.contains(pooledObject); }

private:
    T TakeFirstAvailable() {
        T taken = _available.at(0);
        _available.pop_front();
        // Handed out twice without a release, it counts as handed out last.
        if (const auto again = _handedOut.find(taken); again != _handedOut.end()) {
            _inUse.erase(again->second);
            _handedOut.erase(again);
        }
        const uint64_t turn = ++_lastTurn;
        _inUse.emplace(turn, taken);
        _handedOut.emplace(taken, turn);
        return taken;
    }

    std::deque<T> _available;
    // By the turn in which they were handed out, and the way back from each, so that a release costs no search.
    std::map<uint64_t, T> _inUse;
    std::unordered_map<T, uint64_t> _handedOut;
    uint64_t _lastTurn = 0;
    Callback<T()> _poolExpansionFunction;
    int _expansionFactor;
};
