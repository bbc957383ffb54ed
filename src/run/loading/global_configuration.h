#pragma once

#include <string>

#include "engine/assets/asset.h"

// The switches that tell a developer's build from a player's.
class GlobalConfiguration : public Asset {
public:
    static void Describe(TypeInfo<GlobalConfiguration>& type);

    static Ref<GlobalConfiguration> GlobalConfig();

    static int TipsCount() { return GlobalConfig()->_tipsCount; }
    static bool SendInEditorMode() { return GlobalConfig()->_sendInEditorMode; }
    static bool ShowClearCloudKeyButton() { return GlobalConfig()->_showClearCloudKeyButton; }
    // No error watch, and no popup listing what was repaired in a save.
    static bool IgnoreErrorHandling() { return GlobalConfig()->_ignoreErrorHandling; }
    static bool ShowDebugInfo() { return GlobalConfig()->_showDebugInfo; }
    static bool CanOverrideSave() { return GlobalConfig()->_canOverrideSave; }
    static std::string OverrideSavePath() { return GlobalConfig()->_overrideSavePath; }
    bool ShowCheats() const { return _showCheats; }
    // The root of the developers' shared save catalogue, such as "https://saves.example.org". Empty: none.
    static std::string SaveCatalogAddress() { return GlobalConfig()->_saveCatalogAddress; }
    // The page that the rate-us popup opens. Empty: none.
    static std::string RateUsAddress() { return GlobalConfig()->_rateUsAddress; }

    void DebugPreset();
    void ReleasePreset();

private:
    int _tipsCount = 0;
    bool _sendInEditorMode = false;
    bool _showClearCloudKeyButton = false;
    bool _ignoreErrorHandling = false;
    bool _showDebugInfo = false;
    bool _showCheats = false;
    bool _canOverrideSave = false;
    std::string _overrideSavePath;
    std::string _saveCatalogAddress;
    std::string _rateUsAddress;
};
