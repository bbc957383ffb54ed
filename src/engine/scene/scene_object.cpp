/*
 * Keeps the tree of scene objects, in which a parent owns its children and components and a child
 * points back to its parent. Creating and reparenting rest on helpers that only relink; the public
 * methods then bring the lifecycle up to date and tell the components. That refresh comes before
 * the notices, because they reach active objects only and go by the effective flag, not the own
 * one.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/newly_shown.h"
#include "engine/scene/world.h"

REGISTER_TYPE(SceneObject) { METHOD(SetActive); }

namespace {
// Tells the created components. By index, as a notice may add a component.
void Notify(SceneObject& object, void (Component::*notice)()) {
    for (size_t i = 0; i < object.ComponentList().size() && object.IsActive(); ++i) {
        Component& component = *object.ComponentList()[i];
        Guarded(component.Id(), [&] { (component.*notice)(); });
    }
}

void NotifyTree(SceneObject& object, void (Component::*notice)()) {
    Notify(object, notice);
    for (int i = 0; i < object.ChildCount() && object.IsActive(); ++i) NotifyTree(*object.Child(i), notice);
}
}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // All components are retired before any is freed. Children are then cleared first; left to the
    // members' reverse order, the components would go before them.
    Retire();
    for (const auto& component : _components) component->Retire();
    _children.clear();
    _components.clear();
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& holder = parent.IsEmpty() ? Static<World>().Active() : *parent;
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    Static<Lifecycle>().RefreshActivity(object);
    holder.NotifyChildrenChanged();
    return object;
}

std::string SceneObject::Path() const { return IsRoot() ? _name : _parent->Path() + "/" + _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer) Notify(*this, &Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    Static<Lifecycle>().RefreshActivity(*this);
    // An object switched on under an inactive parent is still not active here and so is not noted.
    if (_active) NewlyShown::Note(*this);
}

bool SceneObject::IsTemplate() const { return IsChildOf(Static<World>().Templates()); }

void SceneObject::KeepAcrossLoads() {
    if (!IsRoot()) return Log::Warning("{}: only a root object can be kept across loads", Path());
    if (!IsTemplate()) SetParent(Static<World>().Kept());
}

Ref<SceneObject> SceneObject::Root() { return IsRoot() ? this : _parent->Root(); }

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPlace) {
    SceneObject& oldParent = *_parent;
    // Root()->_parent is the holder of the object's present scene, so an empty parent keeps it
    // there, whichever scene is active.
    SceneObject& newParent = parent.IsEmpty() ? *Root()->_parent : *parent;
    if (&newParent == &oldParent) return;
    // IsChildOf counts the object itself, so this also refuses making it its own parent. Both
    // checks come before the detach, so a throw leaves the tree as it was.
    if (newParent.IsChildOf(*this)) throw std::invalid_argument(Path() + " cannot become its own child");
    if (newParent.IsTemplate() != IsTemplate()) throw std::invalid_argument("a template cannot be rearranged");

    // Read now, while the old parent still counts in the world place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newParent.Adopt(Detach());
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = newParent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's is 0
            // there is nothing to divide by, and the local scale stays.
            if (outer[axis] != 0) _scale[axis] = scale[axis] / outer[axis];
        }
    }
    // _scale was written without its setter, and without keepWorldPlace no setter ran at all, so
    // the move is marked here.
    MarkMoved();

    Static<Lifecycle>().MarkMoved(*this);
    Static<Lifecycle>().RefreshActivity(*this);
    NotifyTree(*this, &Component::OnParentChanged);
    oldParent.NotifyChildrenChanged();
    newParent.NotifyChildrenChanged();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject& parent = *_parent;
    index = Clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto self = Detach();
    // The index counts in the list without the object: moving A to 1 in A, B, C leaves B, C and
    // gives B, A, C. Detach cleared _parent, so it is set again below.
    parent._children.insert(parent._children.begin() + index, std::move(self));
    _parent = &parent;
    Static<Lifecycle>().MarkOrderChanged();
    parent.NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Takes the slash along: "Body/Head" loses 5 characters and leaves "Head", where the
        // minimum stops at 4.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            object = object->_parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(object->_children, step, &SceneObject::Name);
            object = child == object->_children.end() ? nullptr : child->get();
        }
    }
    // A path may pass through a scene's holder, but not end there.
    return object && object->_parent ? object : nullptr;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Taken out first, so that the erase removes an empty pointer and not the object.
    auto self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void SceneObject::NotifyChildrenChanged() { Notify(*this, &Component::OnChildrenChanged); }

Component& SceneObject::AddComponent(const std::type_info& type) {
    Component& component = Attach(Type::Of(type));
    Static<Lifecycle>().Refresh(component);
    return component;
}

Component& SceneObject::Attach(const Type& type) {
    std::unique_ptr<Object> made(type.newObject ? type.newObject() : nullptr);
    // The cast of a null pointer is null too, so a type without newObject is refused here as well.
    if (!dynamic_cast<Component*>(made.get())) throw JsonError(type.name + " is not a component that can be added");
    Component& component = *_components.emplace_back(static_cast<Component*>(made.release()));
    // A new component starts out as a listener: index 3 sets bit 3, index 40 sets bit 31.
    _movedListeners |= 1u << std::min<size_t>(_components.size() - 1, 31);
    component._sceneObject = this;
    component._componentType = &type;
    return component;
}

bool SceneObject::Visit(Reach reach, Search search, Visitor visitor, void* result) const {
    for (const auto& component : _components) {
        if (visitor(*component, result)) return true;
    }
    // The own flag decides, so that a search also works inside a template or a tree that is not awake yet.
    const auto counts = [search](const SceneObject& object) {
        return search == Search::IncludeInactive || object._activeSelf;
    };
    // A child that does not count hides its whole subtree, whereas a parent that does not count is
    // passed over and the walk goes on upwards.
    if (reach == Reach::Children) {
        for (const auto& child : _children) {
            if (counts(*child) && child->Visit(reach, search, visitor, result)) return true;
        }
    } else if (reach == Reach::Parents) {
        for (const SceneObject* parent = _parent; parent; parent = parent->_parent) {
            if (counts(*parent) && parent->Visit(Reach::Own, search, visitor, result)) return true;
        }
    }
    return false;
}
