#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

// A tall prop, such as a big mushroom or a pine, that turns see-through while it stands in front of the player and
// over them, so that the player is never lost behind it; and likewise over a chest or an enemy of the room.
class SeeThroughProp : public Component {
public:
    static void Describe(TypeInfo<SeeThroughProp>& type);

    bool IsSeeThrough() const { return _isSeeThrough; }

private:
    void OnStart() override;
    void LateUpdate() override;

    // Whether it stands in front of something whose feet are there, and over its body.
    bool Covers(Vec2 feet) const;
    bool CoversAChestOrAnEnemy() const;

    Ref<SpriteRenderer> _sprite;
    Ref<SceneObject> _player;
    float _alpha = 1;
    bool _isSeeThrough = false;
    bool _coversOthers = false;
    double _nextLook = 0;
};
