/*
 * Splits a bounded float into reading and writing interfaces and implements both in one class,
 * with a variant that adds a percentage. Readers get the bounds as observers, writers get them as
 * states they can move. The value and its change event live in _value, and Setter clamps before it
 * stores there. Init ties the states together and is the hook that the variant extends.
 */
#pragma once

#include "events/conditional_events_collection.h"
#include "events/states/number_states.h"

class IRangedFloatStateObserver : public virtual IValueStateObserver<float> {
public:
    ~IRangedFloatStateObserver() override = default;
    virtual const IValueStateObserver<float>& Min() const = 0;
    virtual const IValueStateObserver<float>& Max() const = 0;
};

class IRangedFloatState : public INumericValueState<float> {
public:
    ~IRangedFloatState() override = default;
    virtual IValueState<float>& Min() = 0;
    virtual IValueState<float>& Max() = 0;
};

class IPercentageRangedFloatStateObserver : public virtual IRangedFloatStateObserver {
public:
    virtual const IValueStateObserver<float>& Percentage() const = 0;
};

class IPercentageRangedFloatState : public virtual IRangedFloatState {
public:
    virtual const IValueStateObserver<float>& Percentage() const = 0;
};

// A float kept between two bounds that are states themselves: moving a bound clamps the value again. Loading and
// copying do not clamp. With crossed bounds the lower one is tested first.
class RangedFloatState : public virtual IRangedFloatState, public virtual IRangedFloatStateObserver {
public:
    static void Describe(TypeInfo<RangedFloatState>& type);

    RangedFloatState(float initialValue, float minValue, float maxValue);
    RangedFloatState(float initialValue, float maxValue) : RangedFloatState(initialValue, 0, maxValue) {}
    // A single argument is the maximum, not the value: RangedFloatState(10) starts at 0 in the
    // range 0 to 10.
    explicit RangedFloatState(float maxValue = 0) : RangedFloatState(0, 0, maxValue) {}
    RangedFloatState(const RangedFloatState& other);
    RangedFloatState& operator=(const RangedFloatState& other);
    ~RangedFloatState() override;
    // Loading fills the fields without firing anything, so the subscriptions and whatever is
    // derived from the fields have to be renewed here.
    void OnAfterRead() { Init(); }

    float Value() const final { return _value.Value(); }
    IEventRegister<float>& OnChange() const final { return _value.OnChange(); }
    // _value stays silent when the clamped result is what it already holds: with a maximum of 10,
    // setting 12 and then 15 fires at most once.
    void Setter(float value) final { _value.Setter(Clamped(value)); }
    void Increment(float amount) final;

    IValueState<float>& Min() final { return _min; }
    IValueState<float>& Max() final { return _max; }
    const IValueStateObserver<float>& Min() const final { return _min; }
    const IValueStateObserver<float>& Max() const final { return _max; }

protected:
    // Subscribes to the three states afresh. It runs whenever they were made or replaced.
    virtual void Init();

    // The bounds are declared before the value because members are initialised in this order and
    // the constructor clamps the initial value against them.
    FloatState _min;
    FloatState _max;
    FloatState _value;
    // Validates the handlers that Init registers, so voiding it turns all of them off at once.
    ConditionalEventsCollection _events;

private:
    float Clamped(float value) const;
};

// A ranged float that also tells where in its range it is, from 0 to 1.
class PercentageRangedFloatState final : public RangedFloatState,
                                         public IPercentageRangedFloatState,
                                         public IPercentageRangedFloatStateObserver {
public:
    static constexpr std::string_view PERCENTAGE_PROPERTY_NAME = "Percentage";
    static void Describe(TypeInfo<PercentageRangedFloatState>& type);

    PercentageRangedFloatState(float percentage, float minValue, float maxValue);
    // With one argument or none the maximum is 0 too, so the range is empty and both the value and
    // the percentage are 0.
    explicit PercentageRangedFloatState(float percentage = 0, float maxValue = 0)
        : PercentageRangedFloatState(percentage, 0, maxValue) {}
    PercentageRangedFloatState(const PercentageRangedFloatState& other);
    PercentageRangedFloatState& operator=(const PercentageRangedFloatState& other);

    const IValueStateObserver<float>& Percentage() const override { return _percentage; }

private:
    // Extends the base version, which has to run first: it voids _events and would otherwise drop
    // the subscriptions made here.
    void Init() override;
    void UpdatePercentage();

    // Derived from the value and the bounds and not saved; Init computes it again after loading or
    // copying.
    FloatState _percentage;
};
