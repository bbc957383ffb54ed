/*
 * Stands between the typed functions of the header and two shared stores: AssetStore finds, makes
 * and copies assets and templates, and ContentFiles lists the paths there are. The header's
 * function templates pass typeid(T) and cast what comes back, so these functions need not be
 * templates themselves. The last two functions work on file paths from the application's settings
 * instead.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/content_files.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/type.h"
#include "engine/scene/scene_object.h"
#include "engine/system/files.h"

Ref<Asset> Resources::detail::Find(std::string_view path, const std::type_info& type) {
    return Static<AssetStore>().Find(path, type);
}

Ref<Asset> Resources::detail::Create(const std::type_info& type, std::string name) {
    return Static<AssetStore>().Create(Type::Of(type), std::move(name));
}

Ref<Asset> Resources::detail::Create(const std::type_info& type, std::string name, const Object& owner) {
    return Static<AssetStore>().CreateFor(Type::Of(type), std::move(name), owner);
}

Ref<Asset> Resources::detail::Copy(const Asset& original) { return Static<AssetStore>().Copy(original); }

void Resources::detail::ReportMissing(std::string_view path, const std::type_info& type) {
    Log::ErrorOnce(fmt::format("there is no {} \"{}\"", TypeName(type), path));
}

std::vector<std::string> Resources::AssetPaths(std::string_view folder) {
    // Gives paths only; LoadAll then looks up each one and keeps those that are of its type.
    return Static<ContentFiles>().List(ContentKind::Data, folder);
}

std::vector<std::string> Resources::TemplatePaths(std::string_view folder) {
    return Static<ContentFiles>().List(ContentKind::Template, folder);
}

std::vector<std::string> Resources::SceneNames() { return Static<ContentFiles>().List(ContentKind::Scene, ""); }

Ref<SceneObject> Resources::FindTemplate(std::string_view path) { return Static<AssetStore>().FindTemplate(path); }

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    const auto found = FindTemplate(path);
    // Only the log differs from FindTemplate: the caller still gets the empty Ref and has to check
    // it.
    if (!found) Log::ErrorOnce(fmt::format("there is no template \"{}\"", path));
    return found;
}

std::optional<std::string> Resources::SourceFile(std::string_view relativePath) {
    // The first folder that has the file wins, so the order of `assetFolders` decides between
    // files of the same relative path.
    for (const auto& folder : Application::Settings().assetFolders) {
        if (auto file = fmt::format("{}/{}", folder, relativePath); Files::Exists(file)) return file;
    }
    return std::nullopt;
}

std::string Resources::CookedFile(std::string_view relativePath) {
    return fmt::format("{}/{}", Application::Settings().cookedFolder, relativePath);
}
