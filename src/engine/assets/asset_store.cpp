/*
 * Finds assets by path, makes them from JSON or from a type, and destroys them. Find gives a known
 * asset or loads it, through the type's own loader if it has one and otherwise from the data
 * files, where bases are merged in before the fields are read. The store's list of owned assets
 * holds the only owning pointers; its other tables hold Refs, so their entries can outlive an
 * asset and are checked before use.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/content_files.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/reader.h"
#include "engine/reflection/type.h"
#include "engine/scene/scene_object.h"

namespace {
// The asset's JSON laid over that of the assets that it extends.
Json Extended(const Json& json, std::vector<const Json*> chain = {}) {
    // If a base has hp 3 and speed 2 and the asset sets hp 5, the result has hp 5 and speed 2. The
    // type can come from a base as well.
    const Json* baseName = json.Find("extends");
    if (!baseName) return json;
    chain.push_back(&json);
    const Json* base = Static<ContentFiles>().Find(ContentKind::Data, baseName->AsString());
    if (!base) throw JsonError(fmt::format("extends: there is no asset \"{}\"", baseName->AsString()));
    // Compares addresses, as ContentFiles gives the same Json for the same path. If A extends B
    // and B extends A, the chain holds both when A comes up again; without this the recursion
    // would not end.
    if (std::ranges::count(chain, base))
        throw JsonError(fmt::format("extends: \"{}\" extends itself", baseName->AsString()));
    Json merged = Extended(*base, chain);
    merged.Merge(json);
    return merged;
}

std::unique_ptr<Asset> NewAsset(const Type& type) {
    std::unique_ptr<Object> made(type.newObject ? type.newObject() : nullptr);
    // A type without a maker leaves `made` null, and the cast of null is null, so this covers both
    // cases.
    if (!dynamic_cast<Asset*>(made.get())) throw JsonError(type.name + " is not an asset that can be made");
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

const Type& TypeOfAsset(const Json& json) {
    const std::string& name = json.At("type").AsString();
    if (const Type* type = Type::Find(name)) return *type;
    throw JsonError(fmt::format("type: there is no type \"{}\"", name));
}
}  // namespace

Asset* AssetStore::Find(std::string_view path, const std::type_info& wanted) {
    const Type* type = Type::Find(wanted);
    const auto load = type ? type->loadAsset : nullptr;
    // The data map is shared by all data types, so an asset found there need not be of the wanted
    // type.
    ByPath& known = _known[load ? wanted : typeid(Asset)];
    // A null entry left by a failed read is returned as it is; an entry whose asset was destroyed
    // is loaded again.
    if (const auto entry = known.find(path); entry != known.end() && !entry->second.IsDestroyed()) {
        return entry->second.Get();
    }
    if (!load) return ReadData(path, known);

    auto loaded = load(path);
    if (!loaded) return nullptr;
    Asset& asset = Keep(std::move(loaded), path, known);
    asset.OnLoaded();
    return &asset;
}

Asset* AssetStore::ReadData(std::string_view path, ByPath& known) {
    const Json* source = Static<ContentFiles>().Find(ContentKind::Data, path);
    if (!source) return nullptr;
    Reader reader(Reader::Rules::Content, *source->Origin());
    known[std::string(path)] = nullptr;  // So that a broken asset is reported once.
    try {
        const Json json = Extended(*source);
        const Type& type = TypeOfAsset(json);
        // Kept before it is read, so that assets can refer to each other in a circle.
        Asset& asset = Keep(NewAsset(type), path, known);
        type.Read(AddressOf(asset), json, reader, {"type", "extends"});
        asset.OnLoaded();
    } catch (const std::exception& error) {
        reader.Report(*source, error.what());
    }
    // Null when the failure came before Keep. A later one, in a field or in OnLoaded, is reported
    // but still gives the asset, with what was read so far.
    return known.find(path)->second.Get();
}

Asset& AssetStore::ReadInline(const Json& source, const std::type_info& declared, Reader& reader) {
    const Json json = Extended(source);
    const Type& type = json.Find("type") ? TypeOfAsset(json) : Type::Of(declared);
    // Taken from the source, not the merged JSON, so that the name of a base is not inherited.
    const Json* name = source.Find("name");
    Asset& asset = Create(type, name ? name->AsString() : "");
    // Noted before reading, so that the asset is still removed with its object if the read throws.
    // Without an origin it stays until Remove or Clear.
    if (SceneObject* origin = reader.Origin()) _readFor.emplace_back(&asset, origin);
    type.Read(AddressOf(asset), json, reader, {"type", "extends", "name"});
    asset.OnLoaded();
    return asset;
}

Asset& AssetStore::Keep(std::unique_ptr<Asset> asset, std::string_view path, ByPath& known) {
    asset->_resourcePath = path;
    // "cards/fire" gives "fire". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    asset->_assetName = path.substr(path.rfind('/') + 1);
    known[asset->_resourcePath] = asset.get();
    return *_owned.emplace_back(std::move(asset));
}

Asset& AssetStore::Create(const Type& type, std::string name) {
    Asset& asset = *_owned.emplace_back(NewAsset(type));
    asset.SetName(std::move(name));
    return asset;
}

Asset& AssetStore::CreateFor(const Type& type, std::string name, const Object& owner) {
    Asset& asset = Create(type, std::move(name));
    _madeFor.emplace_back(&asset, Ref<Object>(const_cast<Object*>(&owner)));
    return asset;
}

Asset& AssetStore::Copy(const Asset& original) {
    // The type of the object itself, not Asset, so that the fields of the derived class are
    // copied. The copy has no resource path.
    const Type& type = Type::Of(typeid(original));
    Asset& copy = Create(type, original.Name() + "(Clone)");
    type.Copy(AddressOf(copy), AddressOf(original), {});
    copy.OnLoaded();
    return copy;
}

// The asset must be one that this store owns, since the search result is used unchecked.
void AssetStore::Remove(Asset& asset) {
    asset.Retire();
    const auto place = std::ranges::find(_owned, &asset, &std::unique_ptr<Asset>::get);
    // Held until the function returns, so the destructor runs when the list is whole again.
    const auto dying = std::move(*place);
    _owned.erase(place);
}

void AssetStore::Clear() {
    // All are retired before the first is destroyed. The known paths stay, and Find loads their
    // destroyed assets anew.
    for (const auto& asset : _owned) asset->Retire();
    _readFor.clear();
    _madeFor.clear();
    const auto dying = std::exchange(_owned, {});
}

namespace {
// Takes out the entries whose object or asset is gone, and gives their assets.
template <class Entries>
std::vector<Ref<Asset>> TakeOrphans(Entries& entries) {
    // Gathered first and removed by the caller afterwards, so that no asset dies while the entries
    // are being walked.
    std::vector<Ref<Asset>> gone;
    std::erase_if(entries, [&](const auto& entry) {
        if (entry.second && entry.first) return false;
        gone.push_back(entry.first);
        return true;
    });
    return gone;
}
}  // namespace

void AssetStore::RemoveOrphans() {
    for (const Ref<Asset>& asset : TakeOrphans(_readFor)) {
        if (asset) Remove(*asset);
    }
    RemoveCreatedOrphans();
}

void AssetStore::RemoveCreatedOrphans() {
    if (_madeFor.empty()) return;
    for (const Ref<Asset>& asset : TakeOrphans(_madeFor)) {
        if (asset) Remove(*asset);
    }
}

Ref<SceneObject> AssetStore::FindTemplate(std::string_view path) {
    if (const auto entry = _templates.find(path); entry != _templates.end()) return entry->second;
    const Json* json = Static<ContentFiles>().Find(ContentKind::Template, path);
    if (!json) return {};
    // The slot exists before the build, so a request for the same path meanwhile does not start a
    // second one. Map references stay valid while other templates are added.
    Ref<SceneObject>& root = _templates[std::string(path)];
    TreeBuilder::BuildTemplate(*json, std::string(path.substr(path.rfind('/') + 1)), root);
    return root;
}
