/*
 * Deletes a fixed list of keys from the device's stored settings, one by one; any key outside the
 * list stays.
 */
#include "progress/services/stored_settings_utils.h"

#include "engine/system/stored_settings.h"

void StoredSettingsUtils::ClearOurStoredSettings() {
    using Keys = ZephonStoredSettingsKeys;
    for (const char* key : {"CULTURE", "CloudKey", Keys::HaveDeclinedBundleKey, "MusicPrefs", "SfxPrefs",
                            Keys::VersionKey, Keys::HaveSaveKey}) {
        StoredSettings::DeleteKey(key);
    }
}
