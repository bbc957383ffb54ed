#pragma once

#include "engine/scene/component.h"
#include "events/listeners/voidable.h"
#include "events/states/bool_state.h"
#include "events/states/number_states.h"
#include "utils/collections/cached_reference.h"

class CanvasGroup;

// The base of an overlay for messages that hang on screen until they are voided. Messages form one game-wide stack that
// outlives overlays and scenes; the overlay created last presents the newest. A concrete overlay overrides
// OnMessageChange and ChangeActivity to draw and to show itself, and calls these versions too.
class HangingFeedback : public Component {
public:
    class Message;

    // `executeBeforeVanish` runs when the message is voided, before the overlay moves on.
    static std::shared_ptr<Message> CreateNewMessage(std::string messageText, Listener<> executeBeforeVanish = {});
    // Drops the voided messages and refreshes the overlay.
    static void UpdateData();
    // True while an overlay on an active object has messages.
    static const IBoolStateObserver& HasSomeActive();

    const IBoolStateObserver& IsFullActive() const { return _isFullActive; }
    void ReallyUpdateData();

protected:
    HangingFeedback() = default;

    void OnCreate() override;
    void OnEnable() override { ReallyUpdateData(); }
    // The message is null when there is none left.
    virtual void OnMessageChange(const std::shared_ptr<Message>& message);
    virtual void ChangeActivity(bool isActive);

    const IValueStateObserver<int>& ActivesCount() const { return _activesCount; }

    BoolState _isFullActive;
    // Holds the link from the overlay's full-active state to the current message's.
    ConditionalEventsCollection _validator;

private:
    CachedReference<std::shared_ptr<Message>> _message;
    IntState _activesCount;
    BoolState _isActive;
};

// As a bool state a message is true until it is voided. As a listener it voids itself.
class HangingFeedback::Message final : public IBoolStateObserver,
                                       public IVoidable,
                                       public IEventTrigger<>,
                                       public std::enable_shared_from_this<Message> {
public:
    explicit Message(std::string text) : message(std::move(text)) {}
    using Watchable::weak_from_this;

    const std::string message;

    bool IsValid() const override { return _isValid; }
    bool Value() const override { return _isValid; }
    // Voiding fires these three in this order, once.
    IEventRegister<>& OnFalseState() const override { return _onFalseState; }
    IEventRegister<bool>& OnChange() const override { return _onChange; }
    IEventRegister<>& OnVoid() const override { return _onVoid; }
    IEventRegister<>& OnTrueState() const override;
    // Follows the overlay's while this is the message on show.
    const IBoolStateObserver& IsFullActive() const { return _isFullActive; }
    std::string ToString() const override { return message; }

    void Void() override;
    void Trigger() override { Void(); }
    // A callback that runs `act`, if any, and then voids the message.
    template <class... T>
    Action<T...> VoidThen(std::type_identity_t<Action<T...>> act) {
        return [act, self = shared_from_this()](const T&... arguments) {
            act(arguments...);
            self->Void();
        };
    }
    void VoidWhen(std::initializer_list<IEventRegister<>*> events);
    // On the unscaled clock.
    void VoidAfterSeconds(float seconds);

    void SetAlphaCanvas(Ref<CanvasGroup> canvas) { _alphaCanvas = canvas; }
    // Throws until a canvas is set.
    float Alpha() const;

private:
    friend class HangingFeedback;

    bool _isValid = true;
    mutable EventSlot<> _onFalseState;
    mutable EventSlot<bool> _onChange;
    mutable EventSlot<> _onVoid;
    BoolState _isFullActive;
    Ref<CanvasGroup> _alphaCanvas;
};
