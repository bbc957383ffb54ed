/*
 * Keeps the settings in memory as one JSON object, loaded from settings.json in the home folder.
 * Getters and setters work on that object alone, and setters mark it as changed; nothing reaches
 * the disk until Save, which queues a write only if something has changed.
 */
#include "engine/system/stored_settings.h"

#include <optional>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/system/files.h"

namespace {
struct Store {
    // Far above the few numbers and names that it holds.
    static constexpr size_t LargestFile = 1 << 20;

    const std::string path = Application::Settings().home + "/settings.json";
    Json values = Json::EmptyObject();
    bool hasChanged = false;
    // A failure to save is told once, not at every save.
    std::optional<std::string> toldFailure;

    void Initialize() {
        try {
            // No file yet is no error: the values stay an empty object, and getters give their
            // fallbacks.
            if (!Files::IsTaken(path)) return;
            // Damaged content is caught inside and the file set aside. The outer catch takes other
            // file errors, including one thrown by the setting aside, and the game goes on with
            // empty values.
            try {
                values = Json::Parse(Files::Read(path, LargestFile)).AsObject();
            } catch (const JsonError& error) {
                SetAside(error.what());
            } catch (const UnfitFileError& error) {
                SetAside(error.what());
            }
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
    }

    void SetAside(const char* damage) const {
        Log::Warning("{} is damaged ({}); kept as {}", path, damage, Files::SetAside(path));
    }
};

const Json* Find(std::string_view key) { return Static<Store>().values.Find(key); }

void Set(std::string_view key, Json value) {
    // The kind is compared as well as the value, because GetInt refuses a number that is not an
    // integer. A value that is equal but of another kind must still be stored.
    if (const Json* old = Find(key); old && old->IsInteger() == value.IsInteger() && *old == value) return;
    Static<Store>().values[key] = std::move(value);
    Static<Store>().hasChanged = true;
}
}  // namespace

bool StoredSettings::HasKey(std::string_view key) { return Find(key); }

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    return value && value->IsInteger() ? ToInt(value->AsNumber()) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    // Any number will do here, so a value stored by SetInt can be read as a float, while GetInt
    // gives its fallback for 2.5.
    return value && value->IsNumber() ? value->AsFloat() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string fallback) {
    const Json* value = Find(key);
    return value && value->IsString() ? value->AsString() : fallback;
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, value); }
void StoredSettings::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void StoredSettings::DeleteKey(std::string_view key) {
    // Asked before the key is erased, and or-ed in, so that deleting an absent key does not forget
    // an earlier change.
    Static<Store>().hasChanged |= HasKey(key);
    Static<Store>().values.Erase(key);
}

void StoredSettings::DeleteAll() {
    Static<Store>().values = Json::EmptyObject();
    Static<Store>().hasChanged = true;
}

void StoredSettings::Save() {
    Store* store = StaticIfMade<Store>();
    // The mark is cleared as the write is queued, so a change made while it is pending sets it
    // again for the next Save. If no setting was ever touched, there is no Store and nothing to
    // write.
    if (!store || !std::exchange(store->hasChanged, false)) return;
    Files::WriteLater(store->path, store->values.Dump(true), [](const std::optional<std::string>& error) {
        // Looked up again, as the Store may be gone by the time the write is answered.
        Store* store = StaticIfMade<Store>();
        // A success stores an empty failure. The same error twice in a row is logged once, but
        // error, success, error is logged twice.
        if (!store || std::exchange(store->toldFailure, error) == error || !error) return;
        Log::Error("The settings could not be saved: {}", *error);
    });
}
