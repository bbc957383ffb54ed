#pragma once

#include <string>

#include "engine/core/callback.h"

// A game-services account that the player can sign in to. Each call answers exactly once; an error is a text code.
class IPlayCenterService {
public:
    virtual ~IPlayCenterService() = default;

    virtual bool IsConnected() const = 0;
    virtual void Connect(Action<> onSuccess, Action<std::string> onError) = 0;
    virtual void Disconnect(Action<> onSuccess, Action<std::string> onError) = 0;
};
