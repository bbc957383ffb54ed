#pragma once

#include <optional>

#include "engine/reflection/reader.h"
#include "engine/reflection/type.h"
#include "engine/scene/scene_object.h"

struct ObjectPlan;

// Makes trees of scene objects, from content or from other trees. It works in two passes, first all objects and
// components and then their fields, so that a field can refer to anything in the tree.
class TreeBuilder {
public:
    struct Place {
        Vec3 position;
        Quat rotation;
    };

    // `json` is { "objects": [...] }.
    static void BuildScene(const Json& json, SceneObject& holder);
    // Sets `root` before any field is read, so that templates can refer to each other in a circle.
    static void BuildTemplate(const Json& json, std::string defaultName, Ref<SceneObject>& root);
    // Builds one object in the active scene and wakes it.
    static Ref<SceneObject> BuildLive(const Json& json, const std::string& file);
    static Ref<SceneObject> Copy(const SceneObject& original, SceneObject& parent, std::optional<Place> place);

private:
    struct Unread {
        Component& component;
        const std::string& key;
        const Json& fields;
    };

    explicit TreeBuilder(const std::string& file) : _reader(Reader::Rules::Content, file) {}

    SceneObject& Build(const ObjectPlan& plan, SceneObject& parent);
    void SetProperty(SceneObject& object, const std::string& key, const Json& value);
    void ReadFields();
    template <class F>
    void Attempt(SceneObject& object, const std::string& step, const Json& json, F read);

    static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyMap& copies);
    static void CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& copies);
    static Ref<SceneObject> Wake(SceneObject& object);

    Reader _reader;
    Reader::FileRoots _fileRoots;
    std::vector<Unread> _unread;
};
