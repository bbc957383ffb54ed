/*
 * Sets the local scale of objects from the screen's aspect ratio, from a fixed or forced size, or
 * from the distance to a camera.
 */
#include "utils/engine/components/scalers.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"
#include "utils/engine/layout/organizer_algorithm.h"

REGISTER_TYPE(ScaleWithScreenSize) {
    FIELD(_scaleBase);
    FIELD(_margin);
    FIELD(_onUpdate);
    FIELD(_onStart);
}

REGISTER_TYPE(ScalePorting) {
    FIELD(_forcePcSize);
    FIELD(_forcedPcSize);
    FIELD(_forceMobileSize);
    FIELD(_forcedMobileSize);
}

REGISTER_TYPE(SizeOverDistance) {
    FIELD(_multiplier);
    FIELD(_base);
}

void ScaleWithScreenSize::UpdateScale() {
    // The cast avoids integer division. At 1920 by 1080 the default fields give a scale of about
    // (1.88, 1.1, 1).
    const float aspect = static_cast<float>(Screen::Width()) / Screen::Height();
    Owner().SetLocalScale(ToVec3(Vec2(aspect, 1) * _scaleBase + _margin, 1));
}

void ScaleWithScreenSize::OnStart() {
    if (_onStart) UpdateScale();
}

void ScaleWithScreenSize::Update() {
    if (_onUpdate) UpdateScale();
}

void ScalePorting::UpdateScale() {
    const Vec3 target(Size());
    // Skips the organizers' update when the scale is already right.
    if (Approximately(Distance(Owner().LocalScale(), target), 0)) return;
    Owner().SetLocalScale(target);
    Qev::Utils::Engine::Algorithm::UpdateChildrenOrganizers(Owner());
}

void SizeOverDistance::OnCreate() { _mainCamera = Camera::Main(); }

void SizeOverDistance::LateUpdate() {
    if (!_mainCamera) return;
    _distance = Distance(_mainCamera->Owner().Position(), Owner().Position());
    // The quotient is the logarithm to _base: distance 100 with _base 10 gives twice _multiplier.
    // Negative results become 0.
    const float size = std::max(_multiplier * std::log(_distance) / std::log(_base), 0.f);
    // Keeps an infinite scale off the object, as from distance 10 with _base 1.
    if (!std::isfinite(size)) return;
    _currentValue = size;
    Owner().SetLocalScale(Vec3(_currentValue));
}
