#pragma once

#include "engine/input/controls.h"
#include "events/semaphores/semaphore.h"
#include "events/states/bool_state.h"
#include "utils/animation/updater_on_demand.h"

// Input observers that are paused together. Groups form a tree: blocking one pauses those below it too.
class InputGroup : public UpdaterOnDemand {
public:
    // The observers are polled by routines of the host.
    explicit InputGroup(Ref<Component> host, InputGroup* parent = nullptr);

    ISemaphore& CanUpdate() { return _canUpdate; }

private:
    Semaphore _canUpdate;
};

// A polled input as an observable flag. While its group is blocked it is false and is not polled.
class InputObserver : public IBoolStateObserver, public IUpdatableOnDemand {
public:
    InputObserver(const InputObserver&) = delete;

    bool Value() const override { return _state.Value(); }
    IEventRegister<bool>& OnChange() const override { return _state.OnChange(); }
    IEventRegister<>& OnTrueState() const override { return _state.OnTrueState(); }
    IEventRegister<>& OnFalseState() const override { return _state.OnFalseState(); }
    bool Update(float delta) override;

protected:
    // With `ignoreFirstEventIfAlreadyTrue`, a press that is under way when polling starts or resumes is not reported.
    InputObserver(InputGroup& group, bool ignoreFirstEventIfAlreadyTrue);
    // A subclass's constructor calls this last.
    void Start();
    virtual bool CheckInput() = 0;

private:
    void OnUpdateEnable();
    void TriggerOnTrueReadedState();
    void TriggerOnFalseReadedState();

    BoolState _readedState;
    BoolState _state;
    std::weak_ptr<InputGroup> _group;
    bool _ignoreFirstEventIfAlreadyTrue;
    bool _ignoreNextEvent = false;
};

// True while a key is held.
class EngineKeyInputObserver final : public InputObserver {
public:
    EngineKeyInputObserver(InputGroup& group, EKey keyCode, bool ignoreFirstEventIfAlreadyTrue);

private:
    bool CheckInput() override;

    EKey _keyCode;
};
