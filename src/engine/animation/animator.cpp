/*
 * Steps the enabled animators once per frame and writes the resulting pose to their objects. A
 * step first looks for a transition, then advances time, announces a newly entered state, makes
 * the clip's timed calls and, if one is due, shows a pose. Poses are built from the rest pose, the
 * controller's own pose, the current clip and the parameter-driven tracks, in that order. Each
 * change of state raises _entries, by which code that has just run callbacks can tell that the
 * state is no longer the one it began with.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/drift_hold.h"
#include "engine/animation/pose_writer.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Animator) {
    FIELD_AS("controller", _controller);
    FIELD_AS("speed", _speed);
    FIELD_AS("unscaledTime", _unscaledTime);
    FIELD_AS("framesPerSecond", _framesPerSecond);
    FIELD_AS("posePhase", _posePhase);
    FIELD_AS("onStateEntered", _onStateEntered);
    FIELD_AS("restPose", _restPose);
    METHOD(Play);
    METHOD(SetTrigger);
    METHOD(SetSpeed);
    METHOD(SetController);
}

// The enabled animators, in the order they were enabled.
struct RunningAnimators {
    std::vector<Ref<Animator>> animators;

    void Step() {
        // Disabled animators leave the list here rather than in OnDisable. One that is switched
        // off and on again between steps is still marked as listed, keeps its place and is not
        // added twice.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) animator->_isListed = animator->IsActiveAndEnabled();
            return !animator || !animator->_isListed;
        });
        // By index: an animator that another one switches on is posed in this same frame.
        for (size_t i = 0; i < animators.size(); ++i) {
            // A copy, because an animator enabled during the step is appended and may move the
            // list's storage.
            const Ref<Animator> animator = animators[i];
            if (animator && animator->IsActiveAndEnabled()) Guarded(animator.Id(), [&] { animator->Step(); });
        }
    }
};

namespace {

const FrameHook stepAnimators(Phase::Animation, 1, [] { Static<RunningAnimators>().Step(); });

bool Holds(const AnimatorTransition::Condition& condition, float parameter) {
    using ETest = AnimatorTransition::Condition::ETest;
    switch (condition.test) {
        case ETest::Equal: return parameter == condition.value;
        case ETest::NotEqual: return parameter != condition.value;
        case ETest::Less: return parameter < condition.value;
        case ETest::Greater: return parameter > condition.value;
    }
    return false;
}

bool Includes(const std::vector<int>& states, int state) { return std::ranges::find(states, state) != states.end(); }

}  // namespace

// Defined here because destroying the owned behaviours needs the full StateBehaviour type, which
// the header only declares.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    if (!std::exchange(_isListed, true)) Static<RunningAnimators>().animators.push_back(this);
}

void Animator::OnDisable() {
    if (!Owner().IsActive()) Rewind();
}

void Animator::Rewind() {
    _parameters.clear();
    Enter(0, 0, 0);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (controller == _controller) return;
    // The name is read while the old controller is still set, because the same state may have
    // another number in the new one.
    const std::string state = CurrentState();
    const Ref<AnimatorController> old = _controller;
    // Must come before the swap: putting the objects back at rest may need the old controller's
    // properties.
    Rebind();
    _controller = controller;

    const bool areKin = old && controller && old->Root() == controller->Root();
    const auto sameState = areKin ? controller->Graph().FindState(state) : std::nullopt;
    if (!sameState) return Rewind();
    _state = *sameState;
    // Counted as an entry so that a step in progress stops its calls and the new pose is shown at
    // once. _isEntering is left alone, so the state is not announced again.
    ++_entries;
    // Only the parameters of the common base are sure to have the same numbers in both.
    _parameters.resize(controller->Root()->Graph().parameters.size());
}

// Puts the animated properties back at rest and forgets the binding; the next ShowPose makes a new
// one. A rest pose without a writer comes from a copied object, and a temporary writer restores
// it.
void Animator::Rebind() {
    if (const auto writer = std::exchange(_writer, nullptr)) {
        writer->Write(std::exchange(_restPose, {}));
    } else if (_controller && !_restPose.empty()) {
        PoseWriter(Owner(), _controller->Graph().properties, _restPose).Write(_restPose);
        _restPose.clear();
    }
    _pose.clear();
    _fadeLeft = 0;
}

void Animator::SetFloat(const std::string& name, float value) { SetParameter(name, {value, false}); }
void Animator::SetTrigger(const std::string& name) { SetParameter(name, {1, true}); }

void Animator::SetParameter(const std::string& name, Parameter parameter) {
    const auto index = _controller ? _controller->Graph().FindParameter(name) : std::nullopt;
    if (!index) return;
    // The list is empty after a rewind, so it grows to the controller's count first. Parameters
    // not yet set are 0.
    _parameters.resize(_controller->Graph().parameters.size());
    _parameters[*index] = parameter;
}

float Animator::GetFloat(const std::string& name) const {
    const auto index = _controller ? _controller->Graph().FindParameter(name) : std::nullopt;
    return index ? ParameterValue(*index) : 0;
}

float Animator::ParameterValue(int index) const {
    return index < std::ssize(_parameters) ? _parameters[index].value : 0;
}

void Animator::PlayFrom(const std::string& state, float normalizedTime) {
    if (!_controller) return;
    const AnimatorGraph& graph = _controller->Graph();
    const auto index = graph.FindState(state);
    if (!index) return Log::ErrorOnce(fmt::format("{} has no state \"{}\"", _controller->DebugName(), state));
    // Half of a clip of 2 seconds starts at time 1. There is no fade, so the pose jumps.
    Enter(*index, normalizedTime * graph.clips[*index].length, 0);
}

bool Animator::HasState(const std::string& state) const { return _controller && _controller->Graph().FindState(state); }
bool Animator::HasParameter(const std::string& name) const {
    return _controller && _controller->Graph().FindParameter(name);
}
std::string Animator::CurrentState() const { return Clip() ? Clip()->name : ""; }
// A state without length counts as over at once. In a looping clip of 2 seconds, time 3 gives 1.5.
float Animator::NormalizedTime() const { return Clip() && Clip()->length > 0 ? _time / Clip()->length : 1; }

const AnimationClip* Animator::Clip() const {
    return _controller && !_controller->Graph().clips.empty() ? &_controller->Graph().clips[_state] : nullptr;
}

// Makes a behaviour when it is first asked for and keeps one per type, so states that carry the
// same type share the instance, also after a change of controller.
StateBehaviour* Animator::FindBehaviour(const std::type_info& type) {
    for (const auto& behaviour : _behaviours) {
        if (const StateBehaviour& made = *behaviour; typeid(made) == type) return behaviour.get();
    }
    if (!_controller) return nullptr;
    for (const AnimationClip& clip : _controller->Graph().clips) {
        for (const Type* carried : clip.behaviours) {
            if (*carried->id != type) continue;
            std::unique_ptr<Object> made(carried->newObject ? carried->newObject() : nullptr);
            // Checked before ownership moves on, so an object of the wrong type is freed when this
            // throws. A type that cannot be created ends here too.
            if (!dynamic_cast<StateBehaviour*>(made.get()))
                throw std::runtime_error(carried->name + " is no StateBehaviour");
            return _behaviours.emplace_back(static_cast<StateBehaviour*>(made.release())).get();
        }
    }
    return nullptr;
}

void Animator::Enter(int state, float time, float fade) {
    _state = state;
    _time = time;
    _isEntering = true;
    ++_entries;
    // The last computed pose includes any fade still under way, so an interrupted fade goes on
    // from there without a jump. Before the first pose there is nothing to fade from.
    _fadeFrom = _pose;
    _fadeTime = _fadeLeft = _pose.empty() ? 0 : fade;
}

// Calls and listeners may play another state, swap the controller or deactivate the object at any point of a step.
void Animator::Step() {
    if (!_controller) return;
    if (Clip()) {
        // A negative speed counts as 0, so time does not run backwards.
        const float delta = (_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(_speed, 0.f);
        // A state that was just played is announced before a transition may leave it.
        if (!_isEntering) TakeTransition();
        const unsigned entries = _entries;
        // MakeCalls leaves out its start time, so on entry the start moves a hair back and a call
        // at exactly 0 is still made.
        const float from = _isEntering ? std::nextafter(_time, -1.f) : _time;
        _time += delta;
        _fadeLeft -= delta;
        // The flag is cleared before the announcement, so a listener that plays another state sets
        // it again and that state is announced in the next step.
        if (std::exchange(_isEntering, false)) AnnounceEntry();
        // After such a change _time belongs to the new state and no longer fits `from`.
        if (entries == _entries) MakeCalls(from, _time);
    }
    if (_controller && IsActiveAndEnabled() && IsPoseDue()) ShowPose();
}

bool Animator::IsPoseDue() {
    if (_framesPerSecond <= 0) return true;
    const float now = _unscaledTime ? Time::UnscaledNow() : Time::Now();
    // At a rate of 10, time 1.23 is in step 12 and the next pose comes at 1.3. A phase of 0.5
    // moves that change of step to 1.25.
    const auto step = static_cast<int64_t>(std::floor(now * _framesPerSecond - _posePhase));
    const bool drifts = step != _poseStep && !DriftHold::IsHolding();
    const bool due = drifts || _entries != _posedEntries || _pose.empty() || _fadeLeft > 0;
    // Noted even when no pose is due, so a step that passes during a hold is dropped and not made
    // up for afterwards.
    _poseStep = step;
    _posedEntries = _entries;
    return due;
}

void Animator::TakeTransition() {
    // The first open transition in the controller's order wins, so at most one is taken per step.
    for (const AnimatorTransition& transition : _controller->Graph().transitions) {
        if (!IsOpen(transition)) continue;
        for (const auto& condition : transition.conditions) {
            // Uses up just the triggers this transition tested; others stay set for a later one.
            if (IsTrigger(condition.parameter)) _parameters[condition.parameter] = {};
        }
        return Enter(transition.to, 0, transition.fade);
    }
    if (Clip()->next && NormalizedTime() >= 1) Enter(*Clip()->next, 0, AnimatorTransition::DefaultFade);
}

bool Animator::IsTrigger(int parameter) const {
    return parameter < std::ssize(_parameters) && _parameters[parameter].isTrigger;
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    // An empty `from` means any state, apart from those in `except`.
    if (!transition.from.empty() && !Includes(transition.from, _state)) return false;
    if (Includes(transition.except, _state)) return false;
    bool isTriggered = false;
    for (const auto& condition : transition.conditions) {
        if (!Holds(condition, ParameterValue(condition.parameter))) return false;
        isTriggered |= IsTrigger(condition.parameter);
    }
    // A lasting condition would otherwise restart its own state in every frame.
    if (transition.from.empty() && transition.to == _state && !isTriggered) return false;
    // Exit time is counted in clip lengths: 0.5 in a clip of 2 seconds opens the transition after
    // 1 second.
    return NormalizedTime() >= transition.exitTime;
}

void Animator::AnnounceEntry() {
    // Looked up once, so listeners get the name of the state that was entered even if a behaviour
    // has already played another.
    const AnimationClip& clip = *Clip();
    for (const Type* type : clip.behaviours) {
        if (StateBehaviour* behaviour = FindBehaviour(*type->id)) behaviour->OnStateEnter(*this);
    }
    _onStateEntered.Invoke(clip.name);
}

// Makes the calls after `from` and up to `to`, lap by lap. In a loop of 2 seconds, a step from
// 1.75 to 2.75 reaches a call at 0.5 in lap 1, at time 2.5. A long step makes the calls of each
// lap it crosses.
void Animator::MakeCalls(float from, float to) {
    const AnimationClip& clip = *Clip();
    if (clip.calls.empty()) return;
    const bool loops = clip.loops && clip.length > 0;
    const unsigned entries = _entries;
    const int lastLap = loops ? FloorToInt(to / clip.length) : 0;
    // On entry `from` lies just below 0 and would otherwise round down to lap -1.
    for (int lap = loops ? FloorToInt(std::max(from, 0.f) / clip.length) : 0; lap <= lastLap; ++lap) {
        for (const AnimationCall& call : clip.calls) {
            const float time = static_cast<float>(lap) * clip.length + call.time;
            // Once a call has entered another state, the remaining calls of this one are skipped.
            if (time <= from || time > to || entries != _entries) continue;
            const Ref<Object> target = FindByPath(Owner(), call.path, call.call.Receiver());
            if (target) Guarded(target.Id(), [&] { call.call.Invoke(*target); });
        }
    }
}

void Animator::ShowPose() {
    const AnimatorGraph& graph = _controller->Graph();
    if (!_writer) {
        _writer = std::make_shared<PoseWriter>(Owner(), graph.properties, _restPose);
        _basePose = _restPose;
        for (size_t i = 0; i < graph.properties.size(); ++i) {
            // Clip keys are applied to this base, so a place posed by the controller is what the
            // clip moves relative to.
            if (const auto posed = graph.properties[i].posed)
                _basePose[i] = graph.properties[i].Apply(*posed, _restPose[i]);
        }
    }

    // Starting afresh from the base returns a property that the current clip does not key to its
    // base value.
    _pose = _basePose;
    const auto play = [&](const std::vector<AnimationTrack>& tracks, float time) {
        for (const auto& [index, curve] : tracks)
            _pose[index] = graph.properties[index].Apply(curve.Evaluate(time), _basePose[index]);
    };
    if (const AnimationClip* clip = Clip())
        play(clip->tracks, clip->loops && clip->length > 0 ? Repeat(_time, clip->length) : _time);
    // Here the parameter's value takes the place of time. These tracks come after the clip, so
    // they win where both key the same property.
    for (const DrivenTracks& driven : graph.driven) play(driven.tracks, ParameterValue(driven.parameter));
    if (_fadeLeft > 0) FadePose();

    // A copy, since switching a child on or off runs its hooks.
    const auto writer = _writer;
    writer->Write(_pose);
}

void Animator::FadePose() {
    const auto& properties = _controller->Graph().properties;
    for (size_t i = 0; i < properties.size(); ++i) {
        // Flags, integers and choices have no sensible middle and take the new state's value at
        // once.
        if (!properties[i].IsSmooth()) continue;
        const bool isAngle = properties[i].kind == AnimatedProperty::EKind::Rotation;
        // With 0.1 of 0.4 seconds left, going from 10 to 20 shows 20 - 10 * 0.25 = 17.5. Angles
        // take the short way round, so 350 to 10 turns by 20. _fadeTime is above 0 here, as a fade
        // is only left when one was set.
        _pose[i] += (isAngle ? DeltaAngle(_pose[i], _fadeFrom[i]) : _fadeFrom[i] - _pose[i]) * _fadeLeft / _fadeTime;
    }
}
