/*
 * Turns the catalogue's JSON into lists of devices and their saves, keeping its order and
 * isolating saves that cannot be read.
 */
#include "platform/saves/remote_saves.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"

namespace {

// Finds or adds by a linear search, which keeps the order of arrival. The reference lasts only
// until the same vector grows; Parse may hold one because its inner loop adds to a different
// vector.
template <class T>
T& Entry(std::vector<std::pair<std::string, T>>& lookup, const std::string& name) {
    const auto found = std::ranges::find(lookup, name, &std::pair<std::string, T>::first);
    if (found != lookup.end()) return found->second;
    return lookup.emplace_back(name, T{}).second;
}

}  // namespace

RemoteSaveDevices RemoteSaveDevices::Parse(std::string_view text) {
    RemoteSaveDevices devices;
    if (text.empty() || text == "null") return devices;
    const Json catalogue = Json::Parse(text);
    if (catalogue.IsNull()) return devices;
    for (const Json::Member& device : catalogue.AsObject()) {
        RemoteSaves& saves = Entry(devices.Lookup, device.key);
        for (const Json::Member& save : device.value.AsObject()) {
            std::shared_ptr<PlayerSave> read;
            try {
                // Caught for each save, so one bad save leaves a null entry and the others are
                // still read.
                read = SaveFile::FromJson(save.value.Dump());
            } catch (const std::exception& error) {
                Log::Warning("The save {} - {} cannot be read: {}", device.key, save.key, error.what());
            }
            Entry(saves.Lookup, save.key) = std::move(read);
        }
    }
    return devices;
}
