#pragma once

#include "engine/animation/ease.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Label;
class Slider;

// The bar that shows a gain of allegiance, rank by rank. With balls (the template allegiance/gain) it pops up, pours
// the gain into the rank badge and hides again; without, as on the end screen, it only fills and then stays.
class AllegianceBarTooltip : public Component {
public:
    static void Describe(TypeInfo<AllegianceBarTooltip>& type);

    // The gain must be in the save by the next frame. Ignored while the object or its parent is hidden.
    void Show(int value, bool showBalls, float waitTime);
    // Jumps to what the save holds.
    void StopAnimations();
    void Hide();
    // A gain pops up or is on its way: a tutorial waits for it, so that a reward has its moment.
    static bool AnyShowsAGain();

private:
    void OnDisable() override { _showingGain = false; }

    // One stretch of the bar within a rank.
    struct Fill {
        int obtained;   // The gain still to show when it begins.
        int rightmost;  // The allegiance that the whole rank takes.
        float initialBarValue;
        float finalBarValue;
        float duration;
        EEase easing;
    };

    Routine AnimationRoutine(int value, float wait);
    Routine BarRoutine(int gainedValue);
    Routine SimpleBarRoutine(Fill fill);
    void ShowProgress(float ratio, int points, int needed);
    void ShowStanding(int allegiance);
    void CelebrateRankUp();
    void SetupBalls();
    void ActivateBall(float interval, int value);
    void ActivateCenterNumber(int value);

    Ref<Slider> _bar;
    Ref<SceneObject> _background;  // Optional.
    Ref<SceneObject> _container;
    Ref<Label> _finalValue;
    Ref<SceneObject> _allegianceLevelContainer;  // Optional.
    Ref<Label> _allegianceLevelText;             // Optional.
    WiredEvent<> _onRankUp;
    // Needed only with balls.
    Ref<SceneObject> _allegianceBallPrototype;
    Ref<SceneObject> _allegianceTarget;
    Ref<Label> _value;
    Ref<SceneObject> _allegianceValueObject;

    std::vector<Ref<SceneObject>> _allegianceBalls;
    bool _showBalls = false;
    bool _showingGain = false;
    int ballIndex = 0;
};
