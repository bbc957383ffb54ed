#pragma once

#include "events/event_slot.h"
#include "progress/services/singleton_resource_component.h"

// Tells its listeners the shape of the screen whenever that changes, as one number: 0 at 4:3 and 1 at 13:6. Squarer and
// wider screens lie outside that range.
class AspectRatioService : public SingletonResourceComponent<AspectRatioService> {
public:
    static void Describe(TypeInfo<AspectRatioService>& type);

    // The listener is also called at once.
    void Register(Listener<float> listener);

    // The number for the screen as it is now.
    static float GetEditorRatio();
    static float ConvertRange01(float min, float max, float value);
    static float BaseConvertRange(float fromMin, float fromMax, float toMin, float toMax, float value);

private:
    static constexpr float _mostSquaredRatio = 4.f / 3;
    static constexpr float _mostRectangularRatio = 13.f / 6;

    void SubSetup() override {}
    void Update() override;

    float _previousAspectRatio = 0;
    EventSlot<float> _onResolutionChanged;
};
