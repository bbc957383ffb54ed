/*
 * Logs an error for each attempt to block or release and keeps no state, so no key is ever held.
 * The event getters log nothing themselves: the ErrorEvent they return does so when a listener is
 * registered or removed.
 */
#include "events/semaphores/error_semaphore.h"

#include "events/semaphores/error_event.h"

ISemaphore& ErrorSemaphore::Ref() { return Static<ErrorSemaphore>(); }

IEventRegister<>& ErrorSemaphore::OnBlock() const { return ErrorEvent<>::Ref(); }

// Shares its event with OnBlock, so the log cannot tell the two apart.
IEventRegister<>& ErrorSemaphore::OnRelease() const { return ErrorEvent<>::Ref(); }

IEventRegister<bool>& ErrorSemaphore::OnStateChange() const { return ErrorEvent<bool>::Ref(); }

bool ErrorSemaphore::Block(const RequestKey& key, bool increaseBlock) {
    Log::Error("{} Blocking {} a ERROR Semaphore", key.ToString(), ToText(increaseBlock));
    return false;
}

bool ErrorSemaphore::BlockButDoNotIncrease(const RequestKey& key) {
    Log::Error("{} BlockButDoNotIncrease a ERROR Semaphore", key.ToString());
    return true;
}

void ErrorSemaphore::Release(const RequestKey& key) { Log::Error("{} Release a ERROR Semaphore", key.ToString()); }

void ErrorSemaphore::Interact(const RequestKey& key, bool) {
    Log::Error("{} Interact a ERROR Semaphore", key.ToString());
}
