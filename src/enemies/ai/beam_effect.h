#pragma once

#include "engine/scene/component.h"

class WeaponsController;

// The tell of a beam: a line that grows from an enemy's gun along its aim, stays put while the beam charges and fires,
// and then thins away. The line is drawn along the pivot's x axis, one unit long.
class BeamEffect : public Component {
public:
    static void Describe(TypeInfo<BeamEffect>& type);

    // Grows the line from `start`, and has it follow the aim of `weapons`.
    void SetLocations(Ref<SceneObject> start, Ref<SceneObject> end, Ref<WeaponsController> weapons);
    // Stops following the aim.
    void StopEffect() { _follow = false; }
    // Thins the line away and destroys the object.
    void EndEffect();

    Ref<SceneObject> GraphicsPivot() const { return _graphicsPivot; }

private:
    void Update() override;

    Ref<SceneObject> _graphicsPivot;
    float _finalSize = 20;

    Ref<SceneObject> _startTarget;
    Ref<SceneObject> _endTarget;
    Ref<WeaponsController> _weapons;
    Vec3 _lastValidPosition{};
    bool _follow = false;
};
