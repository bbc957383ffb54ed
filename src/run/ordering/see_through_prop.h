#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

// A tall prop, such as a big mushroom or a pine, that turns see-through while it stands in front of the player and
// over them, so that the player is never lost behind it.
class SeeThroughProp : public Component {
public:
    static void Describe(TypeInfo<SeeThroughProp>& type);

    bool IsSeeThrough() const { return _isSeeThrough; }

private:
    void OnStart() override;
    void LateUpdate() override;

    Ref<SpriteRenderer> _sprite;
    Ref<SceneObject> _player;
    float _alpha = 1;
    bool _isSeeThrough = false;
};
