#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Collider;
struct Collision;

// One behaviour of a scene object. Derive from it, declare `static void Describe(TypeInfo<Yours>& type);`, write
// REGISTER_TYPE in the .cpp and override the hooks that you need. What a hook throws is logged and the frame goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_sceneObject; }
    const Type& GetType() const { return *_componentType; }
    std::string DebugName() const override;

    bool IsEnabled() const { return _enabledSelf; }
    void SetEnabled(bool enabled);
    // True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    // Runs the routine up to its first wait. It ends for good when the object is deactivated or the component
    // destroyed, but goes on while the component is merely disabled. On an inactive object this only warns.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    template <class T>
    Ref<T> GetComponent() const {
        return Owner().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Owner().GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return Owner().GetComponentInParent<T>(search);
    }

    // Notices from the engine's systems.

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // An animation has written to described fields.
    virtual void OnFieldsChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // At the object's first activation, inside the call that causes it, even if the component is disabled. All the
    // components activated together are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the component's first frame, and only while it is active and enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // From within OnTransformChanged: no more of them, for good.
    void StopHearingOfMoves() { _usedHooks &= ~MovedHook; }
    // Off the frame's hooks (FixedUpdate, Update, LateUpdate) until a time on the scaled clock, or on the unscaled
    // one; without a time, until woken. Asleep, a component costs the frame nothing. Wake ends the sleep sooner; a
    // component that is woken or enabled in a frame has its hooks from that frame on.
    void SleepUntil(std::optional<double> time, bool unscaled = false);
    void Wake();

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class TreeBuilder;
    friend struct RoutineTask;
    enum Hook : uint8_t { FixedHook = 1, UpdateHook = 2, LateHook = 4, GuiHook = 8, MovedHook = 16 };

    // Each default takes the component off that hook's list, so only those who override one pay for it.
    virtual void FixedUpdate() { _usedHooks &= ~FixedHook; }
    virtual void Update() { _usedHooks &= ~UpdateHook; }
    virtual void LateUpdate() { _usedHooks &= ~LateHook; }
    // Draws a developer panel.
    virtual void OnGui() { _usedHooks &= ~GuiHook; }
    // The object or a parent has moved, turned or been scaled since its world place was last read. Only take note.
    virtual void OnTransformChanged() { _usedHooks &= ~MovedHook; }

    SceneObject* _sceneObject = nullptr;
    const Type* _componentType = nullptr;
    uint32_t _routineEpoch = 0;
    uint8_t _usedHooks = 0xff;
    // The hook lists that hold it, live or not, where the last full look put it.
    uint8_t _listedHooks = 0;
    // Those of its hooks that wait for it to wake, and which of its sleeps the waking time belongs to.
    uint8_t _sleepingHooks = 0;
    uint32_t _sleep = 0;
    bool _enabledSelf = true;
    bool _isLive = false;
    bool _wasCreated = false;
    bool _wasStarted = false;
    bool _isDying = false;
};
