#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

enum class ContentKind { Data, Template, Scene };

// The JSON of data assets, templates and scenes by resource path, parsed once. "Weapons/Rifle" is the file
// Weapons/Rifle.json, or the entry "Rifle" of a file Weapons.json that reads { "entries": { "Rifle": ... } }.
class ContentFiles {
public:
    // Null when there is none. A malformed file is logged once and then counts as missing.
    const Json* Find(ContentKind kind, std::string_view path);
    std::vector<std::string> List(ContentKind kind, std::string_view folder);

private:
    const Json* File(const std::string& relativePath);

    // By the name that errors give them. Json::Origin points at these keys.
    std::map<std::string, std::optional<Json>> _parsed;
};
