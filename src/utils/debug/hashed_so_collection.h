#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflection/type.h"
#include "engine/text/format.h"
#include "utils/debug/hashed_data_asset.h"

class BaseHashedSOCollection : public Asset, public IHashedSOCollection {
public:
    virtual const std::type_info& GetElementType() const = 0;

    // The entries that are not empty, in order.
    std::vector<Ref<IHashedSO>> Elements() const {
        std::vector<Ref<IHashedSO>> elements;
        for (int id = 0; id < Count(); ++id) {
            if (ContainsHashID(id)) elements.push_back(GetElementBase(id));
        }
        return elements;
    }
};

// The assets of one kind, each at the index of its hash id; unused ids are empty entries. Derive from it, and say
// BASE(HashedSOCollection<Kind>) when registering.
template <class T>
class HashedSOCollection : public BaseHashedSOCollection {
public:
    static void Describe(TypeInfo<HashedSOCollection>& type) { type.Field("_list", &HashedSOCollection::_list); }

    int Count() const override { return static_cast<int>(_list.size()); }
    Ref<T> GetElement(int id) const { return _list.at(id); }
    Ref<T> operator[](int id) const { return GetElement(id); }
    Ref<IHashedSO> GetElementBase(int id) const override { return GetElement(id); }
    Ref<T> GetElementOrDefault(int id) const { return id >= 0 && id < Count() ? _list[id] : nullptr; }
    const std::type_info& GetElementType() const override { return typeid(T); }

    bool ContainsHashID(int id) const override { return static_cast<bool>(GetElementOrDefault(id)); }
    bool Contains(Ref<IHashedSO> element) const override {
        const Ref<T> asset = element.As<T>();
        return asset && std::ranges::count(_list, asset) > 0;
    }

    // Empty entries included.
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    std::string ToString() const {
        std::string text = TypeName(typeid(*this)) + ":\n";
        for (int id = 0; id < Count(); ++id)
            text += Format("[{0}] => {1}\n", id, _list[id] ? _list[id]->ToString() : "NULL");
        return text;
    }

private:
    std::vector<Ref<T>> _list;
};

// A collection whose ids never change, so that they may be stored.
template <class T>
class PermanentHashedSOCollection : public HashedSOCollection<T> {};
