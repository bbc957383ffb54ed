/*
 * Gives game code a way to load, unload and search scenes without touching World. Load,
 * LoadAdditive and Unload only file requests, which World carries out in RunRequests, while the
 * other calls act on the current state at once. Searches start from AllRoots and walk each tree
 * depth first.
 */
#include "engine/scene/scenes.h"

#include "engine/core/statics.h"
#include "engine/scene/world.h"

namespace {
// Matches whole names from the object upwards. For "Pregame/Play" the object Play leaves
// "Pregame/", and its parent then has to match "Pregame"; an object Play fails against "XPlay", as
// what remains does not end in a slash.
bool PathEndsWith(const SceneObject& object, std::string_view tail) {
    if (!tail.ends_with(object.Name())) return false;
    tail.remove_suffix(object.Name().size());
    if (tail.empty()) return true;
    return tail.back() == '/' && !object.IsRoot() && PathEndsWith(*object.Parent(), tail.substr(0, tail.size() - 1));
}

void CollectByPath(SceneObject& object, std::string_view tail, Search search, std::vector<Ref<SceneObject>>& found) {
    // Skips the whole subtree, not just this object.
    if (search == Search::ActiveOnly && !object.IsActive()) return;
    if (PathEndsWith(object, tail)) found.emplace_back(object);
    for (const auto& child : object.ChildList()) CollectByPath(*child, tail, search, found);
}
}  // namespace

// Only one such request is held: a second call before it runs replaces the name.
void Scenes::Load(std::string name) { Static<World>().RequestLoad(std::move(name)); }
// The state is shared with World, so clearing allowActivation on it takes effect while the load
// waits. It also ends as done when the scene cannot be built.
std::shared_ptr<SceneLoad> Scenes::LoadAdditive(std::string name) {
    return Static<World>().RequestAdditiveLoad(std::move(name));
}
void Scenes::Unload(std::string name) { Static<World>().RequestUnload(std::move(name)); }

std::string Scenes::ActiveName() { return Static<World>().Active().Name(); }
bool Scenes::IsLoaded(std::string_view name) { return Static<World>().FindScene(name); }
WiredEvent<std::string>& Scenes::OnLoaded() { return Static<World>().OnLoaded(); }

void Scenes::SetActive(std::string_view name) {
    if (SceneObject* scene = Static<World>().FindScene(name)) Static<World>().SetActive(*scene);
}

std::vector<Ref<SceneObject>> Scenes::Roots(std::string_view name) {
    const SceneObject* scene = Static<World>().FindScene(name);
    return scene ? scene->Children() : std::vector<Ref<SceneObject>>();
}

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
    std::vector<Ref<SceneObject>> roots;
    const auto addRootsOf = [&](const SceneObject& holder) {
        for (const auto& root : holder.ChildList()) roots.emplace_back(root.get());
    };
    for (const auto& scene : Static<World>().Scenes()) addRootsOf(*scene);
    // The holder of templates is left out, so searches do not find them.
    addRootsOf(Static<World>().Kept());
    return roots;
}

std::vector<Ref<SceneObject>> FindObjects(std::string_view tail, Search search) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : Scenes::AllRoots()) CollectByPath(*root, tail, search, found);
    return found;
}

Ref<SceneObject> FindObject(std::string_view tail, Search search) {
    const auto found = FindObjects(tail, search);
    return found.empty() ? nullptr : found.front();
}
