/*
 * Ties checks and semaphore blocks to the life of a component or a semaphore. The LockSemaphore
 * variants all end in HoldBlock, which owns nothing it waits on.
 */
#include "utils/engine/lifetime.h"

#include "events/semaphores/semaphore_interfaces.h"

namespace {

// A callback whose owner is gone answers false, and callbacks of one function and one owner are equal.
struct TrueWhileAlive : Check {
    // The lambda becomes a plain function pointer, the same for every instance, so that equality
    // depends on the owner alone.
    explicit TrueWhileAlive(Component& owner) : Check(+[] { return true; }) { Watch(&owner); }
};

// The parameters are taken by value because the routine outlives the call that made it. The
// semaphore is locked anew after the wait, as it may be gone by then.
Routine HoldBlock(std::weak_ptr<ISemaphore> watched, float seconds, RequestKey code) {
    if (const auto semaphore = watched.lock()) semaphore->Block(code);
    co_await Seconds(seconds);
    if (const auto semaphore = watched.lock()) semaphore->Release(code);
}

}  // namespace

namespace QevEngineExtensions {

Check AliveCheck(Ref<Component> component) { return component ? Check(TrueWhileAlive(*component)) : Check(); }

void LockSemaphore(Ref<Component> host, ISemaphore& semaphore, float seconds, RequestKey code, std::string_view) {
    host->StartRoutine(LockSemaphore(semaphore, seconds, std::move(code)));
}

Routine LockSemaphore(ISemaphore& semaphore, float seconds, RequestKey code) {
    return HoldBlock(Watch(semaphore), seconds, std::move(code));
}

Routine LockSemaphoreDebuging(ISemaphore& semaphore, float seconds, RequestKey code, std::string_view) {
    return LockSemaphore(semaphore, seconds, std::move(code));
}

}  // namespace QevEngineExtensions
