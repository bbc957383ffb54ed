/*
 * Ends objects after a delay, by a routine that waits, by a timed Destroy set at start, or by
 * adding up unscaled frame times.
 */
#include "utils/engine/components/delayed.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflection/describe.h"
#include "utils/engine/hierarchy_search.h"

REGISTER_TYPE(DelayedDeactivator) { METHOD(Set); }

REGISTER_TYPE(DelayedDestroy) {
    FIELD(_life);
    METHOD(DD);
}

REGISTER_TYPE(UnscaledDelayedDestroy) {
    FIELD(_life);
    FIELD(_accTime);
    METHOD(DD);
}

Routine DelayedDeactivator::DelayedDeactive(float delay) {
    co_await Seconds(delay);
    Owner().SetActive(false);
}

void DelayedDestroy::OnStart() {
    // Can only lengthen _life: 2 with effects of 1 and 5 seconds becomes 5.
    for (const auto& particles : Owner().GetComponentsInChildren<ParticleSystem>()) _life = std::max(_life, particles->Duration());
    // Not a routine, which deactivating the object would end.
    Destroy(Owner(), _life);
}

void UnscaledDelayedDestroy::Apply(SceneObject& go, float seconds) {
    const auto timer = QevEngineExtensions::RequestSibling<UnscaledDelayedDestroy>(go);
    // The deadline is on the timer's own clock, which may already have run: at _accTime 3, a call
    // with 2 seconds sets 5.
    timer->_life = timer->_accTime + seconds;
}

void UnscaledDelayedDestroy::Update() {
    _accTime += Time::UnscaledDelta();
    if (_life < _accTime) DD();
}
