#pragma once

#include "engine/scene/component.h"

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
