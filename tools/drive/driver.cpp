/*
 * Reads a script line by line, looks up each line's command and lets it step the game in fixed
 * frames. Commands and frames report failure by throwing, and RunScript adds the place in the
 * script on the way out. Errors that the game logs are collected by a listener and thrown only
 * after a frame or a command has finished.
 */
#include "drive/driver.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"

namespace {
// Commands register while static objects are being constructed, in no fixed order across source
// files. A static inside the function exists as soon as the first of them needs it.
std::map<std::string, DriveCommand::Run>& Commands() {
    static std::map<std::string, DriveCommand::Run> commands;
    return commands;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin: a#b is one word, and a quoted # is kept.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}
}  // namespace

DriveCommand::DriveCommand(std::string name, Run run) { Commands()[std::move(name)] = run; }

std::string Arguments::Word() {
    if (IsEmpty()) throw CommandFailed("an argument is missing");
    return _words[_next++];
}

float Arguments::Number() {
    const std::string word = Word();
    const char* const end = word.data() + word.size();
    float number = 0;
    // from_chars takes no leading plus, so it is skipped. It does stop quietly at the s of "3s"
    // and accepts "inf", which the checks below turn away.
    const auto result = std::from_chars(word.data() + word.starts_with('+'), end, number);
    if (result.ptr != end || result.ec != std::errc() || !std::isfinite(number)) {
        throw CommandFailed(fmt::format("expected a number, found \"{}\"", word));
    }
    return number;
}

bool Arguments::Accept(std::string_view word) {
    const bool matches = !IsEmpty() && _words[_next] == word;
    _next += matches;
    return matches;
}

float Arguments::Within(float fallback) { return Accept("within") ? Number() : fallback; }

Driver::Driver(Application& game)
    : _game(game), _firstScene(Scenes::FirstScene), _hasStarted(!Scenes::AllRoots().empty()) {
    Log::AddListener(Bind(this, &Driver::OnLog));
}

Driver::~Driver() { Log::RemoveListener(Bind(this, &Driver::OnLog)); }

void Driver::RunScript(std::string_view text, const std::string& name) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // When a command runs another script, each level wraps the message again, so it shows
            // the whole chain of lines that led to the failure.
            throw CommandFailed(fmt::format("{}:{}: {}\n  {}", name, number, line, error.what()));
        }
    }
}

void Driver::RunFile(const std::string& path) {
    constexpr int MaxDepth = 20;
    if (++_depth > MaxDepth) throw CommandFailed("scripts include each other without end");
    RunScript(Files::Read(path), path);
    --_depth;
}

void Driver::RunLine(std::string_view line) {
    const auto words = SplitWords(line);
    if (words.empty()) return;
    // A name of two words wins over one of a single word; the second word is then no argument.
    const size_t nameLength = words.size() > 1 && Commands().contains(words[0] + " " + words[1]) ? 2 : 1;
    const auto command = Commands().find(nameLength == 2 ? words[0] + " " + words[1] : words[0]);
    if (command == Commands().end()) throw CommandFailed("there is no such command");

    Arguments arguments({words.begin() + nameLength, words.end()});
    command->second(*this, arguments);
    if (!arguments.IsEmpty()) throw CommandFailed(fmt::format("\"{}\" is one argument too many", arguments.Word()));
    // Catches errors logged by a command that runs no frame.
    FailOnLoggedError();
}

void Driver::Step(int frames) {
    if (!std::exchange(_hasStarted, true)) Scenes::Load(_firstScene);
    for (int i = 0; i < frames; ++i) {
        if (Application::HasQuit()) throw CommandFailed("the game has quit");
        // Frames here last no time at all, and the disk would fall behind them by a different number of frames on
        // every run: it is given the time that a frame of real play would leave it, and that time is not counted.
        Files::WaitUntilWritten();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        _game.Step(FrameTime);
        const auto stepped = Clock::now();
        const double spent = std::chrono::duration<double>(stepped - start).count();
        _longestFrame = std::max(_longestFrame, spent);
        if (_isDrawing) {
            // Draw may leave out a frame that looks like the last, and only the counter tells. The
            // cost is recorded either way.
            const int drawnBefore = Screen::FramesDrawn();
            Application::Draw();
            const double drawing = std::chrono::duration<double>(Clock::now() - stepped).count();
            _frameCosts.push_back({spent, drawing, Screen::DrawCalls()});
            _lastFrameWasDrawn = Screen::FramesDrawn() > drawnBefore;
            if (_lastFrameWasDrawn && _keepsDrawnPictures) _lastDrawnPicture = Screen::Capture();
        }
        FailOnLoggedError();
    }
}

void Driver::Wait(float seconds) { Step(RoundToInt(seconds / FrameTime)); }

void Driver::Until(const Callback<bool()>& condition, float seconds, const std::string& what) {
    // The condition is tested before the first frame and once more after the last: 1 s allows 60
    // frames and 61 tests.
    for (int frames = RoundToInt(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0) throw CommandFailed(fmt::format("{} within {} s", what, seconds));
        Step();
    }
}

void Driver::StartFrom(std::string scene) {
    RequireNotStarted();
    _firstScene = std::move(scene);
}

void Driver::RequireNotStarted() const {
    if (_hasStarted) throw CommandFailed("this must come before the game's first frame");
}

std::string Driver::InRepository(const std::string& path) {
    // canonical follows links and throws if the assets folder does not exist. The path itself is
    // not checked, and an absolute one is returned as it is.
    return std::filesystem::canonical(Application::DataFolder() + "/assets").parent_path() / path;
}

void Driver::OnLog(LogLevel level, const std::string& text) {
    const auto allows = [&](const std::string& allowed) { return text.find(allowed) != text.npos; };
    // Throwing from here would unwind through the game code that logged. An allowed text may match
    // any part of the message.
    if (level == LogLevel::Error && std::ranges::none_of(_allowed, allows)) _errors.push_back(text);
}

void Driver::FailOnLoggedError() {
    if (_errors.empty()) return;
    // Reports the first error and drops the rest, so that none of them fails a later step.
    throw CommandFailed("the game logged an error: " + std::exchange(_errors, {}).front());
}
