#pragma once

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "events/states/bool_state.h"

inline namespace SceneObjectExtensions {

// A scene object's life as events and states. The states are shared, so they can still be read when it is gone.
class IEngineEventsRelay {
public:
    virtual ~IEngineEventsRelay() = default;
    // At destruction: first this event, then IsAlive turns false, then the validator is voided.
    virtual IEventRegister<>& DestroyEvent() = 0;
    virtual std::shared_ptr<const IBoolStateObserver> IsActive() = 0;
    virtual std::shared_ptr<const IBoolStateObserver> IsAlive() = 0;
    virtual IEventValidator& LifetimeValidator() = 0;
};

// The object's relay, added if it has none.
Ref<IEngineEventsRelay> EventRelay(Ref<SceneObject> object);

}  // namespace SceneObjectExtensions

// IsActive starts from the component's own enabled flag, so on an inactive object it reads true until the object has
// been activated and deactivated again.
class SceneObjectEventsRelay final : public Component, public IEngineEventsRelay {
public:
    static void Describe(TypeInfo<SceneObjectEventsRelay>& type);

    IEventRegister<>& OnDestroyEvent() { return _onDestroy; }
    IEventRegister<>& DestroyEvent() override { return _onDestroy; }
    std::shared_ptr<const IBoolStateObserver> IsActive() override;
    std::shared_ptr<const IBoolStateObserver> IsAlive() override { return _isAlive; }
    IEventValidator& LifetimeValidator() override { return _lifetimeValidator; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    EventSlot<> _onDestroy;
    std::shared_ptr<BoolState> _isActive;
    std::shared_ptr<BoolState> _isAlive = std::make_shared<BoolState>(true);
    ConditionalEventsCollection _lifetimeValidator;
};
