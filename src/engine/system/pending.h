#pragma once

#include <memory>
#include <optional>

#include "engine/scene/routine.h"

// The answer to a request, which arrives on the main thread at the start of a later frame. Copies share the answer.
// A routine awaits it:
//     const SlotResult result = co_await CloudSlots::Read(slotId);
template <class T>
class Pending {
public:
    bool IsDone() const { return _answer->has_value(); }
    // Throws until it is done.
    const T& Result() const { return _answer->value(); }
    // For the service that answers.
    void Complete(T answer) const { *_answer = std::move(answer); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const {
        Until([answer = _answer] { return answer->has_value(); }).await_suspend(routine);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<std::optional<T>> _answer = std::make_shared<std::optional<T>>();
};
