#pragma once

#include <algorithm>
#include <span>

// A list that stores nothing and only notes the highest index written. Code that fills a list by index can be run once
// against it to learn how long a real list has to be.
template <class T>
class FakeArraySizeCounter {
public:
    int Count() const { return _count; }
    void ResetCount() { _count = 0; }
    void SetAt(int index, const T&) { _count = std::max(_count, index + 1); }
    void Insert(int index, const T& element) { SetAt(index, element); }

    // The rest of a list's operations, so that such code compiles.
    T At(int) const { return _none; }
    bool IsReadOnly() const { return true; }
    bool Contains(const T&) const { return false; }
    int IndexOf(const T&) const { return -1; }
    void Add(const T&) {}
    bool Remove(const T&) { return false; }
    void RemoveAt(int) {}
    void Clear() {}
    void CopyTo(std::span<T>, int) const {}
    const T* begin() const { return &_none; }
    const T* end() const { return &_none + 1; }

private:
    int _count = 0;
    T _none{};
};
