#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Button;
class Image;

// Shows one of its children, picked at random when it starts. The others stay as they are.
class AssetRandomizer : public Component {
public:
    static void Describe(TypeInfo<AssetRandomizer>& type);

private:
    void OnStart() override;
};

// Lets an animation make an image blink: a clip keys `_blinkAmount`, which goes to the image's material.
class ColorHack : public Component {
public:
    static void Describe(TypeInfo<ColorHack>& type);

private:
    void Update() override;

    Ref<Image> _renderer;
    float _blinkAmount = 0;
};

// A background without end: two copies slide along x, and the one that has passed MinX goes behind the other.
class ScrollingBg : public Component {
public:
    static void Describe(TypeInfo<ScrollingBg>& type);

    // All in the units of the copies' parent.
    float Speed = 0;
    float MinX = 0;
    float Spacing = 0;
    Ref<SceneObject> Bg1;
    Ref<SceneObject> Bg2;

private:
    void OnCreate() override;
    void Update() override;
    void PlaceBehind(SceneObject& follower, const SceneObject& leader) const;

    Ref<SceneObject> _current;
    Ref<SceneObject> _other;
};

// Reports that an animator has entered the state that carries it. On a final state, that is the animation's end.
class OnAnimationFinish : public StateBehaviour {
public:
    static void Describe(TypeInfo<OnAnimationFinish>& type);

    void OnStateEnter(Animator&) override { onAnimationExitCallback.Invoke(); }

    WiredEvent<> onAnimationExitCallback;
};

// A notice that stays until it is tapped, and then keeps away until the game is started again.
class AlphaScreenManager : public Component {
public:
    static void Describe(TypeInfo<AlphaScreenManager>& type);

private:
    void OnStart() override;
    void Dismiss();

    Ref<Button> _touchToContinueButton;
};
