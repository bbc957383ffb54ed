#pragma once

#include <string>

#include "engine/core/callback.h"

// A store of texts by key in somebody's cloud. It has nothing to do with the publisher's save slot. An error is a text
// code.
class ICloudService {
public:
    virtual ~ICloudService() = default;

    virtual void Warmup() = 0;
    virtual bool IsConnected() const = 0;
    virtual void Connect(Action<> onSuccess, Action<std::string> onError) = 0;
    virtual void Synchronize() = 0;
    virtual void Synchronize(Action<> onSuccess, Action<std::string> onError) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Empty for a key that was never set.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void RemoveAllKeys() = 0;
};
