/*
 * Describes the switches to the reflection system, finds the one shared asset that holds them, and
 * sets several at once for a developer's or a player's build.
 */
#include "run/loading/global_configuration.h"

#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(GlobalConfiguration) {
    FIELD(_tipsCount);
    FIELD(_sendInEditorMode);
    FIELD(_showClearCloudKeyButton);
    FIELD(_ignoreErrorHandling);
    FIELD(_showDebugInfo);
    FIELD(_showCheats);
    FIELD(_canOverrideSave);
    FIELD(_overrideSavePath);
    FIELD(_saveCatalogAddress);
    FIELD(_rateUsAddress);
}

Ref<GlobalConfiguration> GlobalConfiguration::GlobalConfig() {
    return CachedAsset<GlobalConfiguration>("Collections/Global Configuration");
}

// Leaves `_canOverrideSave` as it was, so coming from the release preset does not turn it back on.
void GlobalConfiguration::DebugPreset() {
    _showClearCloudKeyButton = true;
    _ignoreErrorHandling = false;
    _showDebugInfo = true;
    _showCheats = true;
}

void GlobalConfiguration::ReleasePreset() {
    _showDebugInfo = false;
    _showClearCloudKeyButton = false;
    _ignoreErrorHandling = true;
    _canOverrideSave = false;
}
