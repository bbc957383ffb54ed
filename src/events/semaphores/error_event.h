#pragma once

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "events/event_register.h"
#include "events/text_of.h"
#include "events/value_equality.h"

// The event to hand out where any use is a wiring fault. It keeps nothing and logs an error each time it is touched.
template <class... A>
requires(sizeof...(A) <= 1) class ErrorEvent final : public IEvent<A...> {
public:
    static IEvent<A...>& Ref() { return Static<ErrorEvent>(); }

    bool IsValid() const override { return true; }
    void Trigger(const A&... argument) override {
        if constexpr (sizeof...(A) == 0) {
            Log::Error("ERROR event has been triggered");
        } else {
            Log::Error("ERROR event has been triggered with parameter T({})",
                       IsNullReference(argument) ? "" : TextOf(argument)...);
        }
    }

private:
    void Add(size_t, std::shared_ptr<IListener> listener) override { Report(listener.get(), "Register"); }
    bool Remove(size_t, const IListener* listener) override {
        Report(listener, "Unregister");
        return true;
    }
    static void Report(const IListener* listener, const char* use) {
        Log::Error("{} {} in a ERROR event", listener ? listener->ToString() : "", use);
    }
};
