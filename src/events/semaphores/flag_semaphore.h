#pragma once

#include <map>
#include <vector>

#include "events/event_slot.h"
#include "events/request_key.h"
#include "events/watchable.h"

class IFlagSemaphore {
public:
    virtual ~IFlagSemaphore() = default;
    // (name, true) when a name gets its first holder, (name, false) when it loses its last.
    virtual IEventRegister<std::string, bool>& OnChangeState() const = 0;
    virtual void Lock(std::string lockName, const RequestKey& activator) = 0;
    virtual void Release(std::string lockName, const RequestKey& releaser) = 0;
    virtual bool Locked(const std::string& lockName) const = 0;
    virtual void Clear() = 0;
};

// A set of named locks. A name is locked while it has a holder; a holder holds it once, however often it locks. During
// the event that announces its release a name still reads as locked.
class FlagSemaphore final : public IFlagSemaphore, public Watchable {
public:
    FlagSemaphore() = default;
    template <Handler H>
    explicit FlagSemaphore(H changeAct) {
        _changeStateEvent.Register(std::move(changeAct));
    }

    IEventRegister<std::string, bool>& OnChangeState() const override { return _changeStateEvent; }
    void Lock(std::string lockName, const RequestKey& activator) override;
    void Release(std::string lockName, const RequestKey& releaser) override;
    bool Locked(const std::string& lockName) const override { return _activators.contains(lockName); }
    // Announces the release of every name, then forgets them all, also those that listeners have locked meanwhile.
    void Clear() override;

private:
    // False when a listener has destroyed the semaphore.
    bool AnnounceRelease(const std::string& lockName);

    std::map<std::string, std::vector<RequestKey>> _activators;
    mutable EventSlot<std::string, bool> _changeStateEvent;
};
