/*
 * Stamps a line with its time and device name and writes it to the game's log, without keeping it.
 */
#include "utils/debug/editor_log.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/system/date_time.h"

REGISTER_TYPE(EditorLog) { FIELD(_alsoLogToConsole); }

// The time is fixed here, at construction, and not when the text is formatted.
EditorLog::Message::Message(std::string message)
    : _dateTime(DateTime::Now().ToFileTime()),
      _author(Application::Settings().deviceName),
      _message(std::move(message)) {}

std::string EditorLog::Message::ToString() const {
    const DateTime time = DateTime::FromFileTimeUtc(_dateTime);
    const std::string& culture = Application::Settings().locale;
    return fmt::format("{}\n{}\n{}\n{}", time.ToString("d", culture), time.ToString("t", culture), _author, _message);
}

Ref<EditorLog> EditorLog::CreateNewOne(std::string_view /*name*/, bool /*editorOnly*/) {
    Log::Info("You shouldnt call this function(EditorLog.CreateNewOne) outside of editor");
    return {};
}

void EditorLog::Add(std::string text) const {
    // The message is built only if echoing is on; otherwise the text is dropped.
    if (_alsoLogToConsole) Log::Info("{} logged new Line\n{}", Name(), Message(std::move(text)).ToString());
}
