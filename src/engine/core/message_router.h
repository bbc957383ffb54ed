#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"

// Finds a shared service by its type. A scene's manager fills it when the scene starts and resets it at the end.
namespace ServiceRegistry {
void Register(std::type_index type, std::shared_ptr<void> service);
std::shared_ptr<void> Resolve(std::type_index type);
void Reset();

template <class T>
std::shared_ptr<T> RegisterSingleton() {
    auto service = std::make_shared<T>();
    Register(typeid(T), service);
    return service;
}
// Null when there is none.
template <class T>
std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(Resolve(typeid(T)));
}
}  // namespace ServiceRegistry

// Carries messages between components that do not know each other. A message is any plain record, and its type is
// its address. Handlers run before Raise returns, in the order added, and are never removed one by one.
class MessageRouter {
public:
    using Deliver = void (*)(const CallbackBase& handler, const void* message);

    void AddHandler(std::type_index type, std::shared_ptr<const CallbackBase> handler, Deliver deliver);
    void Raise(std::type_index type, const void* message);

    // The same on the registry's router; without one, nothing happens.
    static void AddToCurrent(std::type_index type, std::shared_ptr<const CallbackBase> handler, Deliver deliver);
    static void RaiseOnCurrent(std::type_index type, const void* message);

private:
    struct Handler {
        std::shared_ptr<const CallbackBase> callback;
        Deliver deliver;
    };
    std::unordered_map<std::type_index, std::shared_ptr<const std::vector<Handler>>> _handlers;
};

//     AddHandler(Bind(this, &Hud::OnEnemyDeath));        RaiseMessage(EnemyDeath{position});
template <class Message>
void AddHandler(Action<Message> handler) {
    MessageRouter::AddToCurrent(
        typeid(Message), std::make_shared<Action<Message>>(std::move(handler)),
        [](const CallbackBase& callback, const void* message) {
            static_cast<const Action<Message>&>(callback)(*static_cast<const Message*>(message));
        });
}

template <class Message>
void RaiseMessage(const Message& message) {
    MessageRouter::RaiseOnCurrent(typeid(Message), &message);
}
