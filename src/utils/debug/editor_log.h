#pragma once

#include <cstdint>

#include "engine/assets/asset.h"

// A named log for authoring tools. In the running game it stores nothing, and only echoes its lines to the game's log.
class EditorLog : public Asset {
public:
    static constexpr std::string_view DEFAULT_DIRECTORY = "Assets/[_Logs_]/";

    // A line, with when and on which device it was written.
    class Message {
    public:
        explicit Message(std::string message);
        // The date and the time in UTC, the device and the text, on a line each.
        std::string ToString() const;

    private:
        int64_t _dateTime;
        std::string _author;
        std::string _message;
    };

    static void Describe(TypeInfo<EditorLog>& type);
    // Only authoring tools can make a log: here it says so and gives nothing.
    static Ref<EditorLog> CreateNewOne(std::string_view name, bool editorOnly = false);

    void Add(std::string text) const;

private:
    bool _alsoLogToConsole = true;
};
