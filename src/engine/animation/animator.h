#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class AnimatorController;
class PoseWriter;
class StateBehaviour;
struct AnimationClip;
struct AnimatorTransition;

// Plays the clips of a controller on its object and that object's children, and moves from state to state as the
// parameters say (see docs/animation.md). Deactivating the object clears state and parameters; merely disabling the
// component holds them. Whatever is set or played in between counts when the animator next runs.
class Animator : public Component {
public:
    static void Describe(TypeInfo<Animator>& type);
    Animator();
    ~Animator() override;

    Ref<AnimatorController> Controller() const { return _controller; }
    // Between controllers that share a base, the state, its time and the parameters carry over.
    void SetController(Ref<AnimatorController> controller);

    // A parameter that the controller does not use is ignored, and reads as 0.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    // True until a transition has used it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }

    // Plays a state from its start, even if it is playing. An unknown state is logged.
    void Play(const std::string& state) { PlayFrom(state, 0); }
    // The same from a point between 0 and 1.
    void PlayFrom(const std::string& state, float normalizedTime);
    bool HasState(const std::string& state) const;
    // Whether a transition of the controller reads this parameter.
    bool HasParameter(const std::string& name) const;
    // Empty without a controller.
    std::string CurrentState() const;
    // 1 at the end of the clip, and counting on from there.
    float NormalizedTime() const;

    // Motion shown for its own sake, such as a menu's drifting planets, may be posed fewer times a second than frames
    // are drawn: a screen whose other parts stand still then draws only the frames that pose. 0 poses every frame.
    // Every animator of one rate and phase poses on the same frames, and a change of state is posed at once. The
    // phase, a part of a pose's time, lets two large ones pose on different frames, so that no frame draws both.
    float FramesPerSecond() const { return _framesPerSecond; }
    void SetFramesPerSecond(float rate, float phase = 0) {
        _framesPerSecond = rate;
        _posePhase = phase;
    }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Raised with a state's name on the animator's first step in that state.
    WiredEvent<std::string>& OnStateEntered() { return _onStateEntered; }
    // This animator's instance of a behaviour; empty when no state of the controller carries it.
    template <class T>
    Ref<T> GetBehaviour() {
        return static_cast<T*>(FindBehaviour(typeid(T)));
    }

    // Looks the animated objects up again, after children were added or replaced.
    void Rebind();

private:
    friend struct RunningAnimators;
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Step();
    void Rewind();
    void Enter(int state, float time, float fade);
    void TakeTransition();
    bool IsOpen(const AnimatorTransition& transition) const;
    void AnnounceEntry();
    void MakeCalls(float from, float to);
    bool IsPoseDue();
    void ShowPose();
    void FadePose();
    void SetParameter(const std::string& name, Parameter parameter);
    float ParameterValue(int index) const;
    bool IsTrigger(int parameter) const;
    const AnimationClip* Clip() const;
    StateBehaviour* FindBehaviour(const std::type_info& type);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaledTime = false;
    float _framesPerSecond = 0;
    float _posePhase = 0;
    WiredEvent<std::string> _onStateEntered;
    // What the animated properties were before any clip touched them. It is a described field so that the copy of an
    // object in mid-stride finds its way back to rest.
    std::vector<float> _restPose;

    std::shared_ptr<PoseWriter> _writer;
    std::vector<Parameter> _parameters;
    std::vector<std::unique_ptr<StateBehaviour>> _behaviours;
    std::vector<float> _basePose;  // the rest pose with the controller's own laid over it
    std::vector<float> _pose;
    std::vector<float> _fadeFrom;
    int _state = 0;
    float _time = 0;
    float _fadeTime = 0;
    float _fadeLeft = 0;
    // Counts entries, so that a step notices when a callback has played another state.
    unsigned _entries = 0;
    unsigned _posedEntries = 0;
    int64_t _poseStep = -1;  // Of the clock, in steps of the rate, when last posed.
    bool _isEntering = true;
    bool _isListed = false;
};
