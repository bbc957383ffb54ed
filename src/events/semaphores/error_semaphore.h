#pragma once

#include "events/semaphores/semaphore_interfaces.h"

// The semaphore to hand out where any use is a wiring fault. It is always free and logs an error when it is touched.
class ErrorSemaphore final : public ISemaphore {
public:
    static ISemaphore& Ref();

    bool Free() const override { return true; }
    IEventRegister<>& OnBlock() const override;
    IEventRegister<>& OnRelease() const override;
    IEventRegister<bool>& OnStateChange() const override;

    bool Block(const RequestKey& key, bool increaseBlock = true) override;
    bool BlockButDoNotIncrease(const RequestKey& key) override;
    void Release(const RequestKey& key) override;
    void Interact(const RequestKey& key, bool block) override;
};
