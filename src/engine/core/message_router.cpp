/*
 * Keeps a type-keyed table of shared services, and delivers messages to handler lists that are
 * keyed by type as well. The static entry points look the router up in that table on each call, so
 * a handler belongs to whichever router is registered at that moment. A stored handler list is
 * never altered, only replaced.
 */
#include "engine/core/message_router.h"

#include "engine/core/statics.h"

namespace {
struct Registry {
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
};
}  // namespace

void ServiceRegistry::Register(std::type_index type, std::shared_ptr<void> service) {
    // A second service of the same type replaces the first.
    Static<Registry>().services[type] = std::move(service);
}

std::shared_ptr<void> ServiceRegistry::Resolve(std::type_index type) {
    const auto& services = Static<Registry>().services;
    const auto entry = services.find(type);
    return entry == services.end() ? nullptr : entry->second;
}

void ServiceRegistry::Reset() { Static<Registry>().services.clear(); }

void MessageRouter::AddHandler(std::type_index type, std::shared_ptr<const CallbackBase> handler, Deliver deliver) {
    // A new list each time: a Raise under way keeps the one that it began with.
    auto handlers = std::make_shared<std::vector<Handler>>();
    auto& current = _handlers[type];
    if (current) {
        for (const Handler& old : *current) {
            // Handlers whose callback tests false are dropped here and nowhere else, so a list can
            // shrink only when its message type gains a handler.
            if (*old.callback) handlers->push_back(old);
        }
    }
    handlers->push_back({std::move(handler), deliver});
    current = std::move(handlers);
}

void MessageRouter::Raise(std::type_index type, const void* message) {
    const auto entry = _handlers.find(type);
    if (entry == _handlers.end()) return;
    for (const auto handlers = entry->second; const Handler& handler : *handlers) {
        handler.deliver(*handler.callback, message);
    }
}

void MessageRouter::AddToCurrent(std::type_index type, std::shared_ptr<const CallbackBase> handler, Deliver deliver) {
    if (const auto router = ServiceRegistry::Resolve<MessageRouter>())
        router->AddHandler(type, std::move(handler), deliver);
}

void MessageRouter::RaiseOnCurrent(std::type_index type, const void* message) {
    // The local pointer keeps the router alive until Raise returns, even if a handler resets the
    // registry.
    if (const auto router = ServiceRegistry::Resolve<MessageRouter>()) router->Raise(type, message);
}
