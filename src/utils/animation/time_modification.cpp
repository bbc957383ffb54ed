/*
 * Keeps the requests in one static store and, after each change to them, writes the current winner
 * to the engine's time scale.
 */
#include "utils/animation/time_modification.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "events/references/reference_override_requester.h"

namespace {

struct TimeScaleRequests {
    ReferenceOverrideRequester<float> timeScaleValue{1};
};

ReferenceOverrideRequester<float>& Requests() { return Static<TimeScaleRequests>().timeScaleValue; }

}  // namespace

void TimeModification::Request(float value, RequestKey key) {
    Requests().RequestOverride(value, std::move(key));
    UpdateTimeScale();
}

// With 0.5 requested and then 0, removing the first leaves the scale at 0, while removing the
// second brings back 0.5.
void TimeModification::Remove(const RequestKey& key) {
    Requests().RemoveRequest(key);
    UpdateTimeScale();
}

void TimeModification::Clear() {
    Requests().ClearOverrides();
    UpdateTimeScale();
}

void TimeModification::UpdateTimeScale() {
    const float scale = Requests().CurrentReference();
    // Limits the log to real changes; the scale itself is written either way.
    if (!Approximately(Time::Scale(), scale)) {
        Log::Info("Change TimeScale from {} to {} [ {} ]", ToText(Time::Scale()), ToText(scale), Requests().ToString());
    }
    Time::SetScale(scale);
}
