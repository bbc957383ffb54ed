#pragma once

#include "engine/scene/component.h"

// Deactivates its object some game time after it is told to.
class DelayedDeactivator : public Component {
public:
    static void Describe(TypeInfo<DelayedDeactivator>& type);

    void Set(float seconds) { StartRoutine(DelayedDeactive(seconds)); }
    Routine DelayedDeactive(float delay);
};

// Destroys its object after `_life` seconds of game time, or after the longest of its particle effects if that is later.
class DelayedDestroy : public Component {
public:
    static void Describe(TypeInfo<DelayedDestroy>& type);
    void DD() { Destroy(Owner()); }

    float _life = 0;

private:
    void OnStart() override;
};

// Destroys its object after real time, so also while the game is paused.
class UnscaledDelayedDestroy : public Component {
public:
    static void Describe(TypeInfo<UnscaledDelayedDestroy>& type);
    // Destroys the object that long from now, replacing any earlier deadline.
    static void Apply(SceneObject& go, float seconds);
    void DD() { Destroy(Owner()); }

private:
    void Update() override;

    float _life = 0;
    float _accTime = 0;
};
