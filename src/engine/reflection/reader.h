#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/wired_event.h"

class SceneObject;

// The state of one reading of JSON into described fields: by which rules, and where it has got to.
class Reader {
public:
    enum class Rules {
        // Enumerations by name. An unknown or bad field is logged with its file, and the other fields are still read.
        Content,
        // Enumerations by number. Nulls are passed over, and unknown keys kept by a record that keeps them. A field of
        // the wrong kind keeps the value it had, a number out of its range is brought into it, and each is told by a
        // line in Repairs(): one bad field costs that field alone.
        Save,
    };
    // What a reference may point to.
    struct Wanted {
        const std::type_info& type;
        bool isAsset;
        bool (*matches)(Object& candidate);
    };
    // For each object of a tree being read, the files whose root it is.
    using FileRoots = std::unordered_multimap<const SceneObject*, const std::string*>;

    explicit Reader(Rules rules, std::string file = "") : _rules(rules), _file(std::move(file)) {}

    bool IsSave() const { return _rules == Rules::Save; }
    // The object from which paths are followed; null outside scenes and templates.
    SceneObject* Origin() const { return _origin; }
    void SetOrigin(SceneObject* origin, const FileRoots* roots);

    // Reads one member or item, named in errors by `step`.
    void ReadInto(void* value, const ValueType& type, const Json& json, std::string step);
    // Reports a fault of the value being read, by the rules in force.
    void Report(const Json& json, const std::string& problem) const;
    // In a save: the value being read was not fit, and `correct` is what it now holds.
    void Repaired(const Json& json, const Json& correct);
    // What was repaired, one line each, as "_currencies[0] was wrong. It was "240", the correct is 0".
    const std::vector<std::string>& Repairs() const { return _repairs; }
    void Enter(std::string step) { _steps.push_back(std::move(step)); }
    void Leave() { _steps.pop_back(); }

    // Follows a reference. Null and "" give null; what is broken throws a JsonError.
    Object* Resolve(const Json& json, const Wanted& wanted);
    // Reads one { "target", "call", "with" } for an event with these arguments.
    WiredCall ReadCall(const Json& json, const std::vector<const std::type_info*>& arguments);

private:
    Object* ResolveAsset(const Json& json, const Wanted& wanted);
    Object* ResolveInTree(std::string_view path, const std::string* writtenIn, const Wanted& wanted) const;
    SceneObject* FollowPath(std::string_view path, const std::string* writtenIn) const;

    Rules _rules;
    std::string _file;
    std::vector<std::string> _steps;
    std::vector<std::string> _repairs;
    SceneObject* _origin = nullptr;
    const FileRoots* _roots = nullptr;
};
