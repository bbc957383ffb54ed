#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"

class ISOCollection {
public:
    virtual ~ISOCollection() = default;
    virtual int Count() const = 0;
    virtual Ref<Asset> GetDataAssetAt(int index) const = 0;
};

// A plain list of assets that can be searched by name. Derive from it, and say BASE(SOCollection<Kind>) when
// registering.
template <class T>
class SOCollection : public Asset, public ISOCollection {
public:
    static void Describe(TypeInfo<SOCollection>& type) { type.Field("_objects", &SOCollection::_objects); }

    int Count() const override { return static_cast<int>(_objects.size()); }
    Ref<T> operator[](int index) const { return _objects.at(index); }
    Ref<Asset> GetDataAssetAt(int index) const override { return _objects.at(index); }
    const std::vector<Ref<T>>& Objects() const { return _objects; }

    // -1 when it is not in the list.
    int IndexOf(Ref<T> element) const {
        const auto found = std::ranges::find(_objects, element);
        return found == _objects.end() ? -1 : static_cast<int>(found - _objects.begin());
    }
    bool Contains(Ref<T> element) const { return element && IndexOf(element) >= 0; }
    // Adds it unless it is there already.
    void RequestMember(Ref<T> element) {
        if (element && !Contains(element)) _objects.push_back(element);
    }

    // The first of that name, whatever its case. A miss is logged as an error.
    Ref<T> GetByName(std::string_view query) const {
        for (const Ref<T>& each : _objects) {
            if (each && EqualsIgnoreCase(each->Name(), query)) return each;
        }
        Log::Error("Could not find item named '{}' on {}.", query, Name());
        return {};
    }

private:
    std::vector<Ref<T>> _objects;
};
