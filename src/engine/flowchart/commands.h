#pragma once

#include <string>

#include "engine/animation/named_call.h"
#include "engine/animation/tween.h"
#include "engine/core/json.h"
#include "engine/flowchart/flow_command.h"

class SceneObject;
class Speaker;

// The commands that come with flowcharts.

// Shows a line in the dialogue panel and continues when the player has read it.
class Say : public FlowCommand {
public:
    static void Describe(TypeInfo<Say>& type);
    void OnAfterRead();
    const std::string& Text() const { return _text; }
    const Ref<Speaker>& GetSpeaker() const { return _speaker; }

protected:
    // Who says it when it is said; a game's own kind of line may choose then.
    virtual Ref<Speaker> SpeakerNow() const { return _speaker; }

private:
    void OnEnter() override;
    void OnStop() override;

    Ref<Speaker> _speaker;
    std::string _mood;
    std::string _text;
};

// Continues after some scaled seconds.
class Pause : public FlowCommand {
public:
    static void Describe(TypeInfo<Pause>& type);

private:
    void OnEnter() override { ContinueIn(_seconds); }

    float _seconds = 1;
};

// Calls a described method: of `target`, else of the flowchart's own object, else of the first
// such component in the loaded scenes.
class Call : public FlowCommand {
public:
    static void Describe(TypeInfo<Call>& type);
    // Reports a call that makes no sense while its file is read.
    void OnAfterRead() { Resolve(); }
    // As content writes it: "Type.Method".
    const std::string& CallName() const { return _call; }

private:
    void OnEnter() override;
    NamedCall Resolve() const;
    Ref<Object> FindReceiver(const Type& type) const;

    Ref<SceneObject> _target;
    std::string _call;
    Json _with;
};

// Starts another block of the flowchart, and continues when that has finished or, without `wait`, at once.
class RunBlock : public FlowCommand {
public:
    static void Describe(TypeInfo<RunBlock>& type);
    const std::string& BlockName() const { return _block; }

private:
    void OnEnter() override;

    std::string _block;
    bool _wait = true;
};

// Slides an object by some distance, and continues on arrival or, without `wait`, at once.
class Move : public FlowCommand {
public:
    static void Describe(TypeInfo<Move>& type);

private:
    void OnEnter() override;
    void OnStop() override { _slide.Kill(); }

    Ref<SceneObject> _target;
    Vec2 _by{0, 0};
    float _seconds = 1;
    EEase _ease = EEase::InOutSine;
    bool _wait = true;
    Tween _slide;
};
