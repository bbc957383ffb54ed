#pragma once

#include <memory>
#include <string>
#include <string_view>

class Json;
class PlayerSave;

// The player's save as JSON text and as a file in the data folder.
class SaveFile {
public:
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
};
