/*
 * Makes a semaphore follow an observable bool through handlers that block or release it under the
 * source's key. Each public overload picks the value that blocks and a helper: FollowChanges for a
 * plain value, FollowTransitions for a bool state, FollowUntilVoid for a validator, FollowObject
 * for a scene object. The last two build on FollowTransitions. The handlers act through a Hold,
 * which watches the semaphore without owning it.
 */
#include "events/semaphores/semaphore_interection_extentions.h"

#include "events/listeners/voidable.h"
#include "events/states/bool_state_operations.h"
#include "utils/engine/scene_object_extensions.h"

namespace {

// One key's hold on a semaphore that may be destroyed first.
struct Hold {
    Hold(ISemaphoreInterection& target, const Watchable& source) : semaphore(Watch(target)), key(&source) {}

    void Apply(bool block) const {
        const auto target = semaphore.lock();
        if (!target) return;
        if (block) {
            // This block is counted: two in a row would need two releases.
            target->Block(key);
        } else {
            target->Release(key);
        }
    }

    Check While(Check validation) const {
        // The semaphore is tested first, so `validation` is no longer called once it is gone.
        return [watched = semaphore, validation] { return !watched.expired() && validation(); };
    }

    std::weak_ptr<ISemaphoreInterection> semaphore;
    RequestKey key;
};

bool Always() { return true; }

void FollowChanges(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source, bool blocksOn,
                   Check validation) {
    const Hold hold(semaphore, source);
    const auto apply = [hold, blocksOn](bool value) { hold.Apply(value == blocksOn); };
    // Conditional wraps the handler itself, so the first call, made at once, must pass the check
    // too.
    Synchronize(source, Conditional(apply, hold.While(std::move(validation))));
}

void FollowTransitions(ISemaphoreInterection& semaphore, const IBoolStateObserver& source, bool blocksOn,
                       Check validation) {
    const Hold hold(semaphore, source);
    const Check following = hold.While(std::move(validation));
    for (const bool value : {true, false}) {
        // For ReleaseOn `blocksOn` is false: the true state gets a handler that releases, the
        // false state one that blocks.
        RegisterOn(source, value, Conditional([hold, block = value == blocksOn] { hold.Apply(block); }, following));
    }
}

void FollowUntilVoid(ISemaphoreInterection& semaphore, const IBoolStateObserver& source, bool blocksOn,
                     const IEventValidator& validator) {
    FollowTransitions(semaphore, source, blocksOn, validator.CurrentValidationCheck());
    // A failed check leaves a block in place, so the void needs a release of its own, outside that
    // check. CallOnce keeps it to one release, however often the event fires.
    validator.OnVoid().Register(std::make_shared<CallOnce<>>([hold = Hold(semaphore, source)] { hold.Apply(false); }));
}

void FollowObject(ISemaphoreInterection& semaphore, Ref<SceneObject> object, bool blocksOn, BoolLink additional) {
    using namespace BoolStateOperations;
    const auto relay = EventRelay(object);
    BoolLink condition = relay->IsActive();
    // For ReleaseOn, an active object becomes false here, which is the value that blocks; an
    // inactive one becomes true and releases.
    if (!blocksOn) condition = std::make_shared<Not>(condition);
    // For ReleaseOn, an inactive object with a false condition gives true and false, which is
    // false, and so still blocks.
    if (additional.Get()) condition = std::make_shared<And>(std::vector{condition, additional});

    // Shared by the check and the destroy listener, so clearing it ends the following.
    const auto live = std::make_shared<bool>(true);
    FollowTransitions(semaphore, *condition.Get(), blocksOn, [live] { return *live; });
    // This listener is also what keeps the operators alive for as long as the object is.
    relay->DestroyEvent().Register([live, condition, hold = Hold(semaphore, *condition.Get())] {
        *live = false;
        // `live` is false by now, so a change set off by this release cannot block again.
        hold.Apply(false);
    });
}

}  // namespace

inline namespace ISemaphoreInterectionExtentions {

void BlockOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source) {
    FollowChanges(semaphore, source, true, Always);
}

void BlockOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source, Check eventValidation) {
    FollowChanges(semaphore, source, true, std::move(eventValidation));
}

void ReleaseOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source) {
    FollowChanges(semaphore, source, false, Always);
}

void ReleaseOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source, Check eventValidation) {
    FollowChanges(semaphore, source, false, std::move(eventValidation));
}

void BlockOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source) {
    FollowTransitions(semaphore, source, true, Always);
}

void BlockOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source, Check eventValidation) {
    FollowTransitions(semaphore, source, true, std::move(eventValidation));
}

void BlockOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source,
             const IEventValidator& eventValidation) {
    FollowUntilVoid(semaphore, source, true, eventValidation);
}

void ReleaseOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source) {
    FollowTransitions(semaphore, source, false, Always);
}

void ReleaseOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source, Check eventValidation) {
    FollowTransitions(semaphore, source, false, std::move(eventValidation));
}

void ReleaseOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source,
               const IEventValidator& eventValidation) {
    FollowUntilVoid(semaphore, source, false, eventValidation);
}

void BlockOn(ISemaphoreInterection& semaphore, Ref<SceneObject> object, BoolLink additionalCondition) {
    FollowObject(semaphore, object, true, std::move(additionalCondition));
}

// Each call builds new operators and uses the outermost as the key, so two calls for one object
// hold separate blocks.
void ReleaseOn(ISemaphoreInterection& semaphore, Ref<SceneObject> object, BoolLink additionalCondition) {
    FollowObject(semaphore, object, false, std::move(additionalCondition));
}

}  // namespace ISemaphoreInterectionExtentions
