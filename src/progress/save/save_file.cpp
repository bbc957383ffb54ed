/*
 * Turns a PlayerSave into JSON text and back, and finds the file it lies in. Reading runs one way:
 * Read fetches the bytes and makes them valid UTF-8, FromJson and FromSlot differ only in a flag,
 * and Parse does the work for both. Writing goes through Snapshot, whose JSON ToJson turns into
 * text. SaveRecogniser takes its field names from a Snapshot of a new save.
 */
#include "progress/save/save_file.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/reflection/describe.h"
#include "engine/system/files.h"
#include "engine/system/publisher/publisher.h"
#include "engine/text/utf8.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/save/player_save.h"
#include "progress/save/save_sync.h"

namespace {
bool HoldsASave(const Json& object) {
    // Built on the first call and kept, because making a recogniser writes out a whole default
    // save.
    static const auto recognise = SaveFile::SaveRecogniser();
    return recognise(object);
}

std::shared_ptr<PlayerSave> Parse(std::string_view text, bool mustHoldASave) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    // Tested after the mark is removed, so a text of nothing but the mark also gives null.
    if (text.empty()) return nullptr;

    const Json json = Json::Parse(text);
    if (!json.IsObject()) throw JsonError("a save must be an object");
    if (mustHoldASave && !HoldsASave(json)) throw JsonError("the object holds no field of a save");
    auto save = std::make_shared<PlayerSave>();
    save->KeepReadRepairs(::FromJson(*save, json));
    // The revision comes from the JSON as read, before any repair, and from its compact form, so
    // indentation does not change it.
    save->SetRevision(SaveSync::RevisionOf(json.Dump(false)));
    return save;
}
}  // namespace

std::string SaveFile::CurrentProfileName() { return KvxHandler::CurrentProfileName(); }

std::string SaveFile::PathFor(std::string_view profileName) {
    // The id comes from the platform: whatever it holds, its file stays in the home.
    return Application::Settings().home + "/" + Publisher::FileNameOf(profileName) + Extension;
}

std::string SaveFile::ToJson(const PlayerSave& save, bool pretty) { return Snapshot(save).Dump(pretty); }

Json SaveFile::Snapshot(const PlayerSave& save) { return ::ToJson(save); }

std::shared_ptr<PlayerSave> SaveFile::Read(const std::string& path) {
    if (!Files::IsTaken(path)) return nullptr;
    return FromJson(ToValidUtf8(Files::Read(path, LargestFile)));
}

std::function<bool(const Json&)> SaveFile::SaveRecogniser() {
    // The field names are captured by value, so calling the test makes no PlayerSave. One known
    // key is enough; an empty object has none and fails.
    return [fields = Snapshot(PlayerSave())](const Json& object) {
        return object.IsObject() &&
               std::ranges::any_of(object.AsObject(), [&](const auto& member) { return fields.Find(member.key); });
    };
}

std::shared_ptr<PlayerSave> SaveFile::FromJson(std::string_view text) { return Parse(text, false); }

std::shared_ptr<PlayerSave> SaveFile::FromSlot(std::string_view text) { return Parse(text, true); }
