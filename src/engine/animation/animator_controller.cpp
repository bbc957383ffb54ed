/*
 * Builds an index-based graph from the described JSON fields once the asset is loaded. With a
 * loaded base it starts from that base's finished graph and reads its own sections over it;
 * without one it starts empty.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/graph_reader.h"
#include "engine/core/log.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(AnimatorController) {
    FIELD_AS("base", _base);
    FIELD_AS("pose", _pose);
    FIELD_AS("clips", _clips);
    FIELD_AS("transitions", _transitions);
    FIELD_AS("driven", _driven);
}

namespace {

std::optional<int> IndexOf(const auto& items, std::string_view name, auto nameOf) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

}  // namespace

std::optional<int> AnimatorGraph::FindState(std::string_view name) const {
    return IndexOf(clips, name, &AnimationClip::name);
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name, std::identity());
}

void AnimatorController::OnLoaded() {
    const bool baseIsReady = _base && _base->_root;
    if (_base && !baseIsReady) Log::Error("{}: base: the controller is its own base", DebugName());
    // Taking the base's root, not the base itself, flattens a chain: with a third controller over
    // a second over a first, the third gets the first.
    _root = baseIsReady ? _base->_root : Ref<const AnimatorController>(this);
    // This is a copy, so what the sections below change does not reach the base.
    if (baseIsReady) _graph = _base->_graph;

    GraphReader reader(_graph, DebugName());
    reader.ReadPose(_pose);
    reader.ReadClips(_clips);
    reader.ReadTransitions(_transitions);
    reader.ReadDriven(_driven);
}
