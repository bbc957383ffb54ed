/*
 * Writes the events as one JSON array, in the order given.
 */
#include "event_list.h"

#include "../cooker.h"
#include "engine/core/json.h"

void WriteEventList(const CookContext& cook, const std::filesystem::path& source,
                    const std::vector<SoundEvent>& events) {
    Json list = Json::EmptyArray();
    for (const SoundEvent& event : events) list.Items().push_back(event.ToJson());
    // The source's path is kept below audio: audio/effects/guns.json is listed in
    // audio/events/effects/guns.json.
    cook.Write("audio/events" / source.lexically_relative("audio").replace_extension(".json"), list.Dump());
}
