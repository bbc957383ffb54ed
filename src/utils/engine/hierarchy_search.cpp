/*
 * Finds scene objects by name, upward through parents or downward through children, and makes
 * copies of templates. Both searches test the starting object first and share one match rule. They
 * return an empty reference when nothing fits, whereas copying from an unknown path throws.
 */
#include "utils/engine/hierarchy_search.h"

#include <deque>

#include "engine/assets/resources.h"
#include "engine/text/utf8.h"

namespace QevEngineExtensions {
namespace {

bool Matches(const SceneObject& node, std::string_view name, NodeFilter filter) {
    return EqualsIgnoreCase(node.Name(), name) && (!filter || filter(node));
}

}  // namespace

Ref<SceneObject> FindAncestry(SearchOrigin from, std::string_view name, NodeFilter filter) {
    for (Ref<SceneObject> node = from.Node(); node; node = node->Parent()) {
        if (Matches(*node, name, filter)) return node;
    }
    return {};
}

Ref<SceneObject> FindDescendent(SearchOrigin from, std::string_view name, NodeFilter filter) {
    if (!from.Node()) return {};
    // The front node leaves the queue only after its children have joined at the back, which gives
    // the level order. The queue holds raw pointers, so a filter must not destroy objects.
    for (std::deque<SceneObject*> queue{from.Node().Get()}; !queue.empty(); queue.pop_front()) {
        SceneObject& node = *queue.front();
        if (Matches(node, name, filter)) return node;
        for (const auto& child : node.ChildList()) queue.push_back(child.get());
    }
    return {};
}

}  // namespace QevEngineExtensions

bool TransformExtensions::Contains(Ref<SceneObject> parent, Ref<SceneObject> candidate) {
    return parent && candidate && candidate->IsChildOf(*parent);
}

Ref<SceneObject> ResourcesUtils::Instantiate(std::string_view resourcePath) {
    const Ref<SceneObject> original = Resources::FindTemplate(resourcePath);
    if (!original) throw std::invalid_argument("No template at " + std::string(resourcePath));
    // The leading colons pick the global function over the one being defined here.
    return ::Instantiate(original);
}
