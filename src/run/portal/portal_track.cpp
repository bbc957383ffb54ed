/*
 * In each late update while it is showing, this moves its own object onto the player, then turns
 * the pivot toward the target.
 */
#include "run/portal/portal_track.h"

#include "engine/reflection/describe.h"
#include "run/level/level_manager.h"

REGISTER_TYPE(PortalTrack) {
    FIELD(_sprite);
    FIELD(_pivot);
}

void PortalTrack::Show() {
    _sprite->SetActive(true);
    _showing = true;
}

void PortalTrack::Hide() {
    _showing = false;
    _sprite->SetActive(false);
}

void PortalTrack::LateUpdate() {
    constexpr float NearEnough = 1.8f;
    if (!_showing) return;
    const bool hasTarget = _target && _target->IsActive();
    // The move comes first because the direction is measured from here. Without an active target
    // the direction is zero, so the distance test also hides the arrow.
    if (const auto level = LevelManager::Instance()) Owner().SetPosition(level->Player()->Position2D());
    const Vec2 way = hasTarget ? _target->Position2D() - Owner().Position2D() : Vec2(0, 0);
    // Up close the arrow would only cover what it points at, or spin.
    _sprite->SetActive(Length(way) > NearEnough);
    _pivot->SetEulerAngles({0, 0, AngleOf(way)});
}
