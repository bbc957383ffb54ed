#pragma once

#include "events/semaphores/semaphore_interfaces.h"
#include "events/states/state_link.h"

// These tie a semaphore to an observable bool, with the source as the key: BlockOn blocks while the source is true,
// ReleaseOn while it is false. The current value is applied at once. Neither side keeps the other alive.
inline namespace ISemaphoreInterectionExtentions {

// With `eventValidation`, nothing is applied, not even at once, unless it holds. A block held when it fails stays.
void BlockOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source);
void BlockOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source, Check eventValidation);
void ReleaseOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source);
void ReleaseOn(ISemaphoreInterection& semaphore, const IValueStateObserver<bool>& source, Check eventValidation);

// Here the current value is applied whatever `eventValidation` says. A validator's void also releases the key once.
void BlockOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source);
void BlockOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source, Check eventValidation);
void BlockOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source,
             const IEventValidator& eventValidation);
void ReleaseOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source);
void ReleaseOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source, Check eventValidation);
void ReleaseOn(ISemaphoreInterection& semaphore, const IBoolStateObserver& source,
               const IEventValidator& eventValidation);

// BlockOn blocks while the object is active and the condition, if any, is true. ReleaseOn releases while the object is
// inactive and the condition true, so without a condition the two are the same. Destroying the object releases.
void BlockOn(ISemaphoreInterection& semaphore, Ref<SceneObject> object, BoolLink additionalCondition = {});
void ReleaseOn(ISemaphoreInterection& semaphore, Ref<SceneObject> object, BoolLink additionalCondition = {});

}  // namespace ISemaphoreInterectionExtentions
