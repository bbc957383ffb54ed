/*
 * Turns a sound event into a flat JSON object and back. Both directions must use the same keys, so
 * a field added to one has to be added to the other.
 */
#include "engine/audio/sound_event.h"

#include "engine/core/json.h"

SoundEvent SoundEvent::FromJson(const Json& json) {
    SoundEvent event;
    event.path = json.At("path").AsString();
    // Stored as a number, so reordering the enumerators changes what lists that are already cooked
    // mean.
    event.kind = static_cast<Kind>(json.At("kind").AsInteger());
    for (const Json& file : json.At("files").Items()) event.files.push_back(file.AsString());
    event.length = json.At("length").AsFloat();
    event.loops = json.At("loops").AsBool();
    event.spatial = json.At("spatial").AsBool();
    event.maxInstances = static_cast<int>(json.At("maxInstances").AsInteger());
    event.fadeIn = json.At("fadeIn").AsFloat();
    event.fadeOut = json.At("fadeOut").AsFloat();
    event.parameter = json.At("parameter").AsString();
    event.bend = json.At("bend").AsFloat();
    // The mix has no object of its own in the JSON. Its values are filled in the order in which
    // MixSettings declares them: music, sfx, lowPass.
    event.mix = {json.At("music").AsFloat(), json.At("sfx").AsFloat(), json.At("lowPass").AsFloat()};
    return event;
}

Json SoundEvent::ToJson() const {
    Json json;
    json["path"] = path;
    json["kind"] = static_cast<int>(kind);
    json["files"] = Json::Array(files.begin(), files.end());
    json["length"] = length;
    json["loops"] = loops;
    json["spatial"] = spatial;
    json["maxInstances"] = maxInstances;
    json["fadeIn"] = fadeIn;
    json["fadeOut"] = fadeOut;
    json["parameter"] = parameter;
    json["bend"] = bend;
    json["music"] = mix.music;
    json["sfx"] = mix.sfx;
    json["lowPass"] = mix.lowPass;
    return json;
}
