/*
 * Puts the pivot at the gun each frame and turns it towards the last known aim point, while tweens
 * stretch it along x at the start and flatten it along y at the end.
 */
#include "enemies/ai/beam_effect.h"

#include "combat/characters/target_manager.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/zephon_helpers.h"

namespace {

constexpr float GrowTime = 0.3f;
constexpr float FadeTime = 1;

}  // namespace

REGISTER_TYPE(BeamEffect) {
    FIELD(_graphicsPivot);
    FIELD(_finalSize);
}

void BeamEffect::SetLocations(Ref<SceneObject> start, Ref<SceneObject> end, Ref<WeaponsController> weapons) {
    _follow = true;
    _weapons = weapons;
    _startTarget = start;
    _endTarget = end;
    TweenScaleX(_graphicsPivot, _finalSize, GrowTime);
    Update();  // Or its first frame would be drawn at the world's origin.
}

void BeamEffect::EndEffect() {
    TweenScaleY(_graphicsPivot, 0, FadeTime).OnComplete(Bind(this, [this] { Destroy(Owner()); }));
}

void BeamEffect::Update() {
    if (!_startTarget) return;
    // Once following stops, the last aim point stays in use, so the line still starts at the gun.
    if (_follow) _lastValidPosition = _weapons->GetTargetManager()->TargetPosition();
    const Vec3 start = _startTarget->Position();
    const Vec2 direction = ToVec2(Normalized(_lastValidPosition - start));
    _graphicsPivot->SetPosition(start);
    Vec3 angles = _graphicsPivot->EulerAngles();
    // The angle is measured from straight up, but the line runs along x: an upward aim gives 0 +
    // 90.
    angles.z = ZephonHelpers::Angle360({0, 1}, direction) + 90;
    _graphicsPivot->SetEulerAngles(angles);
}
