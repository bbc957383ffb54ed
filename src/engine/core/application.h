#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"

// All that a game takes from the world outside. What is left empty gets this machine's answer.
struct AppSettings {
    std::string home;   // The save, the stored settings and the log.
    std::string cloud;  // The publisher's slots.
    std::string profile = "player";
    Vec2Int windowSize{1280, 720};
    bool fullscreen = false;
    // No window, no sound and no devices: input is injected, and drawing happens off screen when asked for.
    bool headless = false;
    // Whether the log is repeated on standard error, from warnings up.
    bool echoLog = true;
    // Without one, the generator starts from the clock.
    std::optional<uint64_t> seed;
    // Local time at the start, in 100 ns ticks since year 1. When given, the wall clock moves with the frames alone.
    std::optional<int64_t> startTicks;
    std::string deviceName;
    std::string locale;  // Such as "en-US".
    // Folders laid out like assets/, searched in order.
    std::vector<std::string> assetFolders;
    std::string cookedFolder;
    // Lays out unchanged world canvases as well, and logs an error where that changes anything: for tests.
    bool checkLayouts = false;

    // No window or echoed log, and one seed, clock and language, so that every start plays the same game: for tests
    // and benches.
    static AppSettings Reproducible(std::string home, std::string deviceName);
};

class FileLock;

// One running game. It owns every scene, asset and static, so a fresh Application is a fresh game. Only one exists at
// a time, and the static functions speak of that one.
class Application {
public:
    // Holds the home for as long as it lives: where another game holds it, it throws, before anything is written there,
    // as two games would write their saves over each other's.
    explicit Application(AppSettings settings);
    // The file in the home that the lock is on.
    static constexpr const char* HomeLockFile = "velmars.lock";
    Application(const Application&) = delete;
    ~Application();

    // Runs and draws frames in real time until the game quits.
    void Run();
    // From now on SIGTERM, SIGINT and SIGHUP (the system asking the game to end, as at logging out, or Ctrl+C in a
    // terminal) are a quit like the player's, which saves first; SDL would do the same only once its events have
    // started. A game that has not ended `patience` after such a signal, as one stuck on a disk that does not answer,
    // is ended as the signal would have ended it: its saves are whole on disk at every moment. Run calls it; the game
    // calls it before it starts, so that no moment of a start is deaf to the request. Only the first call counts.
    static void CatchRequestsToEnd(std::chrono::milliseconds patience = std::chrono::seconds(10));
    // Runs one frame, without drawing.
    void Step(float seconds);
    static void Draw();

    static bool Exists();
    // False before the game exists and while it is being torn down.
    static bool IsPlaying();
    static const AppSettings& Settings();
    // The folder that holds the program's own assets/ and cooked/.
    static std::string DataFolder();

    // Real seconds since the program started, whatever the frames did.
    static double SecondsSinceLaunch();

    // The local wall clock, in 100 ns ticks since year 1.
    static int64_t NowTicks();
    static void ShiftClock(int64_t ticks);

    // Frames a second; 0 or less means no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Quits at the end of the frame, unless a quit check answers false.
    static void RequestQuit();
    static void AddQuitCheck(Callback<bool()> mayQuit);
    static void RemoveQuitCheck(const Callback<bool()>& mayQuit);
    static bool HasQuit();
    // Tells every active component that the window went to the background or came back.
    static void NotifyPause(bool paused);

private:
    AppSettings _settings;
    std::unique_ptr<FileLock> _homeLock;
    int64_t _clockShift = 0;
    int _targetFrameRate = 60;
    std::vector<Callback<bool()>> _quitChecks;
    bool _quitting = false;
    bool _hasQuit = false;
    bool _tearingDown = false;
};
