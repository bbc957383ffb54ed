#pragma once

#include <array>

#include "engine/core/math.h"
#include "utils/animation/float_animator.h"

// A colour state that travels to the colour it is given, each channel on its own. It starts at rest, white.
class ColorAnimator final : public IValueState<Color>, public IUpdatableOnDemand {
public:
    static constexpr float DEFAULT_ACCELERATION = 1;
    static constexpr float DEFAULT_DEACCELERATION = 1;
    static constexpr float DEFAULT_MAX_SPEED = 1;

    ColorAnimator() : ColorAnimator(DEFAULT_ACCELERATION, DEFAULT_DEACCELERATION, DEFAULT_MAX_SPEED) {}
    ColorAnimator(float acceleration, float deceleration, float maxSpeed);
    explicit ColorAnimator(float transitionTime);
    explicit ColorAnimator(IUpdaterOnDemand& updater) : ColorAnimator() { _updater = Watch(updater); }
    ColorAnimator(IUpdaterOnDemand& updater, float acceleration, float deceleration, float maxSpeed);
    ColorAnimator(IUpdaterOnDemand& updater, float transitionTime);
    ColorAnimator(IUpdaterOnDemand& updater, float acceleration, float deceleration, float maxSpeed,
                  float alphaAcceleration, float alphaDeceleration, float alphaMaxSpeed);

    Color Value() const override { return _cachedColor; }
    Color GetColor() const { return _cachedColor; }
    Color Desired() const;
    // The transition time, less the share that the red channel has covered.
    float CurrentDuration() const { return _transitionTime - _transitionTime * _r.Value(); }
    IEventRegister<Color>& OnChange() const override { return _colorUpdate; }
    IEventRegister<Color>& OnDesiredReach() const { return _desiredReach; }

    // Puts the animator at rest at its colour, or at this one.
    void Start();
    void Start(Color color);

    void SetColor(Color color, bool useAlpha);
    // Leaves the alpha alone.
    void Setter(Color color) override { SetColor(color, false); }
    void SetAlpha(float value);
    void SetAlphaMax(bool max) { SetAlpha(max ? 1 : 0); }
    void SetAlphaMin(bool min) { SetAlpha(min ? 0 : 1); }

    // These two move the channels only. The colour follows at the next update, which they do not ask for.
    void Reset(float transitionTime);
    void GoToEnd();

    bool Update(float delta) override;

private:
    struct Channel {
        FloatAnimator01& animator;
        float Color::*component;
    };

    std::array<Channel, 4> Channels();
    void SetTransitionTime(float transitionTime);
    bool IsMoving(bool useAlpha) const;
    void RequestUpdate();

    std::weak_ptr<IUpdaterOnDemand> _updater;
    FloatAnimator01 _r;
    FloatAnimator01 _g;
    FloatAnimator01 _b;
    FloatAnimator01 _a;
    Color _cachedColor = Color::White;
    float _transitionTime = 0;
    mutable EventSlot<Color> _desiredReach;
    mutable EventSlot<Color> _colorUpdate;
};
