#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

struct RoutineTask;

// Something a routine can co_await. Every wait lasts at least until the next frame (or physics step).
struct Wait {
    enum class Kind { Frame, ScaledTime, RealTime, PhysicsStep, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    // Asked once a frame. The wait also ends when the callback's owner is gone.
    Callback<bool()> isOver{};

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::ScaledTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
// Make the callback in a statement of its own: GCC 12 mishandles a capturing lambda inside a co_await expression.
inline Wait Until(Callback<bool()> isOver) { return {Wait::Kind::Condition, 0, std::move(isOver)}; }

// A timed sequence, written as a coroutine. Calling the function only builds it; it runs when a component starts it
// or another routine awaits it. Take parameters by value, and never make a capturing lambda a coroutine.
//
//     Routine Door::Cycle(float seconds) { Open(); co_await Seconds(seconds); co_await Close(); }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(_frame); }

    // Awaiting runs the routine as a part of the awaiting one: it stops with it, and what it throws ends both.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}

private:
    friend struct RoutineTask;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Names a started routine. It is safe to keep, copy and stop after the routine has ended. Awaiting it waits for the
// end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> _task;
};
