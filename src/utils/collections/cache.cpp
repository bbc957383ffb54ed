/*
 * Keeps spare scene objects in one game-wide store, listed by the id of the template they were
 * copied from. Both RequestObject overloads look there first and instantiate only when no live
 * spare turns up. The delayed return runs as a routine on ExternalRoutine and ends in the same
 * Store call that Add uses.
 */
#include "utils/collections/cache.h"

#include <map>

#include "engine/core/statics.h"
#include "utils/collections/external_routine.h"

namespace {

struct SpareCopies {
    std::map<ObjectId, std::vector<Ref<SceneObject>>> byTemplate;
};

void Store(Ref<SceneObject> copy, ObjectId original) {
    copy->SetActive(false);
    Static<SpareCopies>().byTemplate[original].push_back(copy);
}

Ref<SceneObject> TakeSpare(ObjectId original) {
    auto& byTemplate = Static<SpareCopies>().byTemplate;
    const auto found = byTemplate.find(original);
    if (found == byTemplate.end()) return {};
    auto& spares = found->second;
    Ref<SceneObject> copy;
    // The newest spare goes out first. A destroyed one tests false, so the loop pops on until it
    // holds a live copy or the list is empty.
    for (; !copy && !spares.empty(); spares.pop_back()) copy = spares.back();
    if (spares.empty()) byTemplate.erase(found);
    return copy;
}

Ref<SceneObject> Placed(Ref<SceneObject> copy, Vec3 position, Quat rotation) {
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return copy;
}

// The parameters are values because the coroutine keeps them across the wait. An id is enough for
// filing, so the template itself need not survive it.
Routine ReturnLater(Ref<SceneObject> object, ObjectId original, float seconds) {
    co_await Seconds(seconds);
    if (object) Store(object, original);
}

}  // namespace

void Cache::Add(Ref<SceneObject> original, int copies) {
    const auto copyOf = [](Ref<SceneObject> source) {
        return Instantiate(source, Vec3(0), Quat(1, 0, 0, 0), CacheParent());
    };
    const auto first = copyOf(original);
    // Filed under the template's id, since requests search by that. With `copies` at 3 the loop
    // adds two more.
    Store(first, original.Id());
    // Copies of the inactive first one are never activated, so they cost no creation until they are used.
    for (int made = 1; made < copies; ++made) Store(copyOf(first), original.Id());
}

Ref<SceneObject> Cache::RequestObject(Ref<SceneObject> original, Ref<SceneObject> parent) {
    const auto spare = TakeSpare(original.Id());
    if (!parent) return spare ? spare : Instantiate(original);
    if (!spare) return Instantiate(original, parent->Position(), parent->Rotation(), parent);
    spare->SetParent(parent);
    return Placed(spare, parent->Position(), parent->Rotation());
}

Ref<SceneObject> Cache::RequestObject(Ref<SceneObject> original, Vec3 position, Quat rotation) {
    const auto spare = TakeSpare(original.Id());
    return spare ? Placed(spare, position, rotation) : Instantiate(original, position, rotation);
}

void Cache::DisableAndReturnToCacheList(Ref<SceneObject> object, Ref<SceneObject> original, float seconds) {
    ExternalRoutine::StartRoutine(ReturnLater(object, original.Id(), seconds));
}

void Cache::Clear() {
    // The exchange empties the store before the first Destroy, so code that runs during
    // destruction cannot meet a half-cleared map.
    for (const auto& [original, spares] : std::exchange(Static<SpareCopies>().byTemplate, {})) {
        for (const auto& spare : spares) Destroy(spare);
    }
}
