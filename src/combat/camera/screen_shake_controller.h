#pragma once

#include "engine/scene/component.h"
#include "run/messages.h"

class VirtualCamera;

// Shakes the camera when a message asks for it, and lets the shake die down. Each message replaces the last.
class ScreenShakeController : public Component {
public:
    static void Describe(TypeInfo<ScreenShakeController>& type);

    // Of the message's decay only the sign counts: below 0 the shake holds until the next one.
    void AddShake(const MessageTypes::OnScreenShake& message);
    void StopCameraShake(const MessageTypes::OnGameEnd& message);

private:
    void OnStart() override;
    void StartShake(float intensity, float decay);
    Routine Shake(float intensity, float decay);

    Ref<VirtualCamera> _virtualCamera;
    float _decaySpeed = 3;
    RoutineHandle _shakeRoutine;
};
