/*
 * Presents a stack of messages through the observable fields of one overlay. Creating or voiding a
 * message leads to UpdateData, which prunes the stack and hands the rest to the registered
 * overlay. ReallyUpdateData writes the fields, and the links made in OnCreate carry the changes on
 * to ChangeActivity and OnMessageChange. Messages created while there is no overlay wait on the
 * stack until one is created.
 */
#include "utils/animation/hanging_feedback.h"

#include "engine/ui/canvas_group.h"
#include "events/semaphores/fake_event.h"
#include "events/semaphores/state_requester.h"
#include "utils/collections/external_routine.h"

namespace {

struct MessageStack {
    Ref<HangingFeedback> instance;
    // Oldest first, so the back is the message on show.
    std::vector<std::shared_ptr<HangingFeedback::Message>> messages;
    StateRequester hasSomeActive;
};

// The shared pointer is taken by value, so the routine keeps the message alive through the wait.
Routine VoidAfter(std::shared_ptr<IVoidable> voidable, float seconds) {
    co_await RealSeconds(seconds);
    voidable->Void();
}

}  // namespace

std::shared_ptr<HangingFeedback::Message> HangingFeedback::CreateNewMessage(std::string messageText,
                                                                            Listener<> executeBeforeVanish) {
    const auto message = std::make_shared<Message>(std::move(messageText));
    Static<MessageStack>().messages.push_back(message);
    // Registered ahead of UpdateData, so the caller's listener comes before the refresh that drops
    // the message.
    message->OnFalseState().Register(std::move(executeBeforeVanish));
    message->OnFalseState().Register(UpdateData);
    UpdateData();
    return message;
}

void HangingFeedback::UpdateData() {
    MessageStack& stack = Static<MessageStack>();
    // A message may be voided anywhere in the stack. With A, B and C, voiding B leaves C on show,
    // while voiding C brings B back.
    std::erase_if(stack.messages, [](const auto& message) { return !message->IsValid(); });
    if (stack.instance) stack.instance->ReallyUpdateData();
}

const IBoolStateObserver& HangingFeedback::HasSomeActive() { return Static<MessageStack>().hasSomeActive; }

void HangingFeedback::ReallyUpdateData() {
    const auto& messages = Static<MessageStack>().messages;
    _activesCount.Setter(static_cast<int>(messages.size()));
    _isActive.Setter(!messages.empty());
    _message.ChangeReference(messages.empty() ? nullptr : messages.back());
}

void HangingFeedback::OnCreate() {
    MessageStack& stack = Static<MessageStack>();
    // From here on UpdateData refreshes this overlay and no longer an earlier one.
    stack.instance = this;
    stack.hasSomeActive.RequestOn(Owner(), _isActive);
    Synchronize(_isActive, Bind(this, &HangingFeedback::ChangeActivity));
    ReallyUpdateData();
    Synchronize(_message, Bind(this, &HangingFeedback::OnMessageChange));
}

void HangingFeedback::OnMessageChange(const std::shared_ptr<Message>& message) {
    // The link to the previous message is cut first, so that one message at most follows the
    // overlay.
    _validator.Void();
    if (message) Synchronize(_isFullActive, message->_isFullActive, _validator);
}

void HangingFeedback::ChangeActivity(bool isActive) {
    // Set before the link is cut, so that the message on show still gets the change to false.
    _isFullActive.Setter(isActive);
    if (!isActive) _validator.Void();
}

// A message starts out true and never returns to true, so this event has nothing to report.
IEventRegister<>& HangingFeedback::Message::OnTrueState() const { return FakeEvent<>::Instance(); }

void HangingFeedback::Message::Void() {
    // The flag falls before any event fires. UpdateData relies on that to drop the message, and a
    // second call, even from a listener, ends here.
    if (!std::exchange(_isValid, false)) return;
    // The first event takes the message off the stack, which may be its only owner.
    const auto self = shared_from_this();
    _onFalseState.Trigger();
    _onChange.Trigger(false);
    _onVoid.Trigger();
}

void HangingFeedback::Message::VoidWhen(std::initializer_list<IEventRegister<>*> events) {
    for (IEventRegister<>* event : events) {
        // Null events are skipped. The others void the message through its Trigger.
        if (event) event->Register(shared_from_this());
    }
}

void HangingFeedback::Message::VoidAfterSeconds(float seconds) {
    ExternalRoutine::StartRoutine(VoidAfter(shared_from_this(), seconds));
}

float HangingFeedback::Message::Alpha() const { return _alphaCanvas->Alpha(); }
