/*
 * Makes object trees by two routes. From content, the JSON becomes ObjectPlans, Build makes
 * objects and components from them and queues the components' fields, and ReadFields works off the
 * queue. From another tree, CopyStructure makes a twin of each object and component and notes it
 * by the original's id, and CopyFields then fills the twins. BuildLive and Copy end in Wake, while
 * scenes and templates are left unwoken here.
 */
#include "engine/assets/tree_builder.h"

#include "engine/assets/object_plan.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/codec.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

void TreeBuilder::BuildScene(const Json& json, SceneObject& holder) {
    // The JSON must carry an origin, since it is dereferenced unchecked.
    const std::string& file = *json.Origin();
    const Json* objects = json.Find("objects");
    // A second key beside "objects" is enough to refuse the whole scene, before anything is built.
    if (!objects || !objects->IsArray() || json.AsObject().size() > 1) {
        return Log::Error("{}: a scene reads {{ \"objects\": [...] }}", file);
    }
    // The builder's queue refers to keys and fields inside these plans. They are therefore all
    // expanded before the first Build, so that the vector no longer grows, and they live until
    // ReadFields is done.
    std::vector<ObjectPlan> plans;
    for (const Json& object : objects->Items()) plans.push_back(ObjectPlan::Expand(object, file));
    // One builder serves all objects of the scene, so no field is read before the last of them
    // exists.
    TreeBuilder builder(file);
    for (const ObjectPlan& plan : plans) builder.Build(plan, holder);
    builder.ReadFields();
}

void TreeBuilder::BuildTemplate(const Json& json, std::string defaultName, Ref<SceneObject>& root) {
    ObjectPlan plan = ObjectPlan::Expand(json, *json.Origin());
    // As in ExpandTemplate, a name inherited from a base template does not count, only one in this
    // file.
    if (!json.Find("name")) plan.name = std::move(defaultName);
    plan.rootOf.push_back(json.Origin());
    TreeBuilder builder(*json.Origin());
    root = builder.Build(plan, Static<World>().Templates());
    builder.ReadFields();
}

Ref<SceneObject> TreeBuilder::BuildLive(const Json& json, const std::string& file) {
    ObjectPlan plan = ObjectPlan::Expand(json, file);
    plan.rootOf.push_back(json.Origin());
    TreeBuilder builder(file);
    SceneObject& root = builder.Build(plan, Static<World>().Active());
    builder.ReadFields();
    return Wake(root);
}

// Runs one step so that an exception is reported against its object and step and the next step
// still runs. As the catch takes every std::exception, Leave follows Enter after those too.
template <class F>
void TreeBuilder::Attempt(SceneObject& object, const std::string& step, const Json& json, F read) {
    _reader.SetOrigin(&object, &_fileRoots);
    _reader.Enter(step);
    try {
        read();
    } catch (const std::exception& error) {
        _reader.Report(json, error.what());
    }
    _reader.Leave();
}

SceneObject& TreeBuilder::Build(const ObjectPlan& plan, SceneObject& parent) {
    SceneObject& object = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(plan.name)));
    for (const std::string* file : plan.rootOf) _fileRoots.emplace(&object, file);
    for (const auto& [key, value] : plan.properties.AsObject()) {
        Attempt(object, key, value, [&] { SetProperty(object, key, value); });
    }
    for (const auto& [key, fields] : plan.components.AsObject()) {
        Attempt(object, key, fields, [&] {
            // "Type#2" is a second component of one type.
            const Type* type = Type::Find(std::string_view(key).substr(0, key.find('#')));
            if (!type) throw JsonError("there is no such component type");
            // An unknown type has thrown by now, so it is neither attached nor queued.
            _unread.push_back({object.Attach(*type), key, fields});
        });
    }
    // Children come after the object's own components, so the queue holds a parent's fields before
    // those of its children.
    for (const ObjectPlan& child : plan.children) Build(child, object);
    return object;
}

void TreeBuilder::SetProperty(SceneObject& object, const std::string& key, const Json& value) {
    if (key == "active") {
        object._activeSelf = value.AsBool();
    } else if (key == "layer") {
        object._layer = Layers::NameToLayer(value.AsString());
    } else if (key == "position") {
        Codec<Vec3>::Read(object._position, value, _reader);
    } else if (key == "rotation") {
        Codec<Quat>::Read(object._rotation, value, _reader);
    } else if (value.IsNumber()) {
        // ApplyKey lets five properties into a plan, so what is left here is "scale". A single
        // number stands for all axes.
        object._scale = Vec3(value.AsFloat());
    } else {
        Codec<Vec3>::Read(object._scale, value, _reader);
        // A scale of two numbers, such as [2, 3], is for flat objects and gets a z of 1, whatever
        // Read left there.
        if (value.Items().size() == 2) object._scale.z = 1;
    }
}

void TreeBuilder::ReadFields() {
    for (const auto& [component, key, fields] : _unread) {
        Attempt(component.Owner(), key, fields, [&] {
            // "enabled" belongs to the component itself and not to its type, so it is named to
            // Read here and set by hand below. Without it the component keeps its own default.
            component.GetType().Read(AddressOf(component), fields, _reader, {"enabled"});
            if (const Json* enabled = fields.Find("enabled")) component._enabledSelf = enabled->AsBool();
        });
    }
}

Ref<SceneObject> TreeBuilder::Copy(const SceneObject& original, SceneObject& parent, std::optional<Place> place) {
    if (parent.IsTemplate()) throw std::invalid_argument("a template cannot be given children");
    // Built apart and adopted afterwards, since the parent may be a part of the original.
    CopyMap copies;
    auto detached = CopyStructure(original, copies);
    // Comes after the whole structure, when `copies` knows the twin of every object and component
    // in the original.
    CopyFields(original, *detached, copies);
    SceneObject& copy = parent.Adopt(std::move(detached));
    // Only the root is renamed: "Crate" gives "Crate(Clone)", and its children keep their names.
    copy._name += "(Clone)";
    // CopyStructure wrote position, rotation and scale straight into the members, and the parent
    // is new. Without a `place` the copy keeps those values under that parent.
    copy.MarkMoved();
    if (place) {
        copy.SetPosition(place->position);
        copy.SetRotation(place->rotation);
    }
    return Wake(copy);
}

std::unique_ptr<SceneObject> TreeBuilder::CopyStructure(const SceneObject& original, CopyMap& copies) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name));
    copy->_activeSelf = original._activeSelf;
    copy->_layer = original._layer;
    copy->_position = original._position;
    copy->_rotation = original._rotation;
    copy->_scale = original._scale;
    copies[original.Id()] = copy.get();
    for (const auto& component : original._components) {
        Component& twin = copy->Attach(component->GetType());
        twin._enabledSelf = component->_enabledSelf;
        copies[component->Id()] = &twin;
    }
    for (const auto& child : original._children) copy->Adopt(CopyStructure(*child, copies));
    return copy;
}

// Pairs the two trees by index. This holds because CopyStructure attaches components and adopts
// children in the original's order, so neither tree may change between the two calls.
void TreeBuilder::CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& copies) {
    for (size_t i = 0; i < original._components.size(); ++i) {
        const Component& component = *original._components[i];
        component.GetType().Copy(AddressOf(*copy._components[i]), AddressOf(component), copies);
    }
    for (size_t i = 0; i < original._children.size(); ++i)
        CopyFields(*original._children[i], *copy._children[i], copies);
}

// Comes last, once the fields are filled, so that Lifecycle does not meet a half-made object. The
// object must have a parent already.
Ref<SceneObject> TreeBuilder::Wake(SceneObject& object) {
    Static<Lifecycle>().RefreshActivity(object);
    object._parent->NotifyChildrenChanged();
    return object;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    // The original must not be empty, as it is dereferenced here. An empty parent means the active
    // scene.
    return TreeBuilder::Copy(*original, parent.IsEmpty() ? Static<World>().Active() : *parent, std::nullopt);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return TreeBuilder::Copy(*original, parent.IsEmpty() ? Static<World>().Active() : *parent, {{position, rotation}});
}
