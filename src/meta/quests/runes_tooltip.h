#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class RectTransform;
class VelmarRankDisplay;

// What a claimed reward's runes do on screen: a number springs up where the reward was, and small balls fly from there
// to the runes of the menu's header, which count up one by one as they land. It lies outside any one screen, over
// them all.
class RunesTooltip : public Component {
public:
    static void Describe(TypeInfo<RunesTooltip>& type);

    // The runes must have been granted already: the header counts up to what the save holds. A new call starts over.
    void Show(int value, bool showBalls, Vec3 position);
    void Hide();

private:
    void SetupBalls(Vec3 position);
    void ActivateBall(float interval, float value);
    void ActivateCenterNumber(float deduction);
    void SetValue(int value);
    Routine AnimationRoutine(int value, float wait, Vec3 position);
    Routine BarRoutine(int gained);

    Ref<SceneObject> _runesBallRef;
    std::vector<Ref<SceneObject>> _runesBalls;
    Ref<RectTransform> _runesTarget;
    Ref<Label> _value;
    Ref<SceneObject> _runesValueObject;
    Ref<SceneObject> _background;
    Ref<SceneObject> _container;
    Ref<VelmarRankDisplay> _velmarRankDisplay;

    RoutineHandle _animation;
    RoutineHandle _bar;
    int _valueNumber = 0;
    bool _setup = false;
    bool _runningAnimation = false;
    int ballIndex = 0;
    bool _showBalls = false;
};
