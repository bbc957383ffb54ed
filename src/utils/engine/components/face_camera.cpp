/*
 * Turns each object along the line from its position to the camera's, through one camera reference
 * that all instances share.
 */
#include "utils/engine/components/face_camera.h"

#include "engine/core/statics.h"
#include "engine/graphics/camera.h"
#include "engine/reflection/describe.h"
#include "utils/engine/geometry/ray.h"

REGISTER_TYPE(FaceCamera) { FIELD(_cameraRotation); }

namespace {

// All face the same camera for as long as it lives.
struct FacedCamera {
    Ref<Camera> _camera;
};

}  // namespace

void FaceCamera::LateUpdate() {
    Ref<Camera>& camera = Static<FacedCamera>()._camera;
    if (!camera) camera = Camera::Main();
    // With no main camera the rotation stays as it was, and the next call looks again.
    if (!camera) return;
    const Vec3 up = _cameraRotation ? camera->Owner().Up() : Vec3(0, 1, 0);
    Owner().SetRotation(LookRotation(camera->Owner().Position() - Owner().Position(), up));
}
