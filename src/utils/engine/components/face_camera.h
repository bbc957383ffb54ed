#pragma once

#include "engine/scene/component.h"

// Keeps its object's forward axis pointing at the camera.
class FaceCamera : public Component {
public:
    static void Describe(TypeInfo<FaceCamera>& type);

    // Follow the camera's roll instead of staying upright in the world.
    bool _cameraRotation = false;

private:
    void LateUpdate() override;
};
