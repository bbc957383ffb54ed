#pragma once

#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class TweenTask;

// Names a value on its way to another. A tween plays from the moment it is made, whether or not the handle is kept;
// a handle is safe to use when it is empty and after its tween has ended. The usual tweens are in tweens.h.
//
//     co_await TweenScale(card, 1, 0.35f).SetEase(EEase::OutBack, 0.5f).SetDelay(0.1f);
//
// A tween runs while its target is inactive, and ends without completing when the target is destroyed.
class Tween {
public:
    Tween() = default;

    // Moves any value that can be added and scaled. `get` is asked for the start value when the tween begins to move,
    // that is after its delay or when its turn in a sequence comes. Neither function is called once `target` is gone.
    template <class Value, class Getter, class Setter>
    static Tween To(Ref<Object> target, Getter get, Setter set, Value end, float seconds) {
        return Drive(target, seconds, [get, set, end] {
            return Action<float>([set, end, start = Value(get())](float progress) {
                set(progress == 1 ? end : LerpUnclamped(start, end, progress));
            });
        });
    }
    // The general form: when the tween begins to move, `begin` gives the function that takes each eased progress.
    static Tween Drive(Ref<Object> target, float seconds, Callback<Action<float>()> begin);

    // The default is OutQuad.
    Tween SetEase(EEase ease, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    Tween SetIgnoreTimeScale(bool ignore = true) const;
    // After each change of the value. A later callback replaces an earlier one. To capture `this`, use Bind.
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    void Pause() const;
    void Play() const;
    // Ends the tween where it is or, completing, at its end value and with its completion callback.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Neither completed nor killed yet, though perhaps paused.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, without the delay.
    float Elapsed() const;

    // Waits until the tween has completed or been killed.
    Wait operator co_await() const;

    // Whether tweens made from now on follow real time.
    static void SetIgnoreTimeScaleByDefault(bool ignore);
    // Makes room for this many tweens and sequences at once. More may still be made.
    static void SetCapacity(int tweens, int sequences);

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenTask> task) : _task(std::move(task)) {}

    std::shared_ptr<TweenTask> _task;
};

// Tweens, pauses and calls in a row, played as one tween. A tween given to a sequence belongs to it from then on: it
// follows the sequence's clock and is killed with it, not by its target. If its target is destroyed, the sequence ends.
//
//     _notice = Sequence::Create(this);
//     _notice.Append(TweenScale(row, 1, 0.2f)).AppendInterval(2).AppendCallback(Bind(this, &Notice::Hide));
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(Ref<Object> target = {});

    // After all that is there.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;

private:
    explicit Sequence(std::shared_ptr<TweenTask> task) : Tween(std::move(task)) {}
};

// Kills, or completes, every tween of a target: the scene object for those of its place, else the component or
// material.
void KillTweens(Ref<Object> target, bool complete = false);
inline void CompleteTweens(Ref<Object> target) { KillTweens(target, true); }
bool IsTweening(Ref<Object> target);
