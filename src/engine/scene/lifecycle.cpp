#include "engine/scene/lifecycle.h"

#include <span>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reflection/type.h"
#include "engine/scene/world.h"

namespace {
// Stable, so hierarchy order breaks ties. Most lists are in order already, and then nothing is allocated.
void SortByPriority(std::span<Ref<Component>> components) {
    const auto priority = [](const Ref<Component>& component) { return component->GetType().priority; };
    if (!std::ranges::is_sorted(components, {}, priority)) std::ranges::stable_sort(components, {}, priority);
}

template <class Test>
void CollectLive(const SceneObject& object, std::vector<Ref<Component>>& found, const Test& test) {
    for (const auto& component : object.ComponentList()) {
        if (component->IsActiveAndEnabled() && test(*component)) found.emplace_back(component.get());
    }
    for (const auto& child : object.ChildList()) {
        if (child->IsActive()) CollectLive(*child, found, test);
    }
}

template <class Test>
void CollectInOrder(std::vector<Ref<Component>>& found, const Test& test) {
    found.clear();
    for (const auto& holder : Static<World>().Scenes()) CollectLive(*holder, found, test);
    CollectLive(Static<World>().Kept(), found, test);
    SortByPriority(found);
}
}  // namespace

void Destroy(Ref<Object> object, float delay) {
    if (object) Static<Lifecycle>().DestroyLater(object.Id(), delay);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    // The flags of the whole tree change first, so that every hook sees the final picture.
    const size_t first = _affected.size();
    SpreadActivity(object, _affected);
    const size_t end = _affected.size();
    SortByPriority(std::span(_affected).subspan(first));

    for (size_t i = first; i < end; ++i) {
        if (Component* component = _affected[i].Get()) Create(*component);
    }
    for (size_t i = first; i < end; ++i) {
        if (Component* component = _affected[i].Get()) Refresh(*component);
    }
    _affected.resize(first);
}

void Lifecycle::SpreadActivity(SceneObject& object, Components& affected) {
    const bool active = object._activeSelf && !object._dying && (!object._parent || object._parent->_active);
    if (active == object._active) return;
    object._active = active;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : object._children) SpreadActivity(*child, affected);
}

void Lifecycle::Create(Component& component) {
    if (component._wasCreated || component._isDying || !component.Owner().IsActive()) return;
    component._wasCreated = true;
    Guarded(component.Id(), [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    const bool live = component._enabledSelf && !component._isDying && component.Owner().IsActive();
    if (live == component._isLive) return;
    component._isLive = live;
    if (live) {
        // One that wakes where it is listed, such as a pooled shot, keeps its place.
        for (HookList* list : Lists()) {
            if (component._usedHooks & ~component._listedHooks & list->hook) list->joining.emplace_back(&component);
        }
        if (!component._wasStarted) _unstarted.emplace_back(&component);
    }
    Guarded(component.Id(), [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::MarkMoved(const SceneObject& object) {
    for (const auto& component : object._components) {
        for (HookList* list : Lists()) {
            if (component->_listedHooks & list->hook) list->joining.emplace_back(component.get());
        }
    }
    for (const auto& child : object._children) MarkMoved(*child);
}

void Lifecycle::RunStarts() {
    // What one start brings to life starts in the same frame.
    while (!_unstarted.empty()) {
        Components starting = std::exchange(_unstarted, {});
        std::erase_if(starting, [](const Ref<Component>& component) { return !component; });
        SortByPriority(starting);
        for (const auto& handle : starting) {
            Component* component = handle.Get();
            if (!component || !component->_isLive || component->_wasStarted) continue;
            component->_wasStarted = true;
            Guarded(handle.Id(), [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RefreshOrder(HookList& list) {
    if (_staleHooks & list.hook) {
        _staleHooks &= ~list.hook;
        list.joining.clear();
        for (const auto& component : list.components) {
            if (component) component->_listedHooks &= ~list.hook;
        }
        CollectInOrder(list.components, [&](const Component& component) { return component._usedHooks & list.hook; });
        for (const auto& component : list.components) component->_listedHooks |= list.hook;
        return;
    }
    if (list.joining.empty()) return;

    // Those that joined since, or moved, go after the others of their priority, in the order they came: a frame that
    // makes a few objects then costs no look through every scene.
    std::swap(_joining, list.joining);
    // The movers are found by their ids, which the list holds itself, so the look touches no component but them.
    _movers.clear();
    for (const auto& joiner : _joining) {
        if (joiner && (joiner->_listedHooks & list.hook)) _movers.push_back(joiner.Id());
    }
    std::ranges::sort(_movers);
    if (!_movers.empty()) {
        std::erase_if(list.components, [&](const Ref<Component>& listed) {
            if (!std::ranges::binary_search(_movers, listed.Id())) return false;
            listed->_listedHooks &= ~list.hook;
            return true;
        });
    }
    // Those that went since the list was last run are dropped only when the list must be searched: the run drops
    // them anyway.
    bool clean = false;
    const auto dropGone = [&] {
        std::erase_if(list.components, [](const Ref<Component>& listed) { return !listed; });
        clean = true;
    };
    for (const auto& joiner : _joining) {
        Component* component = joiner.Get();
        if (!component || component->_isDying || (component->_listedHooks & list.hook)) continue;
        if (!(component->_usedHooks & list.hook)) continue;
        const int priority = component->GetType().priority;
        auto place = PlaceAtTheBack(list.components, priority);
        if (!place) {
            if (!clean) dropGone();
            place = std::ranges::upper_bound(list.components, priority, {},
                                             [](const Ref<Component>& listed) { return listed->GetType().priority; });
        }
        list.components.emplace(*place, component);
        component->_listedHooks |= list.hook;
    }
    _joining.clear();
}

// Most join at the end, or just before the few that come last: they are looked for from the back, which touches only
// what was touched last, and past any that have gone.
std::optional<Lifecycle::Components::iterator> Lifecycle::PlaceAtTheBack(Components& components, int priority) {
    constexpr int Reach = 8;
    auto place = components.end();
    for (int step = 0; place != components.begin(); --place) {
        const Ref<Component>& before = *(place - 1);
        if (before && before->GetType().priority <= priority) return place;
        if (++step > Reach) return std::nullopt;
    }
    return place;
}

void Lifecycle::RunHook(HookList& list, void (Component::*hook)()) {
    RefreshOrder(list);
    // The components further on are asked for ahead of time, their first two lines, where most hooks find what they
    // read: a fight's effects lie all over the heap.
    constexpr size_t Ahead = 16;
    const size_t count = list.components.size();
    // Those that leave the list, gone or done with the hook, are closed over as the walk goes.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            if (Component* ahead = list.components[i + Ahead].Get()) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
        }
        Ref<Component>& handle = list.components[i];
        if (Component* component = handle.Get();
            component && component->_isLive && component->_wasStarted && (component->_usedHooks & list.hook)) {
            Guarded(handle.Id(), [&] { (component->*hook)(); });
        }
        // Those that are only disabled keep their places.
        Component* after = handle.Get();
        if (after && (after->_usedHooks & list.hook)) {
            if (kept != i) list.components[kept] = std::move(handle);
            ++kept;
        } else if (after) {
            after->_listedHooks &= ~list.hook;
        }
    }
    list.components.erase(list.components.begin() + static_cast<std::ptrdiff_t>(kept),
                          list.components.begin() + static_cast<std::ptrdiff_t>(count));
}

void Lifecycle::Sleep(Component& component, std::optional<double> time, bool unscaled) {
    constexpr uint8_t FrameHooks = Component::FixedHook | Component::UpdateHook | Component::LateHook;
    component._sleepingHooks |= component._usedHooks & FrameHooks;
    component._usedHooks &= ~FrameHooks;
    ++component._sleep;
    if (time) _sleepers[unscaled].push({*time, component._sleep, &component});
}

void Lifecycle::Wake(Component& component) {
    if (!component._sleepingHooks) return;
    component._usedHooks |= std::exchange(component._sleepingHooks, 0);
    ++component._sleep;
    if (!component._isLive) return;
    for (HookList* list : Lists()) {
        if (component._usedHooks & ~component._listedHooks & list->hook) list->joining.emplace_back(&component);
    }
}

void Lifecycle::WakeDue() {
    const FrameClock& clock = Static<FrameClock>();
    for (const bool unscaled : {false, true}) {
        Sleepers& sleepers = _sleepers[unscaled];
        const double now = clock.Now(unscaled);
        while (!sleepers.empty() && sleepers.top().time <= now) {
            const Sleeper sleeper = sleepers.top();
            sleepers.pop();
            Component* component = sleeper.component.Get();
            if (component && component->_sleep == sleeper.sleep) Wake(*component);
        }
    }
}

bool Lifecycle::HasGui() {
    RefreshOrder(_gui);
    return std::ranges::any_of(_gui.components,
                               [](const Ref<Component>& component) { return component && component->_isLive; });
}

void Lifecycle::DestroyLater(ObjectId object, float delay) {
    _doomed.push_back({object, Static<FrameClock>().now + (delay > 0 ? delay : 0)});
}

void Lifecycle::RunDestruction() {
    const double now = Static<FrameClock>().now;
    // By index: destruction asks for more destruction.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        Object* object = Object::WithId(_doomed[i].object);
        if (object && _doomed[i].time <= now) DestroyNow(*object);
    }
    std::erase_if(_doomed, [&](const Doomed& doomed) { return doomed.time <= now || !Object::Exists(doomed.object); });
    Static<AssetStore>().RemoveCreatedOrphans();
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* asset = dynamic_cast<Asset*>(&object)) return Static<AssetStore>().Remove(*asset);

    auto* component = dynamic_cast<Component*>(&object);
    SceneObject& sceneObject = component ? component->Owner() : static_cast<SceneObject&>(object);
    if (sceneObject.IsTemplate()) return Log::Error("{}: a template cannot be destroyed", object.DebugName());

    if (component) {
        NotifyDestroyed(*component);
        component->Retire();
        std::erase_if(sceneObject._components, [&](const auto& owned) { return owned.get() == component; });
        sceneObject._movedListeners = ~0u;  // The others have shifted.
    } else {
        Dismantle(sceneObject);
        SceneObject& parent = *sceneObject._parent;
        sceneObject.Detach().reset();
        parent.NotifyChildrenChanged();
    }
}

void Lifecycle::NotifyDestroyed(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    component.StopAllRoutines();
    Refresh(component);
    if (component._wasCreated) Guarded(component.Id(), [&] { component.OnDestroy(); });
}

void Lifecycle::Dismantle(SceneObject& object) {
    object._dying = true;
    RefreshActivity(object);
    // A hook may move objects into the tree or out of it, so look again until none is left to tell.
    for (;;) {
        auto components = object.GetComponentsInChildren<Component>(Search::IncludeInactive);
        std::erase_if(components, [](const Ref<Component>& component) { return component->_isDying; });
        if (components.empty()) return;
        for (const auto& component : components) {
            if (component->Owner().IsChildOf(object)) NotifyDestroyed(*component);
        }
    }
}
