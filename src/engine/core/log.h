#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/callback.h"

enum class LogLevel { Info, Warning, Error };

// The log goes to a file in the home folder and to its listeners. An error is a fault of the game or of its data:
// it fails a test or a play script. Main thread only.
namespace Log {
void Write(LogLevel level, const std::string& text);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args args);
// Logs an error the first time that this text comes up.
void ErrorOnce(const std::string& text);

template <class... A>
void Info(fmt::format_string<A...> pattern, A&&... args) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(args...));
}
template <class... A>
void Warning(fmt::format_string<A...> pattern, A&&... args) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}
template <class... A>
void Error(fmt::format_string<A...> pattern, A&&... args) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

using Listener = Action<LogLevel, std::string>;
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);
}  // namespace Log

// The game cannot go on (no display, say). No guard catches it: it ends the program with its one line.
class FatalError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Logs the exception being handled, with the name of the object that it came from. A FatalError is thrown on.
void LogCaught(ObjectId context);

// Runs game code on the engine's behalf: what it throws is logged, and the frame goes on.
template <class F>
void Guarded(ObjectId context, F&& code) {
    try {
        code();
    } catch (const std::exception&) {
        LogCaught(context);
    }
}
