#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Json;
class PlayerSave;

// The player's save as JSON text and as a file in the data folder.
class SaveFile {
public:
    static constexpr const char* Extension = ".qgv";

    // The profile that is signed in; "ppd" while there is none.
    static std::string CurrentProfileName();
    // Where that profile's save lies. Whatever the id holds, the path stays inside the data folder.
    static std::string PathFor(std::string_view profileName);

    // Never writes null: an absent list is written as an empty one, and an absent record as a new one.
    static std::string ToJson(const PlayerSave& save, bool pretty);
    // The values of the save as they are now, which another thread may make into text.
    static Json Snapshot(const PlayerSave& save);
    // Null for empty text; throws for text that is no save. The result still needs OnLoad and the repair.
    static std::shared_ptr<PlayerSave> FromJson(std::string_view text);
    // The same from a file: null when there is nothing at the path; throws for anything that is no file, or larger than
    // LargestFile, as for text that is no save.
    static std::shared_ptr<PlayerSave> Read(const std::string& path);
    // As FromJson, for what the cloud holds, where anyone may have put a file: an object that holds no field of a save,
    // as every save that the game writes does, is no save either. A stray `{}` holds none.
    static std::shared_ptr<PlayerSave> FromSlot(std::string_view text);
    // The test of FromSlot, for a thread that must not make a save: whether an object holds any field of a save.
    static std::function<bool(const Json& object)> SaveRecogniser();

    // A save with every weapon and Quorin at its highest is some hundred kilobytes: what is far larger is no save.
    static constexpr size_t LargestFile = 16 << 20;
};
