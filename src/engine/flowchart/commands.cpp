/*
 * Describes the flowchart commands' fields to content and carries the commands out. OnEnter starts
 * a command, and Continue hands control on: at once, from a callback given to the panel or another
 * block, or after a time through ContinueIn. OnStop ends what a command may have left running.
 */
#include "engine/flowchart/commands.h"

#include "engine/animation/tweens.h"
#include "engine/flowchart/dialogue_panel.h"
#include "engine/flowchart/flowchart.h"
#include "engine/flowchart/speaker.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"

REGISTER_TYPE(Say) {
    BASE(FlowCommand);
    FIELD_AS("speaker", _speaker);
    FIELD_AS("mood", _mood);
    FIELD_AS("text", _text);
}

void Say::OnAfterRead() {
    // A mood without a speaker is refused too.
    if (!_mood.empty() && !(_speaker && _speaker->HasMood(_mood))) throw JsonError("the speaker has no mood " + _mood);
}

void Say::OnEnter() { DialoguePanel::Get()->Show(SpeakerNow(), _mood, _text, Bind(this, &Say::Continue)); }

void Say::OnStop() {
    if (const auto panel = DialoguePanel::Active()) panel->Dismiss();
}

REGISTER_TYPE(Pause) {
    BASE(FlowCommand);
    FIELD_AS("seconds", _seconds);
}

REGISTER_TYPE(Call) {
    BASE(FlowCommand);
    FIELD_AS("target", _target);
    FIELD_AS("call", _call);
    FIELD_AS("with", _with);
}

void Call::OnEnter() {
    // Resolved afresh on each entry; OnAfterRead discards its result and serves only as a check.
    const NamedCall call = Resolve();
    const Ref<Object> receiver = FindReceiver(*call.Receiver());
    if (!receiver) throw std::runtime_error("Nothing is there to take the call " + _call);
    call.Invoke(*receiver);
    Continue();
}

NamedCall Call::Resolve() const {
    Reader reader(Reader::Rules::Content);
    return NamedCall(_call, _with, reader);
}

Ref<Object> Call::FindReceiver(const Type& type) const {
    // A destroyed target is not empty, so following it throws instead of letting the call reach
    // some other receiver.
    if (!_target.IsEmpty()) return FindByPath(*_target, "", &type);
    if (const auto own = FindByPath(Chart().Owner(), "", &type)) return own;
    for (const auto& component : FindComponents<Component>()) {
        if (component->GetType().Is(type)) return component;
    }
    return {};
}

REGISTER_TYPE(RunBlock) {
    BASE(FlowCommand);
    FIELD_AS("block", _block);
    FIELD_AS("wait", _wait);
}

void RunBlock::OnEnter() {
    const bool started = Chart().ExecuteBlockThen(_block, _wait ? Bind(this, &RunBlock::Continue) : nullptr);
    // When a started block is awaited, the bound callback continues; doing it here as well would
    // continue twice.
    if (!started || !_wait) Continue();
}

REGISTER_TYPE(Move) {
    BASE(FlowCommand);
    FIELD_AS("target", _target);
    FIELD_AS("by", _by);
    FIELD_AS("seconds", _seconds);
    FIELD_AS("ease", _ease);
    FIELD_AS("wait", _wait);
}

void Move::OnEnter() {
    // The goal is fixed from the position on entry: from x = 3, a `by` of 2 ends at 5, and a
    // second run at 7.
    _slide = TweenLocalPosition(_target, _target->LocalPosition() + ToVec3(_by), _seconds);
    // Keeps the slide on scaled time, as the wait below is.
    _slide.SetEase(_ease).SetIgnoreTimeScale(false);
    if (!_wait) return Continue();
    // By the clock and not by the slide, which never completes if its object is destroyed on the way.
    ContinueIn(_seconds);
}
