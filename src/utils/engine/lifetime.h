#pragma once

#include "engine/scene/component.h"
#include "events/conditional_event_listener.h"
#include "events/request_key.h"

class ISemaphore;

namespace QevEngineExtensions {

// True until the component is destroyed, also while it is disabled.
inline bool IsAlive(Ref<Component> component) { return static_cast<bool>(component); }

// IsAlive as a check. Two for the same component are equal.
Check AliveCheck(Ref<Component> component);

// The handler as a listener that lapses when the component is destroyed, so nobody has to unregister it.
template <Handler H>
auto UntilLifeTime(Ref<Component> component, H handler) {
    if constexpr (ListenerObject<H>) {
        return Conditional(std::move(handler), [component] { return IsAlive(component); });
    } else {
        return Conditional(std::move(handler), AliveCheck(component));
    }
}

// Blocks the semaphore under `code` for scaled seconds. The wait is a routine of the host: if that is deactivated or
// destroyed meanwhile, the key stays blocked. `debug` only labels the call.
void LockSemaphore(Ref<Component> host, ISemaphore& semaphore, float seconds, RequestKey code,
                   std::string_view debug = {});
// The same routine, not started.
Routine LockSemaphore(ISemaphore& semaphore, float seconds, RequestKey code);
Routine LockSemaphoreDebuging(ISemaphore& semaphore, float seconds, RequestKey code, std::string_view debug);

}  // namespace QevEngineExtensions

using QevEngineExtensions::UntilLifeTime;
