#include "engine/animation/tween_task.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace {
// Frame times that should add up to a duration may fall short of it by a rounding error.
constexpr float TimeTolerance = 1e-5f;
}  // namespace

float TweenTask::Elapsed() const { return std::clamp(_time - delay, 0.f, duration); }

void TweenTask::AddStep(std::shared_ptr<TweenTask> step, bool joinsLast) {
    const float start = joinsLast && !_steps.empty() ? _steps.back().start : duration;
    duration = std::max(duration, start + step->delay + step->duration);
    step->isInSequence = true;
    _steps.push_back({start, std::move(step)});
}

// Any callback may kill or complete this very task, hence the checks between them.
void TweenTask::MoveTo(float time) {
    if (!IsActive()) return;
    if (HasLostTarget()) return Kill();
    _time = time;
    const bool isAtEnd = time + TimeTolerance >= delay + duration;
    if (time < delay && !isAtEnd) return;

    MoveValue(isAtEnd);
    MoveSteps(isAtEnd);
    if (IsActive()) Guarded(target, onUpdate);
    if (!isAtEnd || !IsActive()) return;

    const Action<> completed = onComplete;
    End(EStatus::Complete);
    Guarded(target, completed);
}

void TweenTask::MoveValue(bool isAtEnd) {
    try {
        if (begin) _apply = std::exchange(begin, {})();
        _apply(isAtEnd ? 1 : Ease(ease, Elapsed() / duration, overshoot));
    } catch (const std::exception&) {
        Kill();
        LogCaught(target);
    }
}

void TweenTask::MoveSteps(bool isAtEnd) {
    for (size_t i = 0; i < _steps.size(); ++i) {
        const auto [start, step] = _steps[i];
        if (!step->IsActive()) continue;
        if (step->HasLostTarget()) return Kill();
        if (isAtEnd) {
            step->Complete();
        } else if (Elapsed() + TimeTolerance >= start) {
            step->MoveTo(Elapsed() - start);
        }
    }
}

// Callbacks often hold their own tween's handle; dropping them here breaks that cycle.
void TweenTask::End(EStatus how) {
    if (!IsActive()) return;
    status = how;
    begin = nullptr;
    _apply = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    for (const Step& step : std::exchange(_steps, {})) step.task->Kill();
}
