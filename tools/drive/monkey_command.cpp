// Random taps, drags and keys, to find what no script would think of.
#include <fmt/core.h>

#include <cstdio>
#include <random>
#include <string>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/process_memory.h"
#include "drive/screen_reader.h"
#include "engine/core/time.h"
#include "engine/flowchart/flowchart.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/graphics/screen.h"
#include "engine/input/virtual_input.h"

namespace {
constexpr float LongestBlock = 60;
// How often a long monkey says how much memory the game holds, so that a sweep can tell growth from a cache filling.
constexpr float MemoryReportEvery = 1000;
constexpr EKey Keys[] = {EKey::W,         EKey::A, EKey::S,      EKey::D,     EKey::Space,
                         EKey::LeftShift, EKey::Q, EKey::Escape, EKey::Return};

class Monkey {
public:
    // It has dice of its own, so that its choices do not change the game's.
    explicit Monkey(Driver& driver)
        : _driver(driver), _dice(Application::Settings().seed.value_or(std::random_device()()) + Time::Frame()) {}

    void Play(float seconds) {
        _driver.Step();
        const int64_t start = Time::Frame();
        int64_t lastFree = start;
        float nextReport = MemoryReportEvery;
        while (SecondsSince(start) < seconds) {
            if (SecondsSince(start) >= nextReport) {
                // Mapped files (code, fonts, sounds) and the heap apart, to tell a cache filling from growth.
                fmt::print("monkey at {:.0f} s: resident {:.1f} MB (files {:.1f} MB), heap in use {:.1f} MB\n",
                           nextReport, ProcessMemory::StatusMegabytes("VmRSS"), ProcessMemory::StatusMegabytes("RssFile"),
                           ProcessMemory::HeapMegabytes());
                std::fflush(stdout);
                nextReport += MemoryReportEvery;
            }
            const auto targets = ScreenReader::Tappable();
            if (!targets.empty()) lastFree = Time::Frame();
            if (SecondsSince(lastFree) >= LongestBlock) {
                // What the screen shows, to tell what holds it.
                _driver.RunScript("tree", "the blocked screen");
                PrintWhatWaits();
                throw CommandFailed(fmt::format("input stayed blocked for {} s", LongestBlock));
            }
            Act(targets);
            _driver.Wait(Between(0, 0.3f));
        }
    }

private:
    static void PrintWhatWaits() {
        fmt::print("time scale {}\n", Time::Scale());
        for (const auto& control : FindComponents<Control>()) {
            if (const auto obstacle = ScreenReader::Obstacle(control->Owner()); obstacle && ScreenReader::IsShown(control->Owner()))
                fmt::print("{} {}\n", control->Owner().Path(), *obstacle);
        }
        for (const auto& chart : FindComponents<Flowchart>(Search::IncludeInactive)) {
            for (const std::string& waiting : chart->Waiting())
                fmt::print("{} ({}): {}\n", chart->Owner().Path(), chart->IsActiveAndEnabled() ? "active" : "inactive", waiting);
        }
    }
    static float SecondsSince(int64_t frame) { return (Time::Frame() - frame) * Driver::FrameTime; }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_dice); }
    Vec2 AnyPoint() { return Vec2{Between(0, 1), Between(0, 1)} * Vec2(Screen::Size()); }

    void Act(const std::vector<Ref<SceneObject>>& targets) {
        const bool aims = !targets.empty() && Between(0, 1) < 0.8f;
        const Vec2 point = aims ? ScreenReader::CenterOf(*targets[_dice() % targets.size()]) : AnyPoint();
        const float choice = Between(0, 1);
        if (choice < 0.65f) {
            Stroke(_driver, point);
        } else if (choice < 0.85f) {
            const Vec2 travel = choice < 0.7f ? Vec2(0) : (AnyPoint() - point) / 2.f;
            Stroke(_driver, point, travel, Between(0.1f, 1.5f));
        } else {
            const EKey key = Keys[_dice() % std::size(Keys)];
            VirtualInput::SetKey(key, true);
            _driver.Wait(Between(0.05f, 0.6f));
            VirtualInput::SetKey(key, false);
        }
    }

    Driver& _driver;
    std::mt19937_64 _dice;
};

const DriveCommand monkey("monkey", [](Driver& driver, Arguments& arguments) { Monkey(driver).Play(arguments.Number()); });
}  // namespace
