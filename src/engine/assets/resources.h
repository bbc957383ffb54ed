#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"

class SceneObject;

// Assets and templates by resource path: the file's path under data/ or templates/ without ".json". Each is read on
// first use and then kept. Load logs an error, once, for what is missing; Find stays silent. Both then give an empty
// Ref.
namespace Resources {
namespace detail {
Ref<Asset> Find(std::string_view path, const std::type_info& type);
Ref<Asset> Create(const std::type_info& type, std::string name);
Ref<Asset> Create(const std::type_info& type, std::string name, const Object& owner);
Ref<Asset> Copy(const Asset& original);
void ReportMissing(std::string_view path, const std::type_info& type);
}  // namespace detail

template <class T>
Ref<T> Find(std::string_view path) {
    return detail::Find(path, typeid(T)).template As<T>();
}

template <class T>
Ref<T> Load(std::string_view path) {
    auto asset = Find<T>(path);
    if (!asset) detail::ReportMissing(path, typeid(T));
    return asset;
}

// The resource paths of all data assets, templates or scenes under a folder ("" for all), sorted.
std::vector<std::string> AssetPaths(std::string_view folder = "");
std::vector<std::string> TemplatePaths(std::string_view folder = "");
std::vector<std::string> SceneNames();

// Every data asset of type T under a folder.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder = "") {
    std::vector<Ref<T>> assets;
    for (const auto& path : AssetPaths(folder)) {
        if (auto asset = detail::Find(path, typeid(Asset)).template As<T>()) assets.push_back(asset);
    }
    return assets;
}

// An asset made at run time. It lives until it is given to Destroy.
template <class T>
Ref<T> Create(std::string name = "") {
    return detail::Create(typeid(T), std::move(name)).template As<T>();
}

// An asset made at run time for a scene object or component, which goes at the end of the frame in which its owner
// does, unless it is given to Destroy before.
template <class T>
Ref<T> Create(std::string name, const Object& owner) {
    return detail::Create(typeid(T), std::move(name), owner).template As<T>();
}

template <class T>
Ref<T> Copy(Ref<T> original) {
    return detail::Copy(*original).template As<T>();
}

Ref<SceneObject> FindTemplate(std::string_view path);
Ref<SceneObject> LoadTemplate(std::string_view path);

// Where a file of the asset folders lies, such as "data/Layers.json".
std::optional<std::string> SourceFile(std::string_view relativePath);
// Where the cook puts a file, whether or not it is there.
std::string CookedFile(std::string_view relativePath);
}  // namespace Resources
