/*
 * Supplies the version text from a single configuration asset, falling back to
 * GlobalStatsManager's build number while the asset's Version is empty.
 */
#include "progress/hub/version_config.h"

#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"
#include "progress/hub/global_stats_manager.h"

REGISTER_TYPE(VersionConfig) { FIELD(Version); }

Ref<VersionConfig> VersionConfig::Instance() { return CachedAsset<VersionConfig>("Collections/Version Configuration"); }

std::string VersionConfig::GetVersion() const {
    return Version.empty() ? std::to_string(GlobalStatsManager::BUILD_VERSION) : Version;
}
