#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"

// What stands behind a Tween or Sequence handle: a stretch of time with a value to move, or with steps laid out on it.
class TweenTask {
public:
    enum class EStatus { Playing, Paused, Complete, Killed };

    ObjectId target;
    float delay = 0;
    float duration = 0;
    EEase ease = EEase::OutQuad;
    float overshoot = DefaultOvershoot;
    bool ignoresTimeScale = false;
    bool isInSequence = false;
    EStatus status = EStatus::Playing;
    Callback<Action<float>()> begin;
    Action<> onUpdate;
    Action<> onComplete;

    bool IsActive() const { return status == EStatus::Playing || status == EStatus::Paused; }
    bool HasLostTarget() const { return !target.IsEmpty() && !Object::Exists(target); }
    float Elapsed() const;

    void AddStep(std::shared_ptr<TweenTask> step, bool joinsLast);
    void Advance(float seconds) { MoveTo(_time + seconds); }
    void Complete() { MoveTo(delay + duration); }
    void Kill() { End(EStatus::Killed); }

private:
    struct Step {
        float start;
        std::shared_ptr<TweenTask> task;
    };

    void MoveTo(float time);
    void MoveValue(bool isAtEnd);
    void MoveSteps(bool isAtEnd);
    void End(EStatus how);

    float _time = 0;  // with the delay
    Action<float> _apply;
    std::vector<Step> _steps;
};
