#pragma once

#include "events/states/bool_state_view.h"

// Bool states that turn once, after scaled seconds. The delay cannot be cancelled: listeners hear it end even when the
// object has gone meanwhile.

class TrueAfterSeconds final : public BoolStateView {
public:
    explicit TrueAfterSeconds(float defaultBubbleTime);
};

class FalseAfterSeconds final : public BoolStateView {
public:
    explicit FalseAfterSeconds(float defaultBubbleTime);
};
