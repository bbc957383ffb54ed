#include "run/hud/edge_arrow_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/graphics/camera.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(EdgeArrowController) {
    FIELD(_edgeArrowModel);
    FIELD(_camera);
    FIELD(_maxScreenDistance);
    PRIORITY(100);  // After the camera has moved.
}

void EdgeArrowController::SetEnemies(const std::vector<Ref<CharacterDataController>>& enemies) {
    for (const auto& arrow : _edgeArrows) Destroy(arrow);
    _edgeArrows.clear();
    _enemiesTransform.clear();
    _statsControllers.clear();

    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        _enemiesTransform.emplace_back(enemy->Owner());
        _statsControllers.push_back(enemy->Stats());
        _edgeArrows.push_back(Instantiate(_edgeArrowModel, Owner()));
        _edgeArrows.back()->SetActive(false);
    }
}

void EdgeArrowController::LateUpdate() {
    const auto camera = _camera ? _camera : Camera::Main();
    if (!_initialized || !camera) return;
    for (size_t i = 0; i < _edgeArrows.size(); ++i) {
        const bool isAlive = _enemiesTransform[i] && !_statsControllers[i]->Dead();
        _edgeArrows[i]->SetActive(isAlive && PlaceArrow(*_edgeArrows[i], *_enemiesTransform[i], *camera));
    }
}

bool EdgeArrowController::PlaceArrow(SceneObject& arrow, const SceneObject& enemy, const Camera& camera) const {
    const Vec2 middle(0.5f);
    const Vec2 offset = ToVec2(camera.WorldToViewportPoint(enemy.Position())) - middle;
    const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
    const float distance = Length(offset);
    if (reach <= 0.5f || distance > _maxScreenDistance) return false;

    // Where the line from the middle to the enemy leaves the screen.
    arrow.SetPosition(ToVec3(camera.ViewportToWorldPoint(middle + offset * (0.5f / reach))));
    arrow.SetEulerAngles({0, 0, AngleOf(offset) + 90});
    arrow.SetLocalScale(Vec3(1 - distance / _maxScreenDistance));
    return true;
}
