/*
 * Fills described fields from JSON and follows the references that the JSON holds. ReadInto is
 * entered once for each member or item, and the read function it calls can come back into it, so
 * _steps holds the path down to the current value. A failed read is dealt with at the level where
 * it was thrown: logged for content, noted as a repair for a save. Resolve and ReadCall signal a
 * broken reference by throwing. Paths inside a tree start from _origin, so SetOrigin has to come
 * before them.
 */
#include "engine/reflection/reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"

namespace {
// A fault whose place is already in its text.
struct PlacedError : JsonError {
    using JsonError::JsonError;
};

// A value as a repair line shows it: whole when it is short.
std::string Shown(const Json& json) {
    // Counted in bytes of the dumped text: 40 are shown whole, while 41 become the first 40 and
    // "...".
    constexpr size_t Longest = 40;
    std::string text = json.Dump();
    if (text.size() > Longest) text = text.substr(0, Longest) + "...";
    return text;
}

const Type& TypeNamed(std::string_view name) {
    if (const Type* type = Type::Find(name)) return *type;
    throw JsonError(fmt::format("there is no type \"{}\"", name));
}

// Takes the first match in list order. Is() also accepts derived types, so naming a base type
// finds a component derived from it.
Component* ComponentOfType(const SceneObject& object, const Type& type) {
    for (const auto& component : object.ComponentList()) {
        if (component->GetType().Is(type)) return component.get();
    }
    throw JsonError(fmt::format("{} has no {}", object.Path(), type.name));
}
}  // namespace

// Only the pointers are kept, so both objects must outlive the reading. Paths that begin with "/"
// look into `roots`, which must not be null for them.
void Reader::SetOrigin(SceneObject* origin, const FileRoots* roots) {
    _origin = origin;
    _roots = roots;
}

void Reader::ReadInto(void* value, const ValueType& type, const Json& json, std::string step) {
    Enter(std::move(step));
    try {
        type.read(value, json, *this);
    } catch (const PlacedError&) {
        // Passed on unchanged through the enclosing ReadInto calls. Caught below as an ordinary
        // exception, it would become a repair and the reading would go on.
        throw;
    } catch (const std::exception& error) {
        // In a save, a null makes absent what can be absent, and leaves anything else as it was, as does a value of
        // the wrong kind.
        if (!IsSave()) {
            Report(json, error.what());
        } else if (!json.IsNull()) {
            // Written back from the field after the failed read, so the line tells what the field
            // really holds now.
            Repaired(json, type.write(value));
        }
    }
    Leave();
}

void Reader::Repaired(const Json& json, const Json& correct) {
    std::string place;
    for (const std::string& step : _steps) {
        // The steps "items", "3", "count" become "items[3].count". The test for an empty step is
        // needed because all_of is true for an empty string.
        const bool isIndex = !step.empty() && std::ranges::all_of(step, [](char c) { return c >= '0' && c <= '9'; });
        place += isIndex ? "[" + step + "]" : (place.empty() ? "" : ".") + step;
    }
    _repairs.push_back(fmt::format("{} was wrong. It was {}, the correct is {}", place, Shown(json), Shown(correct)));
}

// For a save this does not return: the throw ends the reading. For content it logs and the caller
// goes on.
void Reader::Report(const Json& json, const std::string& problem) const {
    std::string place = fmt::format("{}", fmt::join(_steps, "."));
    if (IsSave()) throw PlacedError(place + ": " + problem);
    if (_origin) place = _origin->Path() + (place.empty() ? "" : ": ") + place;
    // A value can come from another file than the one being read; its own file is then named too.
    if (json.Origin() && *json.Origin() != _file) place += " (from " + *json.Origin() + ")";
    Log::Error("{}: {}{}{}", _file, place, place.empty() ? "" : ": ", problem);
}

Object* Reader::Resolve(const Json& json, const Wanted& wanted) {
    // A save gets null for every reference, whatever the JSON holds, before anything is looked up.
    if (IsSave() || json.IsNull() || (json.IsString() && json.AsString().empty())) return nullptr;
    return wanted.isAsset ? ResolveAsset(json, wanted) : ResolveInTree(json.AsString(), json.Origin(), wanted);
}

Object* Reader::ResolveAsset(const Json& json, const Wanted& wanted) {
    AssetStore& store = Static<AssetStore>();
    // An object is an asset written in place, and anything else is a name to look up. Only the
    // lookup can give null, so AsString() in the error below is never called on an object.
    Asset* asset =
        json.IsObject() ? &store.ReadInline(json, wanted.type, *this) : store.Find(json.AsString(), wanted.type);
    if (!asset) throw JsonError(fmt::format("there is no {} \"{}\"", TypeName(wanted.type), json.AsString()));
    if (!wanted.matches(*asset)) {
        throw JsonError(fmt::format("\"{}\" is not a {}", asset->DebugName(), TypeName(wanted.type)));
    }
    return asset;
}

// Accepts "path" or "path:Type". With a type, just the first component of that type is tried.
// Without one, the object itself is tried first and then its components in order.
Object* Reader::ResolveInTree(std::string_view path, const std::string* writtenIn, const Wanted& wanted) const {
    // Without a colon this is npos, and substr(0, npos) below is the whole path.
    const size_t colon = path.find(':');
    SceneObject* object = FollowPath(path.substr(0, colon), writtenIn);
    if (colon != path.npos) {
        Component* named = ComponentOfType(*object, TypeNamed(path.substr(colon + 1)));
        if (wanted.matches(*named)) return named;
    } else if (wanted.matches(*object)) {
        return object;
    } else {
        for (const auto& component : object->ComponentList()) {
            if (wanted.matches(*component)) return component.get();
        }
    }
    throw JsonError(fmt::format("\"{}\" has no {}", path, TypeName(wanted.type)));
}

// "@name" is a template and needs no origin, "/a/b" starts at a file's root, and other paths start
// at _origin.
SceneObject* Reader::FollowPath(std::string_view path, const std::string* writtenIn) const {
    if (path.starts_with('@')) {
        if (const auto found = Resources::FindTemplate(path.substr(1))) return found.Get();
        throw JsonError(fmt::format("there is no template \"{}\"", path.substr(1)));
    }
    if (!_origin) throw JsonError(fmt::format("expected a template, written as \"@{}\"", path));

    SceneObject* start = _origin;
    if (path.starts_with('/')) {
        // Up to the nearest root of the file in which the path was written; for a scene, that is its holder.
        const auto isFileRoot = [&](const SceneObject* object) {
            // Files are compared by the address of their name, not by its text, so the roots must
            // hold the same pointers that Json::Origin() returns.
            const auto [first, last] = _roots->equal_range(object);
            return std::any_of(first, last, [&](const auto& entry) { return entry.second == writtenIn; });
        };
        while (!isFileRoot(start) && !start->IsRoot()) start = start->Parent().Get();
        // "/A/B" becomes "./A/B" below a file's root. If the climb reached the top of the tree
        // without finding one, it becomes "../A/B", which starts beside that top object.
        const std::string prefix = isFileRoot(start) ? "." : "..";
        if (const auto found = start->Find(prefix + std::string(path))) return found.Get();
    } else if (const auto found = start->Find(path)) {
        return found.Get();
    }
    throw JsonError(fmt::format("there is no object at \"{}\"", path));
}

WiredCall Reader::ReadCall(const Json& json, const std::vector<const std::type_info*>& arguments) {
    for (const auto& [key, value] : json.AsObject()) {
        if (key != "target" && key != "call" && key != "with") throw JsonError("a call has no field \"" + key + "\"");
    }
    const std::string& call = json.At("call").AsString();
    // The last dot divides the two, so whatever stands before it, dots included, is the type's
    // name.
    const size_t dot = call.rfind('.');
    if (dot == call.npos) throw JsonError(fmt::format("expected \"Type.Method\", found \"{}\"", call));
    const Type& type = TypeNamed(call.substr(0, dot));

    const Json* target = json.Find("target");
    // Without a "target" the path is ".", followed from _origin. It has no leading "/", so no file
    // is needed to resolve it.
    SceneObject& object = *FollowPath(target ? target->AsString() : ".", target ? target->Origin() : nullptr);
    WiredCall wired;
    wired.target = *type.id == typeid(SceneObject) ? object.Id() : ComponentOfType(object, type)->Id();
    wired.method = type.FindMethod(call.substr(dot + 1));
    if (!wired.method) throw JsonError(fmt::format("there is no method \"{}\"", call));

    const auto& parameters = wired.method->parameters;
    if (const Json* fixed = json.Find("with")) {
        // A fixed argument takes the place of the event's own, whose types are then not compared.
        if (!wired.method->argument) throw JsonError(fmt::format("{} takes no fixed argument", call));
        wired.fixedArgument = wired.method->argument->make();
        // Read directly and not through ReadInto, so an exception from it leaves ReadCall and no
        // half-read call is returned.
        wired.method->argument->read(wired.fixedArgument.get(), *fixed, *this);
    } else if (parameters.size() > arguments.size() ||
               !std::equal(parameters.begin(), parameters.end(), arguments.begin(),
                           [](const auto* a, const auto* b) { return *a == *b; })) {
        // The method's parameters must be the first of the event's arguments: for an event (A, B),
        // methods taking (), (A) or (A, B) pass and one taking (B) does not. The sizes are
        // compared first because std::equal would otherwise run past the arguments.
        throw JsonError(fmt::format("{} does not take this event's arguments", call));
    }
    return wired;
}
