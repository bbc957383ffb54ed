/*
 * Finds JSON content by kind and path, parsing each file on first use and keeping the result. A
 * path names either a file of its own or an entry in a bundle, a file whose only key is "entries".
 * Callers get pointers into the cache, and origins point at its keys, so its container must not
 * move either as it grows.
 */
#include "engine/assets/content_files.h"

#include <set>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/system/files.h"

namespace {
constexpr std::string_view Extension = ".json";

std::string FolderOf(ContentKind kind) {
    return kind == ContentKind::Data ? "data/" : kind == ContentKind::Template ? "templates/" : "scenes/";
}

std::string FileOf(ContentKind kind, std::string_view path) { return FolderOf(kind).append(path).append(Extension); }
}  // namespace

const Json* ContentFiles::File(const std::string& relativePath) {
    if (const auto known = _parsed.find(relativePath); known != _parsed.end()) {
        return known->second ? &*known->second : nullptr;
    }
    const auto source = Resources::SourceFile(relativePath);
    if (!source) return nullptr;

    // Made before parsing: a broken file leaves the slot empty, so its error is logged once and
    // later calls give null. Missing files are not remembered.
    auto& [name, slot] = *_parsed.try_emplace(relativePath).first;
    try {
        Json json = Json::Parse(Files::Read(*source), Json::RepeatedKeys::Reject).AsObject();
        json.SetOrigin(&name);
        if (Json* entries = json.Find("entries")) {
            if (json.AsObject().size() > 1) throw JsonError("\"entries\" must be the file's only key");
            for (auto& [key, entry] : entries->AsObject()) {
                // The key, such as "data/cards.json#fire", is stored with an empty slot just to
                // give the entry's origin a lasting string.
                entry.SetOrigin(&_parsed.try_emplace(relativePath + "#" + key).first->first);
            }
        }
        return &slot.emplace(std::move(json));
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", relativePath, error.what());
        return nullptr;
    }
}

const Json* ContentFiles::Find(ContentKind kind, std::string_view path) {
    // For "cards/fire", data/cards/fire.json comes first, then the entry "fire" of
    // data/cards.json. A bundle is not itself an asset.
    if (const Json* file = File(FileOf(kind, path)); file && !file->Find("entries")) return file;
    const size_t slash = path.rfind('/');
    const Json* bundle = slash == path.npos ? nullptr : File(FileOf(kind, path.substr(0, slash)));
    const Json* entries = bundle ? bundle->Find("entries") : nullptr;
    return entries ? entries->Find(path.substr(slash + 1)) : nullptr;
}

std::vector<std::string> ContentFiles::List(ContentKind kind, std::string_view folder) {
    // The closing slash keeps "cards" from matching "cards_old/fire".
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    // Sorts the paths and drops those repeated in several asset folders.
    std::set<std::string> paths;
    for (const auto& root : Application::Settings().assetFolders) {
        for (const auto& file : Files::List(root + "/" + FolderOf(kind))) {
            if (!file.ends_with(Extension)) continue;
            const std::string path = file.substr(0, file.size() - Extension.size());
            // The added slash lets the bundle "cards" pass for the folder "cards/". Files outside
            // the folder are not parsed.
            const Json* json = (path + "/").starts_with(prefix) ? File(FileOf(kind, path)) : nullptr;
            if (const Json* entries = json ? json->Find("entries") : nullptr) {
                for (const auto& entry : entries->AsObject()) paths.insert(path + "/" + entry.key);
            } else if (json && path.starts_with(prefix)) {
                paths.insert(path);
            }
        }
    }
    return {paths.begin(), paths.end()};
}
