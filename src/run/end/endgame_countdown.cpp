/*
 * Shows the banner when the message arrives and rewrites its text once a second.
 */
#include "run/end/endgame_countdown.h"

#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "run/messages.h"

REGISTER_TYPE(EndgameCountdown) {
    FIELD(timeLeft);
    FIELD(countdown);
    FIELD(baseText);
}

void EndgameCountdown::OnCreate() {
    AddHandler(Bind(this, [this](const MessageTypes::GameEndCountdown& message) { Begin(message.time); }));
    Owner().SetActive(false);
}

void EndgameCountdown::Begin(int seconds) {
    Owner().SetActive(true);
    timeLeft = seconds;
    Time::SetScale(1);
    // A second message restarts the count. Two routines side by side would both lower timeLeft and
    // run it down twice as fast.
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine EndgameCountdown::CountDown() {
    // Zero is shown too, so 5 gives six texts, from 5 to 0.
    for (; timeLeft >= 0; --timeLeft) {
        countdown->SetText(baseText + std::to_string(timeLeft));
        co_await Seconds(1);
    }
}
