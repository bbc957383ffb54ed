/*
 * Supplies components that record their hooks, shared by the scene tests. Each hook passes through
 * Note, which writes into the one Journal and then calls onHook, where a test can act in the
 * middle of a hook. Frame hooks go through NoteFrame first, which drops them unless notesFrames is
 * set.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/statics.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

// What the probes have been through, as "Name.hook".
struct Journal {
    std::vector<std::string> lines;

    // Hands the lines over and leaves the journal empty.
    static std::vector<std::string> Take() { return std::exchange(Static<Journal>().lines, {}); }
};

// Not a Component itself, so tests can search for components by an interface.
struct IProbe {
    virtual ~IProbe() = default;
};

// A component that writes its hooks into the journal and lets a test act from inside them.
class Probe : public Component, public IProbe {
public:
    static void Describe(TypeInfo<Probe>& type);

    void Note(const std::string& what);
    void Add(int amount) { number += amount; }
    void Nap(std::optional<double> until) { SleepUntil(until); }
    void WakeUp() { Wake(); }

    int number = 0;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> objects;
    WiredEvent<int> onNumber;
    Action<std::string> onHook;
    // When false, the frame hooks reach neither the journal nor onHook.
    bool notesFrames = false;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void FixedUpdate() override { NoteFrame("fixed"); }
    void Update() override { NoteFrame("update"); }
    void LateUpdate() override { NoteFrame("late"); }
    void NoteFrame(const char* what);
};

class EarlyProbe : public Probe {
public:
    static void Describe(TypeInfo<EarlyProbe>& type);
};
