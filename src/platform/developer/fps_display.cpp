/*
 * Applies the selected entry of a small table of frame rates at start, and smooths the unscaled
 * frame time in Update.
 */
#include "platform/developer/fps_display.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(FPSDisplay) {
    FIELD(_fps);
    FIELD(_currentFPS);
}

void FPSDisplay::OnStart() { UpdateFPS(); }

void FPSDisplay::UpdateFPS() { Application::SetTargetFrameRate(_fps.at(_currentFPS)); }

// Closes a tenth of the gap each time: from 0, with steady frames of 0.020, it goes to 0.002, then
// 0.0038, and on towards 0.020.
void FPSDisplay::Update() { deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f; }
