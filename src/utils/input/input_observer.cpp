/*
 * Polls inputs while their group is free and passes the readings through two flags. _readedState
 * follows the raw input, and its changes drive _state, the one outsiders see, unless the press is
 * being ignored.
 */
#include "utils/input/input_observer.h"

#include "engine/input/input.h"

InputGroup::InputGroup(Ref<Component> host, InputGroup* parent) : UpdaterOnDemand(host) {
    if (parent) _canUpdate.ReleaseOn(parent->_canUpdate);
}

InputObserver::InputObserver(InputGroup& group, bool ignoreFirstEventIfAlreadyTrue)
    : _group(Watch(group)), _ignoreFirstEventIfAlreadyTrue(ignoreFirstEventIfAlreadyTrue) {
    _readedState.OnTrueState().Register(Bind(this, &InputObserver::TriggerOnTrueReadedState));
    _readedState.OnFalseState().Register(Bind(this, &InputObserver::TriggerOnFalseReadedState));
    // A block acts as a release, so a held key does not leave the flag true while nothing polls
    // it.
    group.CanUpdate().OnBlock().Register(Bind(this, [this] { _readedState.SetValue(false); }));
}

bool InputObserver::Update(float /*delta*/) {
    if (_group.expired() || !_group.lock()->CanUpdate().Free()) return false;
    _readedState.SetValue(CheckInput());
    return true;
}

void InputObserver::Start() { RegisterOnTrue(_group.lock()->CanUpdate(), Bind(this, &InputObserver::OnUpdateEnable)); }

void InputObserver::OnUpdateEnable() {
    _ignoreNextEvent = _ignoreFirstEventIfAlreadyTrue && CheckInput();
    _group.lock()->RequestUpdate(*this);
}

void InputObserver::TriggerOnTrueReadedState() {
    if (!_ignoreNextEvent) _state.SetValue(true);
}

void InputObserver::TriggerOnFalseReadedState() {
    // The release of an ignored press only clears the mark: a key held through a resume is
    // skipped, and its next press gets through.
    if (!std::exchange(_ignoreNextEvent, false)) _state.SetValue(false);
}

EngineKeyInputObserver::EngineKeyInputObserver(InputGroup& group, EKey keyCode, bool ignoreFirstEventIfAlreadyTrue)
    : InputObserver(group, ignoreFirstEventIfAlreadyTrue), _keyCode(keyCode) {
    // The base constructor could not reach this class's CheckInput, which also needs _keyCode to
    // be set.
    Start();
}

bool EngineKeyInputObserver::CheckInput() { return Input::GetKey(_keyCode); }
