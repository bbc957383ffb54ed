#pragma once

#include <algorithm>
#include <deque>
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
        if (!_inUse.empty()) return _inUse.back();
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
        const auto found = std::find(_inUse.begin(), _inUse.end(), pooledObject);
        if (found == _inUse.end()) {
            Log::Info("Failed to remove an element from the _inUse list!");
            return;
        }
        _inUse.erase(found);
    }

    const std::deque<T>& Available() const { return _available; }
    // In the order they were handed out.
    const std::deque<T>& InUse() const { return _inUse; }

private:
    T TakeFirstAvailable() {
        _inUse.push_back(_available.at(0));
        _available.pop_front();
        return _inUse.back();
    }

    std::deque<T> _available;
    std::deque<T> _inUse;
    Callback<T()> _poolExpansionFunction;
    int _expansionFactor;
};
