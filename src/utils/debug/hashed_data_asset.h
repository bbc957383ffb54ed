#pragma once

#include "engine/assets/asset.h"

class IHashedSOCollection;

// Something that is known by its number: its place in the collection of its kind.
class IHashedSO {
public:
    virtual ~IHashedSO() = default;
    virtual int HashID() const = 0;
    virtual Ref<IHashedSOCollection> GetCollection() const = 0;
};

class IExportIgnorable {
public:
    virtual ~IExportIgnorable() = default;
    virtual bool Ignore() const = 0;
};

class IHashedSOCollection {
public:
    virtual ~IHashedSOCollection() = default;
    virtual bool ContainsHashID(int id) const = 0;
    virtual bool Contains(Ref<IHashedSO> element) const = 0;
    // Empty entries count too.
    virtual int Count() const = 0;
    // Throws std::out_of_range for an id outside the list.
    virtual Ref<IHashedSO> GetElementBase(int id) const = 0;
};

// A numbered asset. Its author gives it the `_hashId` of its place in the collection; nothing checks that at run time.
class HashedDataAsset : public Asset, public IHashedSO, public IExportIgnorable {
public:
    static void Describe(TypeInfo<HashedDataAsset>& type);

    int HashID() const override { return _hashId; }
    bool Ignore() const override { return _ignoreFromExport; }
    // As in "Sword[3]".
    std::string ToString() const;

private:
    bool _ignoreFromExport = false;
    int _hashId = -1;
};

namespace HashedSOExtentions {

inline int HashIdOrNull(Ref<IHashedSO> asset) { return asset ? asset->HashID() : -1; }

}  // namespace HashedSOExtentions
