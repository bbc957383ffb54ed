#pragma once

#include <memory>
#include <vector>

#include "engine/core/statics.h"

// A game-wide stack of spare plain objects. They come back as they were returned, so whoever takes one resets it.
template <class T>
class QevObjectPool {
public:
    // The last one returned, or a new one.
    static std::unique_ptr<T> Request() {
        if (Pool().empty()) return std::make_unique<T>();
        auto spare = std::move(Pool().back());
        Pool().pop_back();
        return spare;
    }
    static void Return(std::unique_ptr<T> spare) { Pool().push_back(std::move(spare)); }
    // Fills the pool up to `size`.
    static void Cache(int size) {
        for (auto missing = size - std::ssize(Pool()); missing > 0; --missing) Return(std::make_unique<T>());
    }
    static void Clear() { Pool().clear(); }

private:
    static auto& Pool() { return Static<QevObjectPool>()._pool; }

    std::vector<std::unique_ptr<T>> _pool;
};
