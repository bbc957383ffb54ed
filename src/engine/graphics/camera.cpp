/*
 * Maps between world, viewport and screen through one affine, View, so a change there carries over
 * to all the conversions. Cameras enter a shared list as they are created, and Main picks the
 * first usable one.
 */
#include "engine/graphics/camera.h"

#include "engine/core/statics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

namespace {
struct Cameras : std::vector<Ref<Camera>> {};
}  // namespace

REGISTER_TYPE(Camera) {
    FIELD_AS("size", _size);
    FIELD_AS("background", _background);
    FIELD_AS("screenEffect", _screenEffect);
    METHOD(SetBackgroundColor);
    // Others look for the main camera while they are being created.
    PRIORITY(-1000);
}

void Camera::OnCreate() {
    Cameras& cameras = Static<Cameras>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    // New cameras go to the front, which is why Main finds the youngest first.
    cameras.insert(cameras.begin(), this);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Static<Cameras>()) {
        if (camera && camera->IsEnabled() && camera->Owner().IsActive()) return camera;
    }
    return {};
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / Screen::Height(); }

Affine Camera::View() const {
    // Going through the angle leaves a vector of unit length, so the object's scale does not zoom
    // the view. With size 5 and an aspect of 1.6, the half axes are 8 and 5 long.
    const Vec2 right = DirectionAt(AngleOf(ToVec2(Owner().Right()))) * _size;
    return {
        .x = ToVec3(right * Aspect()), .y = {-right.y, right.x, 0}, .origin = ToVec3(Owner().Position2D() + _shake)};
}

// For a turned camera this is the upright box around the view, larger than what is seen.
Rect Camera::VisibleArea() const { return TransformedBounds(View(), {-1, -1, 2, 2}); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ToVec3((InverseInPlane(View()).Point(ToVec2(world)) + 1.f) / 2.f, world.z - Owner().Position().z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1); }

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const { return View().Point(viewport * 2.f - 1.f); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(screen / Vec2(Screen::Size())); }
