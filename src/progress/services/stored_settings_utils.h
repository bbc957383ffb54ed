#pragma once

// The game's keys in the device's stored settings.
struct ZephonStoredSettingsKeys {
    static constexpr const char* HaveSaveKey = "HaveSave";
    static constexpr const char* VersionKey = "Version";
    static constexpr const char* HaveDeclinedBundleKey = "HaveDeclinedBundle";
};

class StoredSettingsUtils {
public:
    // Forgets what belongs to the old game when a new one starts. The profiles' volumes stay.
    static void ClearOurStoredSettings();
};
