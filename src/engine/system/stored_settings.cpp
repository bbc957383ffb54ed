#include "engine/system/stored_settings.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/system/files.h"

namespace {
struct Store {
    const std::string path = Application::Settings().home + "/settings.json";
    Json values = Json::EmptyObject();
    bool hasChanged = false;

    void Initialize() {
        if (!Files::Exists(path)) return;
        try {
            const std::string text = Files::Read(path);
            try {
                values = Json::Parse(text).AsObject();
            } catch (const JsonError& error) {
                Log::Warning("{} is damaged ({}); kept as {}", path, error.what(), Files::SetAside(path));
            }
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
    }
};

const Json* Find(std::string_view key) { return Static<Store>().values.Find(key); }

void Set(std::string_view key, Json value) {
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
    Static<Store>().hasChanged |= HasKey(key);
    Static<Store>().values.Erase(key);
}

void StoredSettings::DeleteAll() {
    Static<Store>().values = Json::EmptyObject();
    Static<Store>().hasChanged = true;
}

void StoredSettings::Save() {
    Store* store = StaticIfMade<Store>();
    if (!store || !std::exchange(store->hasChanged, false)) return;
    Files::WriteLater(store->path, store->values.Dump(true), [](const auto& error) {
        if (error) Log::Error("The settings could not be saved: {}", *error);
    });
}
