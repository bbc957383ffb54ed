#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

// An object of a scene or template as content describes it, with its "template" and "overrides" worked in.
struct ObjectPlan {
    // Faults are logged against `file`, and what is sound is kept.
    static ObjectPlan Expand(const Json& json, const std::string& file);

    std::string name;
    // "layer", "active", "position", "rotation" and "scale".
    Json properties = Json::EmptyObject();
    Json components = Json::EmptyObject();
    std::vector<ObjectPlan> children;
    // The template files of which this object is the root.
    std::vector<const std::string*> rootOf;
};
