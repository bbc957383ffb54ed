/*
 * Reads the cooked lists of sound events once, on construction, and then answers lookups by path
 * from a map whose events are shared and constant.
 */
#include "engine/audio/sound_bank.h"

#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/system/files.h"

SoundBank::SoundBank() {
    const std::string folder = Resources::CookedFile("audio/events");
    for (const std::string& name : Files::List(folder)) {
        try {
            // An error ends this list only: the other lists are still read, and events entered
            // before the failing item stay.
            ReadList(folder + "/" + name);
        } catch (const std::runtime_error& error) {
            Log::Error("Cannot read the sound events of {}: {}", name, error.what());
        }
    }
}

std::shared_ptr<const SoundEvent> SoundBank::Find(std::string_view path) const {
    const auto found = _events.find(path);
    return found == _events.end() ? nullptr : found->second;
}

void SoundBank::ReadList(const std::string& file) {
    const Json list = Json::Parse(Files::Read(file));
    for (const Json& item : list.Items()) {
        const auto event = std::make_shared<const SoundEvent>(SoundEvent::FromJson(item));
        // emplace leaves an existing entry alone, so the event read first keeps the path and the
        // later one is dropped.
        if (!_events.emplace(event->path, event).second) Log::Error("Two sound events are named \"{}\"", event->path);
    }
}
