#include "engine/scene/newly_shown.h"

#include <algorithm>
#include <deque>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace {
struct Shown {
    ObjectId object;
    float at = 0;
};

// Only the last moment's are kept, so the list stays short. They come in the order they were shown, so the old ones
// leave from the front: a pool that sets hundreds of shots active a frame pays nothing for the others each time.
struct ShownList {
    std::deque<Shown> all;

    void Forget(float now) {
        while (!all.empty() && now - all.front().at >= NewlyShown::Seconds) all.pop_front();
    }
};
}  // namespace

void NewlyShown::Note(const SceneObject& object) {
    auto& list = Static<ShownList>();
    const float now = Time::UnscaledNow();
    list.Forget(now);
    list.all.push_back({object.Id(), now});
}

void NewlyShown::Forget(const SceneObject& object) {
    std::erase_if(Static<ShownList>().all, [id = object.Id()](const Shown& shown) { return shown.object == id; });
}

bool NewlyShown::IsNew(const SceneObject& object) {
    auto& list = Static<ShownList>();
    if (list.all.empty()) return false;
    list.Forget(Time::UnscaledNow());
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        const ObjectId id = each->Id();
        if (std::ranges::any_of(list.all, [id](const Shown& shown) { return shown.object == id; })) return true;
    }
    return false;
}
