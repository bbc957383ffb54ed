#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Component;
class Type;
template <class T>
class TypeInfo;

// Whether a search also looks at inactive objects. The object that a search starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

// A named node of a scene: a place, a layer, ordered children and the components that make it do something.
// A template is a tree of these that lies in no scene and is never active; Instantiate copies it.
class SceneObject final : public Object {
public:
    static void Describe(TypeInfo<SceneObject>& type);
    // A new, empty, active object; without a parent, a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // The object's own flag.
    bool IsActiveSelf() const { return _activeSelf; }
    // Whether it and all its parents are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    bool IsTemplate() const;
    // Moves a root object out of its scene, so that it outlives scene loads.
    void KeepAcrossLoads();

    // Hierarchy

    Ref<SceneObject> Parent() const { return IsRoot() ? nullptr : _parent; }
    bool IsRoot() const { return !_parent || !_parent->_parent; }
    Ref<SceneObject> Root();
    // With no parent the object becomes a root of its scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPlace = true);
    // True also for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const { return _children.at(index).get(); }
    // A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    // An index past the end means last.
    void SetSiblingIndex(int index);
    // Follows a path such as "Body/Head" or "../Door"; empty when it leads nowhere.
    Ref<SceneObject> Find(std::string_view path);
    // For the engine's own walks, during which the hierarchy must not change.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return _components; }

    // Place. The setters that take a Vec2 keep z.

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(ToVec3(position, _position.z)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return ToWorld().origin; }
    Vec2 Position2D() const { return ToVec2(Position()); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
    // Shifts the object by an offset in world space.
    void Translate(Vec3 offset);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    // Turns the object further about its own axes.
    void Rotate(Vec3 angles);
    Vec3 Right() const;
    Vec3 Up() const;
    // The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Affine& ToWorld() const {
        if (_worldIsStale) RefreshWorld();
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const { return ToWorld().Point(local); }
    // An axis of scale zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. Searches match base classes and interfaces, in hierarchy order.

    // On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(typeid(T)));
    }
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Own, Search::IncludeInactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Reach::Children, search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return First<T>(Reach::Parents, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Own, Search::IncludeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Reach::Children, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const {
        return All<T>(Reach::Parents, search);
    }

private:
    friend class Lifecycle;
    friend class TreeBuilder;
    friend class World;
    enum class Reach { Own, Children, Parents };
    // Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* result);

    explicit SceneObject(std::string name);
    Component& AddComponent(const std::type_info& type);
    Component& Attach(const Type& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshWorld() const;
    void MarkMoved();
    void NotifyChildrenChanged();
    bool Visit(Reach reach, Search search, Visitor visitor, void* result) const;

    template <class T>
    Ref<T> First(Reach reach, Search search) const {
        T* found = nullptr;
        const auto visitor = [](Component& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Visit(reach, search, visitor, &found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Search search) const {
        std::vector<Ref<T>> found;
        const auto visitor = [](Component& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        };
        Visit(reach, search, visitor, &found);
        return found;
    }

    // What a move reads and writes comes first, within the object's first 64 bytes: two cache lines at most, as the
    // heap places objects on 16 bytes.
    // A scene's roots hang under a holder object, the only kind without a parent.
    SceneObject* _parent = nullptr;
    Vec3 _position{0, 0, 0};
    // The components that may still want OnTransformChanged, a bit for each of the first 31 and the last bit for all
    // the rest, so that a move touches only those that listen.
    uint32_t _movedListeners = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
    mutable bool _worldIsStale = true;
    int _layer = 0;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1, 1, 1};
    mutable Affine _world;
    std::string _name;
};

// Copies a template or a live object, with its children, under `parent` or into the active scene. The copy keeps the
// original's local place unless a world place is given. If it is active, it is created and enabled before this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation = Quat(1, 0, 0, 0),
                             Ref<SceneObject> parent = {});

// The same for the object of a component; gives the copy's component.
template <class T, class... Placement>
requires std::derived_from<T, Component> Ref<T> Instantiate(Ref<T> original, const Placement&... placement) {
    return Instantiate(Ref<SceneObject>(original->Owner()), placement...)->template GetComponent<T>();
}
