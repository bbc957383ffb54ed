#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"

class Json;
class Reader;
class SceneObject;
class Type;

// Owns every asset and remembers the loaded templates. Game code goes through Resources instead.
class AssetStore {
public:
    Asset* Find(std::string_view path, const std::type_info& type);
    Asset& ReadInline(const Json& json, const std::type_info& declared, Reader& reader);
    Asset& Create(const Type& type, std::string name);
    // Made for an object, with which it goes: see RemoveOrphans and RemoveCreatedOrphans.
    Asset& CreateFor(const Type& type, std::string name, const Object& owner);
    Asset& Copy(const Asset& original);
    void Remove(Asset& asset);
    void Clear();
    // Removes the assets written inline in scene objects that are gone, so that scenes loaded again and again do not
    // pile up copies of what they hold.
    void RemoveOrphans();
    // Removes the assets made for an object that is gone. Cheap while few are made so: it runs after every frame's
    // destruction.
    void RemoveCreatedOrphans();

    Ref<SceneObject> FindTemplate(std::string_view path);

private:
    using ByPath = std::map<std::string, Ref<Asset>, std::less<>>;

    Asset* ReadData(std::string_view path, ByPath& known);
    Asset& Keep(std::unique_ptr<Asset> asset, std::string_view path, ByPath& known);

    std::vector<std::unique_ptr<Asset>> _owned;
    // Inline assets read for an object of a scene or template, which go when it does.
    std::vector<std::pair<Ref<Asset>, Ref<SceneObject>>> _readFor;
    // Assets made at run time for an object, which go as soon as it does. Those read inline wait for their scene's
    // unload, since copies of the object may still hold them until then.
    std::vector<std::pair<Ref<Asset>, Ref<Object>>> _madeFor;
    // Data assets share one space of paths; each type with a loader of its own has another.
    std::map<std::type_index, ByPath> _known;
    std::map<std::string, Ref<SceneObject>, std::less<>> _templates;
};
