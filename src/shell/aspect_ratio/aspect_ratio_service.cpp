/*
 * Measures the screen's width over height as a position between two reference shapes and sends it
 * to listeners. Register gives a new listener the current value, and Update triggers them all when
 * the raw ratio differs from the last frame's.
 */
#include "shell/aspect_ratio/aspect_ratio_service.h"

#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(AspectRatioService) { BASE(SingletonResourceComponent<AspectRatioService>); }

namespace {
float ScreenRatio() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }
}  // namespace

void AspectRatioService::Register(Listener<float> listener) {
    _onResolutionChanged.Register(listener);
    listener->Trigger(GetEditorRatio());
}

float AspectRatioService::GetEditorRatio() { return ConvertRange01(_mostSquaredRatio, _mostRectangularRatio, ScreenRatio()); }

float AspectRatioService::ConvertRange01(float min, float max, float value) { return (value - min) / (max - min); }

float AspectRatioService::BaseConvertRange(float fromMin, float fromMax, float toMin, float toMax, float value) {
    return LerpUnclamped(toMin, toMax, ConvertRange01(fromMin, fromMax, value));
}

void AspectRatioService::Update() {
    const float ratio = ScreenRatio();
    if (!Approximately(ratio, _previousAspectRatio)) _onResolutionChanged.Trigger(GetEditorRatio());
    _previousAspectRatio = ratio;
}
