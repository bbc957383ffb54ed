/*
 * Turns shake messages into one routine that drives the virtual camera's noise and ends by setting
 * it to 0.
 */
#include "combat/camera/screen_shake_controller.h"

#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ScreenShakeController) {
    FIELD(_virtualCamera);
    FIELD(_decaySpeed);
}

void ScreenShakeController::OnStart() {
    AddHandler(Bind(this, &ScreenShakeController::AddShake));
    AddHandler(Bind(this, &ScreenShakeController::StopCameraShake));
}

void ScreenShakeController::AddShake(const MessageTypes::OnScreenShake& message) {
    StartShake(message.intensity, message.decaySpeed >= 0 ? _decaySpeed : 0);
}

// Starts from the amplitude of the moment, so that even a shake that holds fades out from where it
// is.
void ScreenShakeController::StopCameraShake(const MessageTypes::OnGameEnd&) {
    StartShake(_virtualCamera->NoiseAmplitude(), _decaySpeed);
}

// The old routine is stopped first, or two would write the amplitude in turn.
void ScreenShakeController::StartShake(float intensity, float decay) {
    _shakeRoutine.Stop();
    _shakeRoutine = StartRoutine(Shake(intensity, decay));
}

// Falls in a straight line: an intensity of 1.5 with a decay of 3 lasts half a second.
Routine ScreenShakeController::Shake(float intensity, float decay) {
    while (intensity > 0) {
        _virtualCamera->SetNoiseAmplitude(intensity);
        intensity -= Time::Delta() * decay;
        co_await NextFrame();
    }
    _virtualCamera->SetNoiseAmplitude(0);
}
