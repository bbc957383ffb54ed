#pragma once

#include <string>

#include "engine/assets/asset.h"

// The version that the developer overlay shows.
class VersionConfig : public Asset {
public:
    static void Describe(TypeInfo<VersionConfig>& type);

    static Ref<VersionConfig> Instance();

    // The build number when none is set here.
    std::string GetVersion() const;

    std::string Version;
};
