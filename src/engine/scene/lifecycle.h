#pragma once

#include <array>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "engine/scene/component.h"

// Takes components through their lives (created, enabled, started, updated, disabled, destroyed) in the order that
// the game relies on. The frame loop and the scene objects use it; game code does not.
class Lifecycle {
public:
    // Brings an object and its children in line with their flags, calling the hooks that this takes.
    void RefreshActivity(SceneObject& object);
    void Refresh(Component& component);
    // The order of updates has to be worked out again, from the hierarchy.
    void MarkOrderChanged() { _staleHooks = 0xff; }
    // The object has a new parent: its components go after the others of their priority.
    void MarkMoved(const SceneObject& object);

    void RunStarts();
    void RunFixedUpdates() { RunHook(_fixed, &Component::FixedUpdate); }
    void RunUpdates() { RunHook(_update, &Component::Update); }
    void RunLateUpdates() { RunHook(_late, &Component::LateUpdate); }
    void RunGui() { RunHook(_gui, &Component::OnGui); }
    // Whether any component has a developer panel to draw.
    bool HasGui();

    void Sleep(Component& component, std::optional<double> time, bool unscaled);
    void Wake(Component& component);
    // Wakes those whose time has come. The frame loop calls it at the start of each frame.
    void WakeDue();

    void DestroyLater(ObjectId object, float delay);
    void RunDestruction();
    // Disables and destroys all components of a tree. The caller then deletes it.
    void Dismantle(SceneObject& object);

private:
    using Components = std::vector<Ref<Component>>;
    struct HookList {
        Component::Hook hook;
        Components components{};  // By priority; asleep ones may stay listed.
        Components joining{};     // Woken while unlisted, or moved.
    };
    struct Doomed {
        ObjectId object;
        double time;
    };
    struct Sleeper {
        double time;
        uint32_t sleep;
        Ref<Component> component;
        bool operator>(const Sleeper& other) const { return time > other.time; }
    };
    using Sleepers = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>>;

    void SpreadActivity(SceneObject& object, Components& affected);
    void Create(Component& component);
    void DestroyNow(Object& object);
    void NotifyDestroyed(Component& component);
    void RefreshOrder(HookList& list);
    // Where one of this priority goes, if that is near the end.
    static std::optional<Components::iterator> PlaceAtTheBack(Components& components, int priority);
    void RunHook(HookList& list, void (Component::*hook)());

    HookList _fixed{Component::FixedHook};
    HookList _update{Component::UpdateHook};
    HookList _late{Component::LateHook};
    HookList _gui{Component::GuiHook};
    std::array<HookList*, 4> Lists() { return {&_fixed, &_update, &_late, &_gui}; }
    Components _joining;
    std::vector<ObjectId> _movers;
    uint8_t _staleHooks = 0;
    // Those that came to life since the last starts, by priority and then in the order they came.
    Components _unstarted;
    // A stack, shared by nested activations, so that waking a pooled object allocates nothing.
    Components _affected;
    std::vector<Doomed> _doomed;
    // On the scaled clock and on the unscaled one, soonest first.
    std::array<Sleepers, 2> _sleepers;
};
