#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/graphics/texture.h"
#include "engine/core/log.h"

// A command did not get what it asked for.
class CommandFailed : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The words of a script line after the command's name. Quotes group words. Asking for one that is missing or
// malformed fails the command, and so does leaving one unread.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    bool IsEmpty() const { return _next == _words.size(); }
    std::string Word();
    float Number();
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);
    // An optional "within SECONDS".
    float Within(float fallback = 30);

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

// Plays the game from a script, in steps of 1/60 s. The script's commands register themselves: see DriveCommand.
class Driver {
public:
    static constexpr float FrameTime = 1.f / 60;

    // The game starts from its first scene at the first frame, unless a scene is loaded already.
    explicit Driver(Application& game);
    Driver(const Driver&) = delete;
    ~Driver();

    // Throws a CommandFailed that names the script's line.
    void RunScript(std::string_view text, const std::string& name = "script");
    void RunFile(const std::string& path);

    // Runs frames. It fails when the game logs an error that is not allowed, or has quit.
    void Step(int frames = 1);
    void Wait(float seconds);
    // Steps until the condition holds; fails with "`what` within ... s" if it does not.
    void Until(const Callback<bool()>& condition, float seconds, const std::string& what);

    // The most wall-clock time that one frame has taken so far, in seconds, drawing aside.
    double LongestFrame() const { return _longestFrame; }
    void ForgetLongestFrame() { _longestFrame = 0; }

    // What one frame cost: its step and, when frames are drawn, its drawing, in seconds.
    struct FrameCost {
        double step = 0;
        double draw = 0;
        int drawCalls = 0;
    };
    // From now on, draws each frame after its step as the game does, and keeps what each cost. No frame is drawn
    // otherwise.
    void DrawFrames() { _isDrawing = true; }
    const std::vector<FrameCost>& FrameCosts() const { return _frameCosts; }
    // Whether the last frame run had to be drawn, when frames are drawn: a frame like the one before is not.
    bool LastFrameWasDrawn() const { return _lastFrameWasDrawn; }
    // From now on, keeps the picture of each frame that is drawn, as it was when drawn.
    void KeepDrawnPictures() { _keepsDrawnPictures = true; }
    const Texture& LastDrawnPicture() const { return _lastDrawnPicture; }
    void ForgetFrameCosts() { _frameCosts.clear(); }

    void Allow(std::string errorText) { _allowed.push_back(std::move(errorText)); }
    // Both only before the first frame.
    void StartFrom(std::string scene);
    void RequireNotStarted() const;
    // For a command that loads a scene by itself.
    void SkipFirstScene() { _hasStarted = true; }
    // A script names files from the repository's root.
    static std::string InRepository(const std::string& path);

private:
    void RunLine(std::string_view line);
    void OnLog(LogLevel level, const std::string& text);
    void FailOnLoggedError();

    Application& _game;
    std::string _firstScene;
    bool _hasStarted = false;
    int _depth = 0;
    std::vector<std::string> _allowed;
    std::vector<std::string> _errors;
    double _longestFrame = 0;
    bool _isDrawing = false;
    std::vector<FrameCost> _frameCosts;
    bool _lastFrameWasDrawn = false;
    bool _keepsDrawnPictures = false;
    Texture _lastDrawnPicture;
};

// Adds a command, whose name is one word or two. Declare one in any file of this folder:
//     const DriveCommand wait("wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); });
class DriveCommand {
public:
    using Run = void (*)(Driver& driver, Arguments& arguments);

    DriveCommand(std::string name, Run run);
};
