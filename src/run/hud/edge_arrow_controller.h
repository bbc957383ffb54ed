#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class CharacterDataController;
class StatsController;

// Points at each living enemy that is off screen with an arrow on the screen's edge, smaller the farther away it is.
class EdgeArrowController : public Component {
public:
    static void Describe(TypeInfo<EdgeArrowController>& type);

    // Replaces the arrows with one for each of these.
    void SetEnemies(const std::vector<Ref<CharacterDataController>>& enemies);
    // No arrow shows before this.
    void Initialize() { _initialized = true; }

    // The two lists run in step.
    const std::vector<Ref<SceneObject>>& EnemiesTransform() const { return _enemiesTransform; }
    const std::vector<Ref<SceneObject>>& EdgeArrows() const { return _edgeArrows; }

private:
    void LateUpdate() override;
    // False when the enemy needs no arrow.
    bool PlaceArrow(SceneObject& arrow, const SceneObject& enemy, const Camera& camera) const;
    void SpreadArrows(const std::vector<SceneObject*>& arrows, const Camera& camera) const;
    void KeepOffCovers(const std::vector<SceneObject*>& arrows, const Camera& camera) const;

    Ref<SceneObject> _edgeArrowModel;  // Drawn pointing down, with its tip at the origin.
    Ref<Camera> _camera;               // The main camera when empty.
    float _maxScreenDistance = 5;      // In screens, from the middle of this one.
    float _spacing = 0.7f;             // In units along the edge, for an arrow at full size.

    std::vector<Ref<SceneObject>> _enemiesTransform;
    std::vector<Ref<StatsController>> _statsControllers;
    std::vector<Ref<SceneObject>> _edgeArrows;
    bool _initialized = false;
};
