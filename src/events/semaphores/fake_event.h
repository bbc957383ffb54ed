#pragma once

#include "engine/core/statics.h"
#include "events/event_register.h"

// The register to hand out for an event that never fires. It keeps nothing, and unregistering always succeeds.
template <class... A>
class FakeEvent final : public IEventRegister<A...> {
public:
    static IEventRegister<A...>& Instance() { return Static<FakeEvent>(); }

private:
    void Add(size_t, std::shared_ptr<IListener>) override {}
    bool Remove(size_t, const IListener*) override { return true; }
};
