#pragma once

#include "engine/core/statics.h"
#include "engine/text/format.h"
#include "utils/debug/hashed_data_asset.h"
#include "utils/engine/object_names.h"

// A field that refers to a numbered asset by its id, and finds it again in its collection whenever the link is missing.
template <class T>
class BaseSerializablePermanentHashedSOReference {
public:
    static void Describe(TypeInfo<BaseSerializablePermanentHashedSOReference>& type) {
        type.Field("_referenceHashID", &BaseSerializablePermanentHashedSOReference::_referenceHashID);
        type.Field("_reference", &BaseSerializablePermanentHashedSOReference::_reference);
    }

    BaseSerializablePermanentHashedSOReference() = default;
    explicit BaseSerializablePermanentHashedSOReference(Ref<T> asset) { Set(asset); }
    virtual ~BaseSerializablePermanentHashedSOReference() = default;

    virtual Ref<IHashedSOCollection> GetCollection() const = 0;

    // Throws for no asset.
    void Set(Ref<T> asset) {
        _referenceHashID = asset->HashID();
        _reference = asset;
    }
    // This and Reference throw for an id outside the collection, and for an entry of another kind.
    void Set(int id) {
        _reference = Fetch(id);
        _referenceHashID = id;
    }
    Ref<T> Reference() const {
        if (!_reference) _reference = Fetch(_referenceHashID);
        return _reference;
    }

    std::string ToString() const {
        using namespace QevEngineExtensions;
        return Format("[{0}]=>{1}({2})", _referenceHashID, ToStringOrNull(_reference), NameOrNull(_reference));
    }

private:
    Ref<T> Fetch(int id) const {
        const Ref<IHashedSO> entry = GetCollection()->GetElementBase(id);
        return entry ? &dynamic_cast<T&>(*entry) : nullptr;
    }

    int _referenceHashID = 0;
    mutable Ref<T> _reference;
};

// Asks the kind itself which collection holds it.
template <class T>
class SerializablePermanentHashedSOReference : public BaseSerializablePermanentHashedSOReference<T> {
public:
    using Base = BaseSerializablePermanentHashedSOReference<T>;
    using Base::Base;

    static void Describe(TypeInfo<SerializablePermanentHashedSOReference>& type) { type.template Base<Base>(); }
    Ref<IHashedSOCollection> GetCollection() const override { return Static<Dummy>()._dummyInstance.GetCollection(); }

private:
    struct Dummy {
        T _dummyInstance;
    };
};
