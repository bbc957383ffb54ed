#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

// One started routine, with the routines that it is awaiting stacked on top of it.
struct RoutineTask {
    RoutineTask(Component& host, Routine routine);

    bool IsRunning() const;
    bool IsDue() const;
    // Runs until the next wait or the end.
    void Resume();
    void WaitFor(const Wait& next);
    void Push(Routine routine);

    struct Level {
        Routine routine;
        int64_t startedAtWait;
    };

    Ref<Component> host;
    uint32_t epoch;
    std::vector<Level> stack;
    Wait wait;
    double deadline = 0;
    // The frame, or the physics step, in which the wait began.
    int64_t waitBegan = 0;
    int64_t waitCount = 0;
    bool stopped = false;
};

// Resumes the waiting routines, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void ResumeDue();
    void ResumeAfterPhysics() { ResumeWhere(true); }
    void StopAll();

    // The task whose code is running now.
    RoutineTask& Running() const { return *_running; }

private:
    void Resume(RoutineTask& task);
    void ResumeWhere(bool waitsForPhysics);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    RoutineTask* _running = nullptr;
};
