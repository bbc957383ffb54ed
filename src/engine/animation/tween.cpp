/*
 * Keeps one list of running tweens, steps it once a frame in the animation phase, and turns calls
 * on Tween and Sequence handles into changes of the task behind them. Handles and list share each
 * task, so a handle may outlast the list's entry. A task leaves the list when it ends or when a
 * sequence takes it over; from then on the sequence's own task moves it.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_task.h"
#include "engine/core/frame.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace {

using EStatus = TweenTask::EStatus;
using Task = std::shared_ptr<TweenTask>;

// The tweens that run by themselves, oldest first.
struct RunningTweens {
    std::vector<Task> tasks;
    bool ignoreTimeScale = false;

    ~RunningTweens() {
        for (const Task& task : tasks) task->Kill();
    }

    Task Add(const Ref<Object>& target) {
        const Task& task = tasks.emplace_back(std::make_shared<TweenTask>());
        task->target = target.Id();
        task->ignoresTimeScale = ignoreTimeScale;
        return task;
    }

    // Tweens that callbacks make meanwhile are left out.
    void ForEach(auto visit) {
        // The count is taken once and tasks are reached by index, because a callback that makes a
        // tween appends to the vector and may move its storage.
        for (size_t i = 0, count = tasks.size(); i < count; ++i) {
            if (tasks[i]->IsActive() && !tasks[i]->isInSequence) visit(*tasks[i]);
        }
    }

    void Step() {
        ForEach([](TweenTask& task) {
            // Checked before the status, so that a paused tween whose target is gone ends too.
            if (task.HasLostTarget()) task.Kill();
            if (task.status != EStatus::Playing) return;
            task.Advance(task.ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta());
        });
        // Tasks are erased only here, after the visit, so ending tweens from a callback never
        // shifts the indices in use.
        std::erase_if(tasks, [](const Task& task) { return !task->IsActive() || task->isInSequence; });
    }
};

const FrameHook stepTweens(Phase::Animation, 0, [] { Static<RunningTweens>().Step(); });

}  // namespace

Tween Tween::Drive(Ref<Object> target, float seconds, Callback<Action<float>()> begin) {
    const Task task = Static<RunningTweens>().Add(target);
    // Negative times count as 0; such a tween reaches its end value on its first step after the
    // delay.
    task->duration = std::max(0.f, seconds);
    task->begin = std::move(begin);
    return Tween(task);
}

Tween Tween::SetEase(EEase ease, float overshoot) const {
    if (IsActive()) {
        _task->ease = ease;
        _task->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Set the delay before giving the tween to a sequence: AddStep reads it once to lay out the
    // steps.
    if (IsActive()) _task->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetIgnoreTimeScale(bool ignore) const {
    if (IsActive()) _task->ignoresTimeScale = ignore;
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    if (IsActive()) _task->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (IsActive()) _task->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (IsActive()) _task->status = EStatus::Paused;
}

void Tween::Play() const {
    if (IsActive()) _task->status = EStatus::Playing;
}

void Tween::Kill(bool complete) const {
    // A copy, since a callback may overwrite this handle.
    if (const Task task = _task) complete ? task->Complete() : task->Kill();
}

bool Tween::IsActive() const { return _task && _task->IsActive() && !_task->HasLostTarget(); }
bool Tween::IsPlaying() const { return IsActive() && _task->status == EStatus::Playing; }
bool Tween::IsComplete() const { return _task && _task->status == EStatus::Complete; }
float Tween::Elapsed() const { return _task ? _task->Elapsed() : 0; }

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::SetIgnoreTimeScaleByDefault(bool ignore) { Static<RunningTweens>().ignoreTimeScale = ignore; }
void Tween::SetCapacity(int tweens, int sequences) { Static<RunningTweens>().tasks.reserve(tweens + sequences); }

// Starts with duration 0, so a sequence still empty when it is next stepped completes, and later
// appends do nothing.
Sequence Sequence::Create(Ref<Object> target) { return Sequence(Static<RunningTweens>().Add(target)); }

Sequence Sequence::Append(const Tween& tween) const {
    if (IsActive() && tween._task) _task->AddStep(tween._task, false);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // Shares the start of the last step: after a 0.2 s step at 0, joining one of 0.5 s makes the
    // sequence 0.5 s long, and the next append starts at 0.5.
    if (IsActive() && tween._task) _task->AddStep(tween._task, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Drive({}, seconds, {})); }

Sequence Sequence::AppendCallback(Action<> callback) const {
    // Checked before Drive, whose tween plays by itself: on an ended sequence it would stay in the
    // list and call back on its own.
    return IsActive() ? Append(Drive({}, 0, {}).OnComplete(std::move(callback))) : *this;
}

void KillTweens(Ref<Object> target, bool complete) {
    // Tweens without a target hold an empty Ref's id, so an empty target would otherwise match
    // them all.
    if (!target) return;
    Static<RunningTweens>().ForEach([&](TweenTask& task) {
        if (task.target == target.Id()) complete ? task.Complete() : task.Kill();
    });
}

bool IsTweening(Ref<Object> target) {
    bool found = false;
    Static<RunningTweens>().ForEach([&](const TweenTask& task) { found |= task.target == target.Id(); });
    return found && target;
}
