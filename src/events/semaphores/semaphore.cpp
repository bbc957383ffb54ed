/*
 * Counts blocks per key and fires events when the whole goes from free to blocked or back. Block
 * and Release change the list first and then pass through AnnounceInteraction, which calls
 * AnnounceState if the state has changed; Clear goes to AnnounceState directly. Members are not
 * used once the events are out, because a listener may destroy the semaphore.
 */
#include "events/semaphores/semaphore.h"

#include <fmt/format.h>

#include <algorithm>

#include "events/semaphores/semaphore_interection_extentions.h"
#include "events/text_of.h"

Semaphore::Semaphore() = default;
Semaphore::Semaphore(Semaphore&&) noexcept = default;
Semaphore& Semaphore::operator=(Semaphore&&) noexcept = default;
Semaphore::~Semaphore() = default;

bool Semaphore::Block(const RequestKey& key, bool increaseBlock) {
    if (key.IsNull()) return false;
    const bool wasFree = Free();
    const auto held = Find(key);
    // Worked out before push_back, which may invalidate `held`, and kept in a local so that it can
    // be returned even if a listener has destroyed the semaphore.
    const bool isNew = held == _semaphores.end();
    if (isNew) {
        _semaphores.push_back({key, 1});
    } else if (increaseBlock) {
        ++held->Value;
    }
    AnnounceInteraction(wasFree);
    return isNew;
}

void Semaphore::Release(const RequestKey& key) {
    if (key.IsNull() || Free()) return;
    // A key that blocked twice goes from 2 to 1 here and still holds; its next release reaches 0
    // and removes it.
    if (const auto held = Find(key); held != _semaphores.end() && --held->Value == 0) _semaphores.erase(held);
    AnnounceInteraction(false);
}

void Semaphore::Interact(const RequestKey& key, bool block) {
    if (block) {
        Block(key, false);
    } else {
        Release(key);
    }
}

// A key that holds two blocks loses one and so still blocks.
void Semaphore::Toggle(const RequestKey& key) { Interact(key, Find(key) == _semaphores.end()); }

void Semaphore::Clear() {
    if (Free()) return;
    _semaphores.clear();
    AnnounceState();
}

// The leading :: is needed, as the member hides the free function of the same name.
void Semaphore::BlockOn(const IBoolStateObserver& source) { ::BlockOn(*this, source); }

void Semaphore::BlockOn(const IBoolStateObserver& source, Check eventValidation) {
    ::BlockOn(*this, source, std::move(eventValidation));
}

void Semaphore::ReleaseOn(const IBoolStateObserver& source) { ::ReleaseOn(*this, source); }

void Semaphore::ReleaseOn(const IBoolStateObserver& source, Check eventValidation) {
    ::ReleaseOn(*this, source, std::move(eventValidation));
}

std::string Semaphore::ToString() const {
    const char* state = Free() ? "Free" : "Blocked";
    const auto identity = reinterpret_cast<uintptr_t>(this);
    // A key's text may lead back here, as when two semaphores follow each other.
    if (_toStringCount > 0) return fmt::format("**InfinityLoopCondition_{}Semaphore({})**", state, identity);
    ++_toStringCount;
    const std::string entries = JoinTexts(_semaphores, ", ", [](const SemaphoreObject& held) {
        return fmt::format("{}({})", held.Key.ToString(), held.Value);
    });
    --_toStringCount;
    return fmt::format("( [{} Semaphore({}) => {{ {} }}] )", state, identity, entries);
}

std::vector<Semaphore::SemaphoreObject>::iterator Semaphore::Find(const RequestKey& key) {
    return std::ranges::find(_semaphores, key, &SemaphoreObject::Key);
}

// A listener may destroy the semaphore, so these two take hold of the later event before they fire the earlier one.

void Semaphore::AnnounceState() {
    // Read before the events, so OnStateChange reports the same change as the event before it,
    // even if a listener alters the state in between.
    const bool free = Free();
    const Listener<bool> stateChange = _changeStateEvent.AsListener();
    (free ? _releaseEvent : _blockEvent).Trigger();
    stateChange->Trigger(free);
}

void Semaphore::AnnounceInteraction(bool wasFree) {
    const Listener<> interaction = _onInteraction.AsListener();
    // When a second key blocks, both sides are false, so only OnInteraction follows.
    if (wasFree != Free()) AnnounceState();
    interaction->Trigger();
}
