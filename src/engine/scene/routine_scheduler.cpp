/*
 * Runs coroutines in step with the frame clock, each started one as a task with a stack of frames.
 * A co_await lands in the task that is running: a Wait sets its deadline, an awaited routine goes
 * on top of the stack, and the resume loop goes on until a wait has been set. Ended tasks are
 * swept out after the per-frame pass.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

// The epoch is copied at the start, so a change of the host's counter ends all its earlier tasks
// at once.
RoutineTask::RoutineTask(Component& host, Routine routine) : host(host), epoch(host._routineEpoch) {
    Push(std::move(routine));
}

bool RoutineTask::IsRunning() const { return !stopped && host && host->_routineEpoch == epoch; }

bool RoutineTask::IsDue() const {
    // Frame times are floats, so a sum of them can fall a hair short of the round figure that it stands for.
    constexpr double Slack = 1e-5;
    const FrameClock& clock = Static<FrameClock>();
    if (wait.kind == Wait::Kind::PhysicsStep) return clock.physicsStep > waitBegan;
    if (clock.frame == waitBegan) return false;
    switch (wait.kind) {
        case Wait::Kind::ScaledTime: return clock.now + Slack >= deadline;
        case Wait::Kind::RealTime: return clock.unscaledNow + Slack >= deadline;
        case Wait::Kind::Condition: return !wait.isOver || wait.isOver();
        default: return true;
    }
}

void RoutineTask::WaitFor(const Wait& next) {
    const FrameClock& clock = Static<FrameClock>();
    wait = next;
    waitBegan = next.kind == Wait::Kind::PhysicsStep ? clock.physicsStep : clock.frame;
    // At 10 s, a wait of 0.5 s is due at 10.5 on the clock it chose.
    deadline = clock.Now(next.kind == Wait::Kind::RealTime) + next.seconds;
    ++waitCount;
}

void RoutineTask::Push(Routine routine) {
    if (routine) {
        stack.push_back({std::move(routine), waitCount});
    } else {
        WaitFor(NextFrame());
    }
}

// An awaited routine is pushed during resume() and runs on the next turn of the loop. If A awaits
// B, A suspends undone and B is now the top; when B ends without a wait, its level is popped and A
// sits out a frame.
void RoutineTask::Resume() {
    const int64_t waitsBefore = waitCount;
    while (waitCount == waitsBefore && IsRunning()) {
        // A copy of the handle, since resume() may push a level and so reallocate the stack.
        const auto frame = stack.back().routine._frame;
        frame.resume();
        if (!frame.done()) continue;

        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        const bool neverWaited = stack.back().startedAtWait == waitCount;
        stack.pop_back();
        stopped |= stack.empty();
        // Awaiting a routine is a wait like any other: it lasts a frame even if the routine ends at once.
        if (neverWaited) WaitFor(NextFrame());
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(host, std::move(routine));
    _tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // A routine can start another, so the outer task is put back for its own later waits.
    RoutineTask* const outer = std::exchange(_running, &task);
    try {
        task.Resume();
    } catch (const std::exception&) {
        task.stopped = true;
        LogCaught(task.host.Id());
    }
    _running = outer;
}

void RoutineScheduler::ResumeWhere(bool waitsForPhysics) {
    // By index: routines start routines.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        // The task lives on the heap, so the reference holds when a routine started here makes the
        // list grow; the fixed count leaves that one for a later pass.
        RoutineTask& task = *_tasks[i];
        if ((task.wait.kind == Wait::Kind::PhysicsStep) != waitsForPhysics || !task.IsRunning()) continue;
        try {
            if (task.IsDue()) Resume(task);
        } catch (const std::exception&) {
            task.stopped = true;
            LogCaught(task.host.Id());
        }
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeWhere(false);
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

void RoutineScheduler::StopAll() { _tasks.clear(); }

void Wait::await_suspend(std::coroutine_handle<>) const { Static<RoutineScheduler>().Running().WaitFor(*this); }

void Routine::await_suspend(std::coroutine_handle<>) { Static<RoutineScheduler>().Running().Push(std::move(*this)); }

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->stopped = true;
}

// A handle that names nothing counts as ended, so awaiting it lasts just a frame.
Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}
