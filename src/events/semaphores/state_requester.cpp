/*
 * Turns a semaphore into a request state by inverting it: blocked means requested, so the
 * semaphore's change event goes out again with its flag negated.
 */
#include "events/semaphores/state_requester.h"

#include <fmt/format.h>

#include "events/semaphores/semaphore_interection_extentions.h"

StateRequester::StateRequester() {
    // The lambda captures the slot's listener, not this. A first block arrives as free = false and
    // leaves as true.
    _semaphore.OnStateChange().Register(
        [inverted = _onStateChange.AsListener()](bool free) { inverted->Trigger(!free); });
}

void StateRequester::RequestOn(const IBoolStateObserver& source, Check validation) {
    _semaphore.BlockOn(source, std::move(validation));
}

void StateRequester::RequestOn(Ref<SceneObject> object, BoolLink additionalCondition) {
    BlockOn(_semaphore, object, std::move(additionalCondition));
}

void StateRequester::IgnoreOn(Ref<SceneObject> object, BoolLink additionalCondition) {
    ReleaseOn(_semaphore, object, std::move(additionalCondition));
}

std::string StateRequester::ToString() const {
    return fmt::format("( {} State => {{ !!{}!! }} )", Requested() ? "Requested" : "False", _semaphore.ToString());
}
