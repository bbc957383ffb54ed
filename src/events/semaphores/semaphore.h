#pragma once

#include <vector>

#include "events/event_slot.h"
#include "events/semaphores/semaphore_interfaces.h"

// A permission that anyone may withhold. Each requester blocks under its own key and releases as often as it blocked;
// the semaphore is free when no key holds it.
//
//     CanMove.Block("Death");    CanMove.Block(this);    CanMove.Release(this);    if (CanMove.Free()) ...
//
// Events fire after the change, inside the call: OnBlock or OnRelease, then OnStateChange, then OnInteraction.
class Semaphore final : public ISemaphore {
public:
    struct SemaphoreObject {
        RequestKey Key;
        int Value;
    };

    Semaphore();
    Semaphore(Semaphore&&) noexcept;
    Semaphore& operator=(Semaphore&&) noexcept;
    ~Semaphore() override;

    bool Free() const override { return _semaphores.empty(); }
    IEventRegister<>& OnBlock() const override { return _blockEvent; }
    IEventRegister<>& OnRelease() const override { return _releaseEvent; }
    IEventRegister<bool>& OnStateChange() const override { return _changeStateEvent; }
    // After every block, and after every release that met a blocked semaphore.
    IEventRegister<>& OnInteraction() const { return _onInteraction; }

    bool Block(const RequestKey& key, bool increaseBlock = true) override;
    bool BlockButDoNotIncrease(const RequestKey& key) override { return Block(key, false); }
    void Release(const RequestKey& key) override;
    void Interact(const RequestKey& key, bool block) override;
    // Releases a key that holds a block, and blocks any other.
    void Toggle(const RequestKey& key);
    // Drops every key. This is not an interaction.
    void Clear();

    // Listens to OnStateChange, and calls the handler at once with Free.
    template <Handler H>
    void RegisterAndStart(H handler) {
        const Listener<bool> listener = ToListener(std::move(handler));
        _changeStateEvent.Register(listener);
        if (listener) listener->Trigger(Free());
    }

    // Blocked while the source is true (BlockOn) or false (ReleaseOn), with the source as the key. When
    // `eventValidation` fails the source is no longer followed, but a block held at that moment stays.
    void BlockOn(const IBoolStateObserver& source);
    void BlockOn(const IBoolStateObserver& source, Check eventValidation);
    void ReleaseOn(const IBoolStateObserver& source);
    void ReleaseOn(const IBoolStateObserver& source, Check eventValidation);

    // Who holds how many blocks, the oldest key first.
    const std::vector<SemaphoreObject>& Semaphores() const { return _semaphores; }
    std::string ToString() const override;

private:
    std::vector<SemaphoreObject>::iterator Find(const RequestKey& key);
    void AnnounceState();
    void AnnounceInteraction(bool wasFree);

    std::vector<SemaphoreObject> _semaphores;
    mutable EventSlot<> _blockEvent;
    mutable EventSlot<> _releaseEvent;
    mutable EventSlot<bool> _changeStateEvent;
    mutable EventSlot<> _onInteraction;
    mutable int _toStringCount = 0;
};
