/*
 * Runs one game from start to teardown. The constructor clears earlier statics, locks the home and
 * sets `current`, through which the static functions find the game; those that need it throw when
 * there is none. Step moves the game on by one frame in a fixed order of phases, and Run wraps it
 * in real time, drawing and pacing. A signal or a quit request only sets a flag, and the end of a
 * step turns a granted request into the quit.
 */
#include "engine/core/application.h"

#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/machine.h"
#include "engine/system/stored_settings.h"

namespace {
// Set as the program is loaded, before main.
const auto launched = std::chrono::steady_clock::now();
Application* current = nullptr;
volatile std::sig_atomic_t isAskedToEnd = 0;
// Which signal asked first: the handler wakes the watch that CatchRequestsToEnd starts.
volatile std::sig_atomic_t askingSignal = 0;
sem_t asked;

// Does only what is allowed inside a signal handler: it sets flags and posts a semaphore. The
// signal is stored before the post, because the watch reads it on waking. Later signals ask for a
// quit again but do not wake the watch twice.
extern "C" void AskToEnd(int signal) {
    isAskedToEnd = 1;
    if (!askingSignal) {
        askingSignal = signal;
        sem_post(&asked);
    }
}

Application& Current() {
    if (!current) throw std::logic_error("there is no Application");
    return *current;
}

// The home is settled before the cloud, whose default lies inside it. This runs before `current`
// is set, so it may only call functions of Application that do not need it.
void FillDefaults(AppSettings& settings) {
    if (settings.home.empty()) settings.home = Machine::UserDataFolder() + "/velmars";
    if (settings.cloud.empty()) settings.cloud = settings.home + "/cloud";
    if (settings.deviceName.empty()) settings.deviceName = Machine::Name();
    if (settings.locale.empty()) settings.locale = Machine::Locale();
    if (settings.assetFolders.empty()) settings.assetFolders = {Application::DataFolder() + "/assets"};
    if (settings.cookedFolder.empty()) settings.cookedFolder = Application::DataFolder() + "/cooked";
}

void RunPhysicsSteps(FrameClock& clock) {
    clock.physicsDebt += clock.delta;
    // What is left of the debt carries over to the next frame. If a physics step were 0.02
    // seconds, a delta of 0.05 would run two steps and leave 0.01. At a time scale of 0 nothing is
    // added, so physics stands still.
    while (clock.physicsDebt >= Time::PhysicsDelta) {
        clock.physicsDebt -= Time::PhysicsDelta;
        ++clock.physicsStep;
        clock.inPhysicsStep = true;
        Static<Lifecycle>().RunFixedUpdates();
        FrameHook::Run(Phase::Physics);
        Static<RoutineScheduler>().ResumeAfterPhysics();
        clock.inPhysicsStep = false;
    }
}

// A game killed while it wrote leaves a temporary file beside the save, or beside what the publisher keeps in the
// home. The cloud is tidied only where it is the home's own: elsewhere it may be shared with other machines.
void RemoveUnfinishedWrites(const std::string& home) {
    const int removed = Files::RemoveUnfinishedWrites(home) + Files::RemoveUnfinishedWrites(home + "/publisher", true) +
                        Files::RemoveUnfinishedWrites(home + "/cloud", true);
    if (removed) Log::Info("Removed {} temporary files of writes that were cut short", removed);
}

template <class F>
void NotifyAll(F notify) {
    for (const auto& component : FindComponents<Component>()) {
        // An earlier callback may have destroyed a component further on in the list, so each is
        // checked just before its turn.
        if (component) Guarded(component.Id(), [&] { notify(*component); });
    }
}
}  // namespace

AppSettings AppSettings::Reproducible(std::string home, std::string deviceName) {
    AppSettings settings;
    settings.home = std::move(home);
    settings.headless = true;
    settings.echoLog = false;
    settings.seed = 1;
    settings.startTicks = 639'032'040'000'000'000;  // Monday 2026-01-05 at 10:00.
    settings.deviceName = std::move(deviceName);
    settings.locale = "en-US";
    return settings;
}

Application::Application(AppSettings settings) : _settings(std::move(settings)) {
    if (current) throw std::logic_error("there is an Application already");
    // Statics may be left from a time without an Application, and this game must start fresh.
    // Writes finish first, as in the destructor.
    Files::FinishWrites();
    detail::DestroyStatics();
    FillDefaults(_settings);
    // Neither problem stops the start: `unusable` is for a home that is no folder, `unlocked` for
    // one that exists but could not be locked. Only a lock held by another game throws.
    std::optional<std::string> unusable, unlocked;
    try {
        Files::CreateFolders(_settings.home);
        _homeLock = std::make_unique<FileLock>(_settings.home + "/" + HomeLockFile);
    } catch (const HeldError& error) {
        throw std::runtime_error(fmt::format("another game is playing on {} ({}): quit that one first, or give this "
                                             "one a home of its own with --home",
                                             _settings.home, error.what()));
    } catch (const FileError& error) {
        (Files::IsFolder(_settings.home) ? unlocked : unusable) = error.what();
    }
    // Set only once nothing above can throw any more: a constructor that throws gets no destructor
    // call, and the pointer would be left dangling.
    current = this;
    if (unusable) Log::Error("{}", *unusable);
    // As on a read-only disk: the game plays on, as it does where it cannot save.
    if (unlocked) Log::Warning("{}: nothing keeps another game from playing on this home at the same time", *unlocked);
    // Comes after the lock, as it could otherwise remove files that another game is still writing.
    RemoveUnfinishedWrites(_settings.home);
}

// `current` stays set until the end, since what runs during the teardown may call the static
// functions; IsPlaying is false meanwhile. The world goes while the statics still exist, and the
// settings are saved after it, so that changes made during destruction are kept.
Application::~Application() {
    _tearingDown = true;
    Static<World>().DestroyAll();
    StoredSettings::Save();
    // Their calls back may still need the statics.
    Files::FinishWrites();
    detail::DestroyStatics();
    current = nullptr;
}

void Application::CatchRequestsToEnd(std::chrono::milliseconds patience) {
    static std::once_flag once;
    std::call_once(once, [patience] {
        // The semaphore has to exist before the handlers are installed, as a signal may arrive
        // right after.
        sem_init(&asked, 0, 0);
        std::thread([patience] {
            // sem_wait also returns when a signal interrupts it, so it is called again until the
            // semaphore was really posted.
            while (sem_wait(&asked) != 0) {
            }
            std::this_thread::sleep_for(patience);
            // Nothing is said: standard error may be the very pipe that no one reads.
            const int signal = askingSignal;
            // With the default action back in place, the signal ends the process instead of
            // calling AskToEnd once more.
            std::signal(signal, SIG_DFL);
            kill(getpid(), signal);
        }).detach();
        struct sigaction action = {};
        action.sa_handler = AskToEnd;
        sigemptyset(&action.sa_mask);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    });
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;
    auto frameStart = Clock::now();
    auto due = frameStart;
    CatchRequestsToEnd();
    while (!_hasQuit) {
        // Taking the flag back means that a refused quit is not asked for again until the next
        // signal.
        if (std::exchange(isAskedToEnd, 0)) RequestQuit();
        const auto now = Clock::now();
        Step(static_cast<float>(Span(now - std::exchange(frameStart, now)).count()));
        Draw();
        // Counting from when the frame was due, not from now, keeps the rate exact although sleeps overshoot.
        if (_targetFrameRate > 0) due += std::chrono::duration_cast<Clock::duration>(Span(1.0 / _targetFrameRate));
        // A late frame does not lead to a burst of short ones. At 60 frames a second, after a
        // frame of 50 ms the next begins at once, and the one after it is due 16.7 ms later.
        // Without a limit this makes `due` the present, so nothing sleeps.
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::Step(float seconds) {
    FrameClock& clock = Static<FrameClock>();
    ++clock.frame;
    // A long stall counts as MaxDelta at most, and negative seconds as 0, so the unscaled clock
    // never runs backwards.
    clock.unscaledDelta = Clamp(seconds, 0, Time::MaxDelta);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    Lifecycle& lifecycle = Static<Lifecycle>();
    lifecycle.WakeDue();
    Files::CollectWrites();
    Static<World>().RunRequests();
    FrameHook::Run(Phase::Input);
    FrameHook::Run(Phase::Platform);
    RunPhysicsSteps(clock);
    lifecycle.RunStarts();
    FrameHook::Run(Phase::BeforeUpdate);
    lifecycle.RunUpdates();
    Static<RoutineScheduler>().ResumeDue();
    FrameHook::Run(Phase::Animation);
    lifecycle.RunLateUpdates();
    FrameHook::Run(Phase::AfterLateUpdate);
    // Before layout and audio, so that neither deals with objects that were destroyed in this
    // frame; a loop whose target is gone stops in this same step.
    lifecycle.RunDestruction();
    FrameHook::Run(Phase::Layout);
    FrameHook::Run(Phase::Audio);

    // The exchange lets OnApplicationQuit run once, even if Step is called again after the quit.
    // The settings are saved after it, so changes made in those callbacks are stored.
    if (_quitting && !std::exchange(_hasQuit, true)) NotifyAll([](Component& c) { c.OnApplicationQuit(); });
    StoredSettings::Save();
}

void Application::Draw() { FrameHook::Run(Phase::Draw); }

bool Application::Exists() { return current; }

double Application::SecondsSinceLaunch() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
}
bool Application::IsPlaying() { return current && !current->_tearingDown; }
const AppSettings& Application::Settings() { return Current()._settings; }

std::string Application::DataFolder() {
    const std::filesystem::path programFolder = Machine::ProgramFolder();
    // With the program in /usr/bin and no assets folder beside it, this lies under /usr/share.
    const auto installed = programFolder.parent_path() / "share/velmars";
    return Files::IsFolder(programFolder / "assets") ? programFolder : installed;
}

int64_t Application::NowTicks() {
    const Application& app = Current();
    if (!app._settings.startTicks) return Machine::LocalTicks() + app._clockShift;
    // A second is 1e7 ticks, so 90 seconds of frames add 900,000,000. Unscaled time keeps this
    // clock going while the time scale is 0.
    return *app._settings.startTicks + app._clockShift + std::llround(Static<FrameClock>().unscaledNow * 1e7);
}
void Application::ShiftClock(int64_t ticks) { Current()._clockShift += ticks; }

int Application::TargetFrameRate() { return Current()._targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { Current()._targetFrameRate = rate; }

void Application::RequestQuit() {
    bool mayQuit = true;
    // Goes through a copy, since a check may add or remove checks while it runs.
    for (const auto checks = Current()._quitChecks; const auto& check : checks) {
        // An empty check counts as a yes. The &= does not stop at the first refusal, so the
        // remaining checks are still asked.
        Guarded({}, [&] { mayQuit &= !check || check(); });
    }
    // A quit that was granted stays granted: a refusal later in the same frame does not take it
    // back.
    Current()._quitting |= mayQuit;
}
void Application::AddQuitCheck(Callback<bool()> mayQuit) { Current()._quitChecks.push_back(std::move(mayQuit)); }
// Removes every equal entry, so a check that was added twice is gone after one call.
void Application::RemoveQuitCheck(const Callback<bool()>& mayQuit) { std::erase(Current()._quitChecks, mayQuit); }
bool Application::HasQuit() { return Current()._hasQuit; }

void Application::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}
