/*
 * Reads and writes a sound path as a JSON string, throwing for a non-empty path that names no
 * event before the value is changed.
 */
#include "engine/audio/sound_path.h"

#include "engine/audio/audio.h"
#include "engine/core/json.h"

void Codec<SoundPath>::Read(SoundPath& value, const Json& json, Reader&) {
    const std::string& path = json.AsString();
    if (!path.empty() && !Audio::Exists(path)) throw JsonError("there is no sound event \"" + path + "\"");
    value = path;
}

Json Codec<SoundPath>::Write(const SoundPath& value) { return static_cast<const std::string&>(value); }
