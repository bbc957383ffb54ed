/*
 * Expands the JSON of an object by layering: the template it names is expanded first, by the same
 * steps, and the object's own keys are then applied on top. Each key and each override is an
 * attempt of its own, so a JsonError is logged and ends only that step, while what the plan
 * already holds stays. The list of templates now being expanded is shared by the whole recursion,
 * children included, which is how one that reaches itself is caught.
 */
#include "engine/assets/object_plan.h"

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/type.h"

namespace {
// A text in place of a component's fields is short for its first field.
Json AsFirstField(const std::string& key, const Json& text) {
    // "Light#2" looks up "Light". Without a '#', find gives npos and substr keeps the whole key.
    const Type* type = Type::Find(key.substr(0, key.find('#')));
    if (!type || type->fields.empty()) throw JsonError(fmt::format("\"{}\" is not a component with a field", key));
    Json fields = Json::Members{{std::string(type->fields.front().name), text}};
    // The object made here takes over the origin of the text, so that later errors can still name
    // the file the text came from.
    fields.SetOrigin(text.Origin());
    return fields;
}

class Expander {
public:
    explicit Expander(const std::string& file) : _file(file) {}

    ObjectPlan Expand(const Json& json) {
        ObjectPlan plan;
        // If the template fails, the assignment does not happen, and the object's own keys are
        // applied to an empty plan.
        Attempt(plan, json, "template", [&] {
            if (const Json* base = json.Find("template")) plan = ExpandTemplate(base->AsString());
        });
        Attempt(plan, json, "object", [&] { Apply(plan, json, true); });
        return plan;
    }

private:
    template <class F>
    void Attempt(const ObjectPlan& plan, const Json& json, std::string_view key, F step) {
        try {
            step();
        } catch (const JsonError& error) {
            // A value is blamed on the file it came from, which may be a template's, and one
            // without an origin on the file given at the start. The name in the message is the one
            // the plan has so far.
            const std::string& file = json.Origin() ? *json.Origin() : _file;
            Log::ErrorOnce(
                fmt::format("{}: {}{}{}: {}", file, plan.name, plan.name.empty() ? "" : ": ", key, error.what()));
        }
    }

    ObjectPlan ExpandTemplate(const std::string& path) {
        const Json* json = Static<ContentFiles>().Find(ContentKind::Template, path);
        if (!json) throw JsonError(fmt::format("there is no template \"{}\"", path));
        if (std::ranges::count(_open, json)) throw JsonError(fmt::format("\"{}\" extends or contains itself", path));
        _open.push_back(json);
        // Expand catches the JsonErrors of its steps, so a faulty template still reaches the pop
        // below.
        ObjectPlan plan = Expand(*json);
        _open.pop_back();
        // "Enemies/Boss" gives "Boss"; without a slash, npos + 1 is 0 and the whole path is the
        // name. Only the template's own "name" prevents this, not one inherited from its base.
        if (!json->Find("name")) plan.name = path.substr(path.rfind('/') + 1);
        plan.rootOf.push_back(json->Origin());
        return plan;
    }

    // In an override, `mayNameTemplate` is false, and a "template" that gets this far is reported
    // as an unknown key.
    void Apply(ObjectPlan& plan, const Json& json, bool mayNameTemplate) {
        for (const auto& [key, value] : json.AsObject()) {
            if (key == "template" && mayNameTemplate) continue;
            Attempt(plan, value, key, [&] { ApplyKey(plan, key, value); });
        }
    }

    void ApplyKey(ObjectPlan& plan, const std::string& key, const Json& value) {
        if (key == "name") {
            plan.name = value.AsString();
        } else if (key == "layer" || key == "active" || key == "position" || key == "rotation" || key == "scale") {
            // Replaces the template's value as a whole, where components are merged. It stays JSON
            // until the tree is built.
            plan.properties[key] = value;
        } else if (key == "rect") {
            // The rectangle goes first: the other components of a widget count on it.
            auto& components = plan.components.AsObject();
            if (!plan.components.Find("RectTransform")) components.insert(components.begin(), {"RectTransform", {}});
            plan.components["RectTransform"].Merge(value);
        } else if (key == "components") {
            for (const auto& [type, fields] : value.AsObject()) {
                if (fields.IsString()) {
                    plan.components[type].Merge(AsFirstField(type, fields));
                } else {
                    fields.IsNull() ? plan.components.Erase(type) : plan.components[type].Merge(fields);
                }
            }
        } else if (key == "children") {
            // Children are added to those of the template, even under the same name.
            for (const Json& child : value.Items()) plan.children.push_back(Expand(child));
        } else if (key == "overrides") {
            for (const auto& [target, patch] : value.AsObject()) {
                Attempt(plan, patch, "overrides." + target, [&] { Override(plan, target, patch); });
            }
        } else {
            throw JsonError("an object has no such key");
        }
    }

    // "Child/Grandchild": a patch, a replacement, or null to remove it.    "Child:Type.field": one value.
    void Override(ObjectPlan& root, std::string_view target, const Json& patch) {
        const size_t colon = target.find(':');
        ObjectPlan* parent = nullptr;
        ObjectPlan* plan = &root;
        for (std::string_view path = target.substr(0, colon); !path.empty();) {
            const std::string_view step = path.substr(0, path.find('/'));
            // For "Arm/Hand" the first step is "Arm" and four characters go; min keeps the last
            // step from running past the end. An empty path, as in ":Light.color", leaves `plan`
            // at the root.
            path.remove_prefix(std::min(path.size(), step.size() + 1));
            if (step == ".") continue;
            const auto child = std::ranges::find(plan->children, step, &ObjectPlan::name);
            if (child == plan->children.end()) throw JsonError(fmt::format("there is no child \"{}\"", step));
            parent = std::exchange(plan, &*child);
        }

        if (colon != target.npos) {
            const std::string_view field = target.substr(colon + 1);
            const size_t dot = field.find('.');
            Json* component = plan->components.Find(field.substr(0, dot));
            if (!component || dot == field.npos)
                throw JsonError("expected \"Child:Type.field\" of a component that is there");
            (*component)[field.substr(dot + 1)].Merge(patch);
        } else if (patch.IsNull() && parent) {
            // `plan` points into the parent's children, so the difference of the pointers is its
            // index.
            parent->children.erase(parent->children.begin() + (plan - parent->children.data()));
        } else if (parent && patch.Find("template")) {
            // The replacement keeps the old child's name, so later overrides still find it.
            ObjectPlan replacement = Expand(patch);
            replacement.name = plan->name;
            *plan = std::move(replacement);
        } else {
            Apply(*plan, patch, false);
        }
    }

    const std::string& _file;
    std::vector<const Json*> _open;
};
}  // namespace

ObjectPlan ObjectPlan::Expand(const Json& json, const std::string& file) { return Expander(file).Expand(json); }
