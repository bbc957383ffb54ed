/*
 * Turns a component's enable, disable and destroy callbacks into events and shared states, with
 * one relay reused for each object.
 */
#include "utils/engine/scene_object_extensions.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(SceneObjectEventsRelay) {}

Ref<IEngineEventsRelay> SceneObjectExtensions::EventRelay(Ref<SceneObject> object) {
    const auto relay = object->GetComponent<SceneObjectEventsRelay>();
    return relay ? relay : object->AddComponent<SceneObjectEventsRelay>();
}

std::shared_ptr<const IBoolStateObserver> SceneObjectEventsRelay::IsActive() {
    // Made on first request. Until then enabling and disabling have nothing to update, and the
    // current flag supplies the starting value.
    if (!_isActive) _isActive = std::make_shared<BoolState>(IsEnabled());
    return _isActive;
}

void SceneObjectEventsRelay::OnEnable() {
    if (_isActive) SetTrue(*_isActive);
}

void SceneObjectEventsRelay::OnDisable() {
    if (_isActive) SetFalse(*_isActive);
}

void SceneObjectEventsRelay::OnDestroy() {
    // Listeners to this event still find IsAlive true.
    _onDestroy.Trigger();
    SetFalse(*_isAlive);
    _lifetimeValidator.Void();
}
