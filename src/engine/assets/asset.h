#pragma once

#include <string>

#include "engine/core/ref.h"

template <class T>
class TypeInfo;

// Designer-made data: one shared instance that knows its name, owned by the engine and held by Ref. Derive from it,
// describe the fields as for a component, and write the values in assets/data/.
class Asset : public Object {
public:
    // The last part of the resource path.
    const std::string& Name() const { return _assetName; }
    void SetName(std::string name) { _assetName = std::move(name); }
    // Empty for an asset written inline or made at run time.
    const std::string& ResourcePath() const { return _resourcePath; }
    std::string DebugName() const override { return _resourcePath.empty() ? _assetName : _resourcePath; }

protected:
    // After the fields are read. Assets that refer back to this one may not be complete yet.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string _assetName;
    std::string _resourcePath;
};
